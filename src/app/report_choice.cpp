#include "app/report_choice.h"

#include "ui/pick_list.h"

namespace tallyhawk {
namespace {

constexpr int LIST_ROW = 3;
constexpr int LIST_COLUMN = 43;
constexpr int NAME_WIDTH = 8;
constexpr int LIST_BOTTOM_ROW = 7;
constexpr int FIRST_REPORT_TOPIC = 240;  // entry k has the topic 240 + 5k
constexpr int TOPIC_STEP = 5;

// Where the chosen report (1 Bets, 2 Picks, 3 YTD Bets) is shown or printed; the
// report views are not part of the system yet, so a choice shows nothing.
void runChosenReport(Context&, int /*report*/, ReportMode) {}

}  // namespace

void chooseReport(Context& ctx, ReportMode mode) {
  PickList list;
  list.items = {"Bets", "Picks", "YTD Bets"};
  list.itemWidth = NAME_WIDTH;
  list.bottomRow = LIST_BOTTOM_ROW;
  ctx.screen.cursor.row = LIST_ROW;
  ctx.screen.cursor.column = LIST_COLUMN;
  // F1 inside the list shows the help of the highlighted report.
  ctx.helpTopic = FIRST_REPORT_TOPIC + TOPIC_STEP * list.choice;
  pollUntilChosen(ctx, list,
                  [&] { ctx.helpTopic = FIRST_REPORT_TOPIC + TOPIC_STEP * list.choice; });
  if (list.key != keys::Esc) runChosenReport(ctx, list.choice, mode);
  closePickList(ctx, list);
}

void viewReportCommand(Context& ctx) {
  chooseReport(ctx, ReportMode::View);
}
void printReportCommand(Context& ctx) {
  chooseReport(ctx, ReportMode::Print);
}

}  // namespace tallyhawk
