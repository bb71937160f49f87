#include "reports/run_report.h"

#include "reports/print_lines.h"
#include "reports/report_view.h"
#include "reports/year_to_date.h"
#include "ui/cells.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr Rect PRINTING_WINDOW{13, 16, 15, 64};
constexpr Cursor MESSAGE_PLACE{14, 18, false, false};
constexpr int REPORTS_PER_PAGE = 1;

void printOrShow(Context& ctx, ReportMode mode, ReportKind kind) {
  bool print = mode == ReportMode::Print;
  if (kind == ReportKind::YtdBets) {
    showYearToDate(ctx, print);
    return;
  }
  ReportLines report = kind == ReportKind::Bets ? betsReport(ctx, mode) : picksReport(ctx, mode);
  if (print) {
    // The line after the last row goes too: the page ends with an empty line.
    printLines(ctx, report.lines, report.lastRow + 1, REPORTS_PER_PAGE);
  } else {
    showReport(ctx, report, kind);
  }
}

}  // namespace

void runReport(Context& ctx, ReportMode mode, ReportKind kind) {
  if (mode == ReportMode::View) {
    printOrShow(ctx, mode, kind);
    return;
  }
  openWindow(ctx, PRINTING_WINDOW);
  ctx.screen.cursor = MESSAGE_PLACE;
  putText(ctx.screen, printingMessage(kind), ctx.colours.item);
  printOrShow(ctx, mode, kind);
  closeWindow(ctx, PRINTING_WINDOW);
}

}  // namespace tallyhawk
