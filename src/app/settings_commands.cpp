/*
 * Turns menu choices into changes of the run state. A pick list is filled, placed, polled until a
 * key ends it and then closed; its choice becomes the current week or the number of previous
 * games. The two switches flip a flag and then call rebuildSwitchMarks, so the menu marks follow.
 * The settings window only reads that state.
 */
#include "app/settings_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "accessories/help_viewer.h"
#include "app/main_menu.h"
#include "app/season_over.h"
#include "exchange/import_window.h"
#include "season/settings.h"
#include "season/weeks.h"
#include "text/dates.h"
#include "text/number_text.h"
#include "ui/cells.h"
#include "ui/colour_scheme.h"
#include "ui/input.h"
#include "ui/pick_list.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr ListPlace WEEK_LIST{.row = 13, .column = 45, .itemWidth = 8, .bottomRow = 22};
constexpr ListPlace GAMES_LIST{.row = 6, .column = 67, .itemWidth = 2, .bottomRow = 18};
constexpr int GAMES_ENTRY_OFFSET = FEWEST_PREVIOUS_GAMES - 1;  // entry k stands for k + 3 games

constexpr int LAST_YEAR_FORCED_BELOW = 4;  // weeks below this always use last season

// Rows 14 and 19 are the border, so the four usual lines fill rows 15 to 18.
constexpr Rect SETTINGS_WINDOW{14, 40, 19, 68};
constexpr int SETTINGS_TEXT_COLUMN = 42;

// Menu rows whose texts head the lines of the settings window.
constexpr int DATE_OF_GAMES_ROW = 1;
constexpr int VIGORISH_ROW = 2;
constexpr int PREVIOUS_GAMES_ROW = 4;

// Entry w has to be week w, because dateOfGamesCommand uses the list's choice as the week number
// unconverted.
std::vector<std::string> weekList(const Context& ctx) {
  std::vector<std::string> weeks;
  for (int w = 1; w <= REGULAR_WEEKS; ++w)
    weeks.push_back(formatMonthDayYear(weekDate(ctx.weekDates, w)));
  for (int w = FIRST_POST_WEEK; w <= WEEK_COUNT; ++w) weeks.push_back(postWeekShortName(w));
  return weeks;
}

std::vector<std::string> gamesList() {
  std::vector<std::string> games;
  for (int n = FEWEST_PREVIOUS_GAMES; n <= MOST_PREVIOUS_GAMES; ++n)
    games.push_back(std::to_string(n));
  return games;
}

// A week without a date (0) is named by its post-season round instead.
std::string dateText(const Context& ctx) {
  std::int32_t date = weekDate(ctx.weekDates, ctx.currentWeek);
  return date != 0 ? formatMonthDayYear(date) : postWeekName(ctx.currentWeek);
}

std::string vigorishText(const Settings& settings) {
  if (settings.autoVigorish == FLAG_OFF) return "Manual";
  return "Auto  (" + std::to_string(settings.autoVigRate / TENTHS_PER_PERCENT) + "%)";
}

const std::string& settingsItem(const Context& ctx, int row) {
  return ctx.menu.at(row, SETTINGS_MENU);
}

// The settings know the colour schemes by number only; the screen layer's table
// must have as many.
static_assert(LAST_COLOUR_SCHEME - FIRST_COLOUR_SCHEME + 1 == SCHEME_COUNT);

}  // namespace

void dateOfGamesCommand(Context& ctx) {
  PickList list{.items = weekList(ctx), .choice = ctx.currentWeek};
  int before = ctx.currentWeek;
  placePickList(ctx, list, WEEK_LIST);
  // The current week follows the highlight while the list is open, so Esc has to put the old one
  // back.
  pollUntilChosen(ctx, list, [&] { ctx.currentWeek = list.choice; });
  if (list.key == keys::Esc) ctx.currentWeek = before;
  closePickList(ctx, list);
}

void applyWeekChange(Context& ctx, int weekBefore) {
  if (ctx.currentWeek != weekBefore) ctx.menu.setUnavailable(MISSING_DATA_ROW, DATA_MENU, false);
  // This test ignores weekBefore: choosing week 3 again also turns the switch on.
  if (ctx.currentWeek < LAST_YEAR_FORCED_BELOW) {
    ctx.lastYearStats = true;
    rebuildSwitchMarks(ctx);
  }
}

void previousGamesCommand(Context& ctx) {
  // The offset of 3 turns a count into an entry and back: 5 games highlight entry 2, and choosing
  // entry 2 stores 2 + 3 = 5.
  PickList list{.items = gamesList(),
                .choice = ctx.settings.previousGamesUsed - GAMES_ENTRY_OFFSET};
  placePickList(ctx, list, GAMES_LIST);
  pollUntilChosen(ctx, list);
  if (list.key != keys::Esc) {
    ctx.settings.previousGamesUsed = static_cast<std::int16_t>(list.choice + GAMES_ENTRY_OFFSET);
  }
  closePickList(ctx, list);
}

void toggleLastYearStats(Context& ctx) {
  // Leaving before the flip keeps the switch that applyWeekChange forced on from being turned off
  // in the early weeks.
  if (ctx.currentWeek < LAST_YEAR_FORCED_BELOW) return;
  ctx.lastYearStats = !ctx.lastYearStats;
  rebuildSwitchMarks(ctx);
}

void toggleDeleteImport(Context& ctx) {
  ctx.settings.deleteImportFile = ctx.settings.deleteImportFile == FLAG_OFF ? FLAG_ON : FLAG_OFF;
  rebuildSwitchMarks(ctx);
}

void currentSettingsCommand(Context& ctx) {
  std::vector<std::string> lines = {
      settingsItem(ctx, DATE_OF_GAMES_ROW) + dateText(ctx),
      "Week Number..." + plainNumber(ctx.currentWeek),
      settingsItem(ctx, VIGORISH_ROW) + vigorishText(ctx.settings),
      settingsItem(ctx, PREVIOUS_GAMES_ROW) + plainNumber(ctx.settings.previousGamesUsed),
  };
  // Why the week is what it is, after the season: one line more, and room for it.
  Rect window = SETTINGS_WINDOW;
  if (std::string note = seasonOverNote(ctx); !note.empty()) {
    window.r2 += 1;
    // Leaves one blank column before the border. "Season over: week 17 chosen" has 27 characters,
    // so it fills columns 42 to 68 and the right border moves from 68 to 42 + 27 + 1 = 70.
    window.c2 = std::max(window.c2, SETTINGS_TEXT_COLUMN + static_cast<int>(note.size()) + 1);
    lines.push_back(note);
  }
  openWindow(ctx, window);
  int row = window.r1 + 1;
  for (const std::string& line : lines) {
    putTextAt(ctx.screen, line, row++, SETTINGS_TEXT_COLUMN, ctx.colours.item);
  }
  waitForKeyOrClick(ctx);
  // Takes the enlarged rectangle, the same one that was opened.
  closeWindow(ctx, window);
}

void importDataCommand(Context& ctx) {
  if (!importFilePresent()) {
    showHelp(ctx);
    return;
  }
  importFromMenu(ctx);
}

}  // namespace tallyhawk
