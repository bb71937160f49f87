// Reports > "Bankroll...": the bankroll week by week (bets, risked, won, lost,
// vigorish, net, the net so far and the return on what was risked), the total of
// the season, which agrees with the year-to-date results to the cent, the largest
// drawdown, a chart of the net so far week by week, and the closing-line value of
// the side and totals bets by kind and by week. Shown in the report view; P prints it.
#pragma once

#include "model/closing_line.h"
#include "reports/bankroll.h"
#include "reports/report_lines.h"
#include "session/context.h"

namespace tallyhawk {

// The cells of the chart between the week and its figure, zero column included.
inline constexpr int CHART_WIDTH = 52;

ReportLines bankrollLines(const Bankroll& bankroll, const LineValueSummary& lineValue,
                          ReportMode mode);

void bankrollCommand(Context& ctx);

}  // namespace tallyhawk
