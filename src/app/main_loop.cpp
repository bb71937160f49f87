// The dispatch table is data: a menu position, its command, and what becomes of the
// menu afterwards. An item whose command is not part of the system yet has no
// command and does nothing, but keeps its place and its menu handling in the table.
#include "app/main_loop.h"

#include <array>

#include "accessories/calculator.h"
#include "accessories/calendar.h"
#include "accessories/help_viewer.h"
#include "app/dos_access.h"
#include "app/exit_system.h"
#include "app/main_menu.h"
#include "app/report_choice.h"
#include "app/settings_commands.h"
#include "ui/input.h"
#include "ui/menu_bar.h"
#include "app/screen_colours_command.h"

namespace tallyhawk {
namespace {

constexpr int ANY_ROW = -1;
constexpr int START_MENU = HELP_MENU;
constexpr int START_ITEM = 1;

using Command = void (*)(Context&);

struct MenuCommand {
  int column;
  int row;
  Command run;         // nullptr: nothing yet
  bool redrawMenu;     // close the menu and draw it afresh afterwards
  Command afterClose;  // runs between the close and the new drawing
};

// The date command's consequences for the menu are settled before the menu is
// drawn again.
void dateOfGames(Context& ctx) {
  int weekBefore = ctx.currentWeek;
  dateOfGamesCommand(ctx);
  applyWeekChange(ctx, weekBefore);
}

constexpr std::array<MenuCommand, 22> COMMANDS = {{
    {HELP_MENU, ANY_ROW, showHelp, false, nullptr},
    {DATA_MENU, 1, nullptr, true, nullptr},   // "Data Entry..."
    {DATA_MENU, 2, nullptr, true, nullptr},   // "Missing Data..."
    {DATA_MENU, 3, nullptr, true, nullptr},   // "Team Schedules..."
    {DATA_MENU, 4, nullptr, false, nullptr},  // "Turnovers..."
    {DATA_MENU, 5, nullptr, false, nullptr},  // "View Database..."
    {DATA_MENU, 7, importDataCommand, false, nullptr},
    {PREDICTION_MENU, ANY_ROW, nullptr, true, nullptr},  // "Picks..."
    {REPORTS_MENU, 1, viewReportCommand, false, nullptr},
    {REPORTS_MENU, 2, printReportCommand, false, nullptr},
    {SETTINGS_MENU, 1, dateOfGames, true, nullptr},
    {SETTINGS_MENU, 2, nullptr, true, nullptr},  // "Vigorish..."
    {SETTINGS_MENU, 3, nullptr, true, nullptr},  // "Home Field Advantage..."
    {SETTINGS_MENU, 4, previousGamesCommand, false, nullptr},
    {SETTINGS_MENU, 5, toggleLastYearStats, false, nullptr},
    {SETTINGS_MENU, 6, toggleDeleteImport, false, nullptr},
    {SETTINGS_MENU, 7, screenColoursCommand, true, paintWorkAreaAndBanner},
    {SETTINGS_MENU, 8, currentSettingsCommand, false, nullptr},
    {MISC_MENU, 1, calculatorCommand, false, nullptr},
    {MISC_MENU, 2, showCalendar, true, nullptr},
    {MISC_MENU, 3, dosAccessCommand, false, nullptr},
    {QUIT_MENU, ANY_ROW, exitSystem, false, nullptr},  // without the question F10 asks
}};

const MenuCommand* commandAt(int column, int row) {
  for (const MenuCommand& command : COMMANDS) {
    if (command.column == column && (command.row == ANY_ROW || command.row == row)) return &command;
  }
  return nullptr;  // an empty position or the separator
}

void runChosenItem(Context& ctx, MenuBarState& bar) {
  const MenuCommand* command = commandAt(bar.menuIndex, bar.itemIndex);
  if (command == nullptr) return;
  if (command->run != nullptr) command->run(ctx);
  if (!command->redrawMenu) return;
  bar.action = PollAction::Close;
  runMenuBar(ctx, ctx.menu, bar);
  if (command->afterClose != nullptr) command->afterClose(ctx);
  bar.action = PollAction::Initialise;
}

void mainLoopPass(Context& ctx, MenuBarState& bar) {
  runMenuBar(ctx, ctx.menu, bar);
  ctx.helpTopic = menuHelpTopic(bar.itemIndex, bar.menuIndex);
  offerGlobalKeys(ctx, bar.key);
  if (bar.action != PollAction::Chosen) return;
  bar.action = PollAction::Redisplay;
  if (bar.key == keys::Esc) return;
  runChosenItem(ctx, bar);
}

}  // namespace

void runMainLoop(Context& ctx) {
  MenuBarState bar;
  bar.menuIndex = START_MENU;
  bar.itemIndex = START_ITEM;
  bar.action = PollAction::Initialise;
  for (;;) mainLoopPass(ctx, bar);
}

}  // namespace tallyhawk
