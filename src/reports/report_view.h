// A bets or picks report on screen: a window over rows 9-24 with the product line,
// the title and the heading at rows 10-14, and nine list rows (15-23) under a
// highlight bar. Line n of the report is shown from its seventh character, 69
// characters wide; list row s shows line s - 9 + viewOffset. Enter on an open bet
// offers to delete it; Esc or the right mouse button closes the view.
#pragma once

#include <functional>

#include "reports/report_lines.h"
#include "session/context.h"
#include "ui/console/key.h"

namespace tallyhawk {

inline constexpr int FIRST_LIST_ROW = 15;
inline constexpr int LAST_LIST_ROW = 23;

struct ViewPosition {
  int barRow = FIRST_LIST_ROW;  // the screen row of the bar
  int viewOffset = 0;           // rows scrolled off the top
  friend bool operator==(ViewPosition, ViewPosition) = default;
};

// Where Home, End, PgUp, PgDn, Up and Down put the bar in a report of `rows` rows;
// any other key leaves it.
ViewPosition moveBar(ViewPosition position, Key key, int rows);

// The report line under the bar.
int lineUnderBar(ViewPosition position);

void showReport(Context& ctx, ReportLines& report, ReportKind kind);

// The same view for any report: a key that is not a move or Esc goes to `onKey`
// with the report line under the bar, then the list is drawn again.
using ViewKeyAction = std::function<void(Key key, int lineUnderBar)>;
void showReport(Context& ctx, ReportLines& report, const ViewKeyAction& onKey);

}  // namespace tallyhawk
