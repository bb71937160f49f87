#include "board/vigorish_command.h"

#include <string>
#include <vector>

#include "ui/cells.h"
#include "ui/pick_list.h"

namespace tallyhawk {
namespace {

constexpr Rect SAVED_AREA{13, 45, 17, 80};
constexpr int MODE_LIST_ROW = 13;
constexpr int MODE_LIST_COLUMN = 45;
constexpr int MODE_LIST_WIDTH = 12;
constexpr int MODE_LIST_BOTTOM_ROW = 16;
constexpr int RATE_LIST_ROW = 13;
constexpr int RATE_LIST_COLUMN = 64;
constexpr int RATE_LIST_WIDTH = 3;
constexpr int RATE_LIST_BOTTOM_ROW = 24;

constexpr int AUTO_ENTRY = 1;
constexpr char IN_FORCE_MARK = '\xFB';  // √
constexpr char NO_MARK = '\0';          // a code-0 cell, shown blank

constexpr int NO_VIG_ENTRY = 7;         // " 0%"
constexpr int FIRST_RATE_TENTHS = 110;  // entry k of 1-6 stands for 110 - 10k

std::vector<std::string> modeList(bool automatic) {
  return {std::string("Auto Vig   ") + (automatic ? IN_FORCE_MARK : NO_MARK),
          std::string("Manual Vig ") + (automatic ? NO_MARK : IN_FORCE_MARK)};
}

std::vector<std::string> rateList() {
  return {"10%", " 9%", " 8%", " 7%", " 6%", " 5%", " 0%"};
}

int rateOfEntry(int entry) {
  return entry == NO_VIG_ENTRY ? 0 : FIRST_RATE_TENTHS - 10 * entry;
}

// A rate that gives no entry opens the list on its first.
int entryOfRate(int tenths) {
  int percent = tenths / 10;
  return percent == 0 ? NO_VIG_ENTRY : 11 - percent;
}

PickList makeList(std::vector<std::string> items, int choice, int width, int bottomRow) {
  PickList list;
  list.items = std::move(items);
  list.choice = choice;
  list.itemWidth = width;
  list.bottomRow = bottomRow;
  return list;
}

}  // namespace

void vigorishCommand(Context& ctx) {
  std::vector<Cell> saved = saveRect(ctx.screen, SAVED_AREA);
  PickList modes = makeList(modeList(ctx.settings.autoVigorish == FLAG_ON),
                            ctx.remembered.vigorishMode, MODE_LIST_WIDTH, MODE_LIST_BOTTOM_ROW);
  PickList rates = makeList(rateList(), entryOfRate(ctx.settings.autoVigRate), RATE_LIST_WIDTH,
                            RATE_LIST_BOTTOM_ROW);
  ctx.screen.cursor = {MODE_LIST_ROW, MODE_LIST_COLUMN, false, false};
  for (;;) {
    pollUntilChosen(ctx, modes);
    ctx.remembered.vigorishMode = modes.choice;
    if (modes.key == keys::Esc) break;
    if (modes.choice != AUTO_ENTRY) {
      ctx.settings.autoVigorish = FLAG_OFF;
      break;
    }
    ctx.screen.cursor = {RATE_LIST_ROW, RATE_LIST_COLUMN, false, false};
    rates.action = PollAction::Initialise;
    pollUntilChosen(ctx, rates);
    closePickList(ctx, rates);
    if (rates.key == keys::Enter) {
      ctx.settings.autoVigorish = FLAG_ON;
      ctx.settings.autoVigRate = static_cast<std::int16_t>(rateOfEntry(rates.choice));
      break;
    }
    modes.action = PollAction::Poll;  // back to the modes, still on the screen
    ctx.screen.cursor = {MODE_LIST_ROW, MODE_LIST_COLUMN, false, false};
  }
  closePickList(ctx, modes);
  restoreRect(ctx.screen, SAVED_AREA, saved);
}

}  // namespace tallyhawk
