// Reports > "View..." and "Print...": the list of the three reports, with the help
// topic following the highlighted one.
#pragma once

#include "reports/report_lines.h"
#include "session/context.h"

namespace tallyhawk {

void viewReportCommand(Context& ctx);
void printReportCommand(Context& ctx);
// The list itself (1 Bets, 2 Picks, 3 YTD Bets); the chosen report runs while the
// list is still on screen.
void chooseReport(Context& ctx, ReportMode mode);

}  // namespace tallyhawk
