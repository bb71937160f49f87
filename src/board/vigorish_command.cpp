/*
 * Lets the user choose a mode and, for the automatic one, a rate, working on two pick lists and
 * touching the vigorish settings only at the final choice. Esc in the rate list leads back to the
 * modes, so backing out changes neither the mode nor the rate.
 */
#include "board/vigorish_command.h"

#include <string>
#include <vector>

#include "ui/pick_list.h"

namespace tallyhawk {
namespace {

constexpr ListPlace MODE_LIST{.row = 13, .column = 45, .itemWidth = 12, .bottomRow = 16};
constexpr ListPlace RATE_LIST{.row = 13, .column = 64, .itemWidth = 3, .bottomRow = 24};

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

// Entry 3 gives 110 - 30 = 80 tenths, or 8%. The last entry needs its own case, as the formula
// would give 40.
int rateOfEntry(int entry) {
  return entry == NO_VIG_ENTRY ? 0 : FIRST_RATE_TENTHS - 10 * entry;
}

// A rate that gives no entry opens the list on its first.
int entryOfRate(int tenths) {
  // Whole percents only: 85 tenths gives 8 and so entry 3, while 0 to 9 tenths give the 0% entry.
  int percent = tenths / 10;
  return percent == 0 ? NO_VIG_ENTRY : 11 - percent;
}

}  // namespace

void vigorishCommand(Context& ctx) {
  PickList modes{.items = modeList(ctx.settings.autoVigorish == FLAG_ON),
                 .choice = ctx.remembered.vigorishMode};
  PickList rates{.items = rateList(), .choice = entryOfRate(ctx.settings.autoVigRate)};
  placePickList(ctx, modes, MODE_LIST);
  for (;;) {
    pollUntilChosen(ctx, modes);
    // Stored before the Esc test, so leaving with Esc also remembers the place in the list.
    ctx.remembered.vigorishMode = modes.choice;
    if (modes.key == keys::Esc) break;
    if (modes.choice != AUTO_ENTRY) {
      ctx.settings.autoVigorish = FLAG_OFF;
      break;
    }
    placePickList(ctx, rates, RATE_LIST);
    // The same list may come round again after an Esc, so it is set to initialise each time.
    rates.action = PollAction::Initialise;
    pollUntilChosen(ctx, rates);
    closePickList(ctx, rates);
    if (rates.key == keys::Enter) {
      ctx.settings.autoVigorish = FLAG_ON;
      ctx.settings.autoVigRate = static_cast<std::int16_t>(rateOfEntry(rates.choice));
      break;
    }
    modes.action = PollAction::Poll;  // back to the modes, still on the screen
    placePickList(ctx, modes, MODE_LIST);
  }
  closePickList(ctx, modes);
}

}  // namespace tallyhawk
