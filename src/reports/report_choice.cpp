/*
 * Puts up the list of reports, keeps the help topic on the highlighted entry, and runs the chosen
 * report for the screen or the printer before the list is taken down.
 */
#include "reports/report_choice.h"

#include "reports/run_report.h"
#include "ui/pick_list.h"

namespace tallyhawk {
namespace {

constexpr ListPlace REPORT_LIST{.row = 3, .column = 43, .itemWidth = 8, .bottomRow = 7};
constexpr int FIRST_REPORT_TOPIC = 240;  // entry k has the topic 240 + 5k
constexpr int TOPIC_STEP = 5;

}  // namespace

void chooseReport(Context& ctx, ReportMode mode) {
  // In the order of ReportKind, because the choice, counted from 1, is cast to it below.
  PickList list{.items = {reportName(ReportKind::Bets), reportName(ReportKind::Picks),
                          reportName(ReportKind::YtdBets)}};
  placePickList(ctx, list, REPORT_LIST);
  // F1 inside the list shows the help of the highlighted report.
  ctx.helpTopic = FIRST_REPORT_TOPIC + TOPIC_STEP * list.choice;
  pollUntilChosen(ctx, list,
                  [&] { ctx.helpTopic = FIRST_REPORT_TOPIC + TOPIC_STEP * list.choice; });
  // The key tells whether a report was chosen; list.choice alone does not show that Esc was
  // pressed.
  if (list.key != keys::Esc) runReport(ctx, mode, static_cast<ReportKind>(list.choice));
  closePickList(ctx, list);
}

void viewReportCommand(Context& ctx) {
  chooseReport(ctx, ReportMode::View);
}
void printReportCommand(Context& ctx) {
  chooseReport(ctx, ReportMode::Print);
}

}  // namespace tallyhawk
