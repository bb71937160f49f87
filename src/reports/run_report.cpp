/*
 * Routes a report to the screen or the printer. A viewed report is built and shown directly, while
 * a printed one goes through the same code as a callback, run between the opening and the closing
 * of a small message window. Callers that already have their lines can print them through that
 * window too.
 */
#include "reports/run_report.h"

#include <functional>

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
  // The year-to-date report builds, shows and prints its own lines, so it leaves before the week's
  // reports are chosen. Below, a kind other than Bets gives the picks report.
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

void inPrintingWindow(Context& ctx, const std::string& message,
                      const std::function<void()>& print) {
  openWindow(ctx, PRINTING_WINDOW);
  ctx.screen.cursor = MESSAGE_PLACE;
  putText(ctx.screen, message, ctx.colours.item);
  print();
  closeWindow(ctx, PRINTING_WINDOW);
}

}  // namespace

void runReport(Context& ctx, ReportMode mode, ReportKind kind) {
  if (mode == ReportMode::View) {
    printOrShow(ctx, mode, kind);
    return;
  }
  inPrintingWindow(ctx, printingMessage(kind), [&] { printOrShow(ctx, mode, kind); });
}

void printInWindow(Context& ctx, const std::string& message, const std::vector<std::string>& lines,
                   int count) {
  inPrintingWindow(ctx, message, [&] { printLines(ctx, lines, count, REPORTS_PER_PAGE); });
}

}  // namespace tallyhawk
