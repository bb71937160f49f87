/*
 * Holds the main menu as one constant table and answers look-ups in it by position. The menu
 * builder copies the texts from it, the help topic comes from the exact position, and the main
 * loop runs what chosenMenuEntry returns. The two look-ups differ on purpose: an exact one can
 * find nothing where a choice still runs the column's title. Two small wrappers add the menu's own
 * bookkeeping to commands that can change the week or complete its data.
 */
#include "app/menu_entries.h"

#include <array>

#include "accessories/calculator.h"
#include "accessories/calendar.h"
#include "accessories/help_viewer.h"
#include "app/dos_access.h"
#include "app/exit_system.h"
#include "app/main_menu.h"
#include "app/opening_screen.h"
#include "app/screen_colours_command.h"
#include "app/settings_commands.h"
#include "board/game_board.h"
#include "board/home_field_command.h"
#include "board/vigorish_command.h"
#include "entry/data_entry.h"
#include "entry/database_view.h"
#include "entry/team_schedule_view.h"
#include "entry/turnover_standings.h"
#include "reports/bankroll_report.h"
#include "reports/method_record_report.h"
#include "reports/report_choice.h"

namespace tallyhawk {
namespace {

constexpr AfterCommand KEEP = AfterCommand::KeepMenu;
constexpr AfterCommand REDRAW = AfterCommand::RedrawMenu;

// The date command's consequences for the menu are settled before the menu is
// drawn again.
void dateOfGames(Context& ctx) {
  // Read before the command, which may change ctx.currentWeek; afterwards the old week could no
  // longer be passed to applyWeekChange.
  int weekBefore = ctx.currentWeek;
  dateOfGamesCommand(ctx);
  applyWeekChange(ctx, weekBefore);
}

// Once it has found every game of the week entered, "Missing Data..." stays
// unavailable until the week is changed.
void missingData(Context& ctx) {
  // Any other answer leaves the item as it is; nothing here makes it available again. The entry's
  // REDRAW then draws the menu with the item's new state.
  if (missingDataCommand(ctx) == MissingData::AllEntered)
    ctx.menu.setUnavailable(MISSING_DATA_ROW, DATA_MENU, true);
}

// Entries are found by their menu and row values, not by their place in the list. Keep each
// position unique: for a duplicate, menuEntryAt would return the first entry while buildMainMenu
// would show the text of the last. Rows must stay below MENU_ROWS, and Settings already uses row
// 8, the last of the 9.
constexpr std::array MENU = {
    // F1=Help: choosing the title shows help; the bar starts on its row 1.
    MenuEntry{HELP_MENU, 0, "F1=Help", 10, showHelp, KEEP, nullptr},
    MenuEntry{HELP_MENU, 1, "", 10, nullptr, KEEP, nullptr},

    MenuEntry{DATA_MENU, 0, "Data", 10, nullptr, KEEP, nullptr},
    MenuEntry{DATA_MENU, 1, "Data Entry...", 20, dataEntryCommand, REDRAW, nullptr},
    MenuEntry{DATA_MENU, 2, "Missing Data...", 30, missingData, REDRAW, nullptr},
    MenuEntry{DATA_MENU, 3, "Team Schedules...", 40, teamSchedulesCommand, REDRAW, nullptr},
    MenuEntry{DATA_MENU, 4, "Turnovers...", 50, turnoversCommand, KEEP, nullptr},
    MenuEntry{DATA_MENU, 5, "View Database...", 60, viewDatabaseCommand, KEEP, nullptr},
    MenuEntry{DATA_MENU, 6, "-", 0, nullptr, KEEP, nullptr},
    MenuEntry{DATA_MENU, 7, "Import Data...", 150, importDataCommand, KEEP, nullptr},

    MenuEntry{PREDICTION_MENU, 0, "Prediction", 10, nullptr, KEEP, nullptr},
    MenuEntry{PREDICTION_MENU, 1, "Picks...", 220, runGameBoard, REDRAW, nullptr},

    MenuEntry{REPORTS_MENU, 0, "Reports", 10, nullptr, KEEP, nullptr},
    MenuEntry{REPORTS_MENU, 1, "View...", 230, viewReportCommand, KEEP, nullptr},
    MenuEntry{REPORTS_MENU, 2, "Print...", 240, printReportCommand, KEEP, nullptr},
    MenuEntry{REPORTS_MENU, 3, "Method Record...", 257, methodRecordCommand, KEEP, nullptr},
    MenuEntry{REPORTS_MENU, 4, "Bankroll...", 258, bankrollCommand, KEEP, nullptr},

    MenuEntry{SETTINGS_MENU, 0, "Settings", 10, nullptr, KEEP, nullptr},
    MenuEntry{SETTINGS_MENU, 1, "Date Of Games...", 80, dateOfGames, REDRAW, nullptr},
    MenuEntry{SETTINGS_MENU, 2, "Vigorish...", 90, vigorishCommand, REDRAW, nullptr},
    MenuEntry{SETTINGS_MENU, 3, "Home Field Advantage...", 100, homeFieldCommand, REDRAW, nullptr},
    MenuEntry{SETTINGS_MENU, 4, "Previous Games Used...", 105, previousGamesCommand, KEEP, nullptr},
    // The two switches: their texts and check marks are set by rebuildSwitchMarks.
    MenuEntry{SETTINGS_MENU, LAST_YEAR_ROW, "", 107, toggleLastYearStats, KEEP, nullptr},
    MenuEntry{SETTINGS_MENU, DELETE_IMPORT_ROW, "", 106, toggleDeleteImport, KEEP, nullptr},
    MenuEntry{SETTINGS_MENU, SCREEN_COLOURS_ROW, "Screen Colors...", 108, screenColoursCommand,
              REDRAW, paintWorkAreaAndBanner},
    MenuEntry{SETTINGS_MENU, 8, "Current Settings", 109, currentSettingsCommand, KEEP, nullptr},

    MenuEntry{MISC_MENU, 0, "Misc", 10, nullptr, KEEP, nullptr},
    MenuEntry{MISC_MENU, 1, "Calculator", 110, runCalculator, KEEP, nullptr},
    MenuEntry{MISC_MENU, 2, "Calendar", 120, showCalendar, REDRAW, nullptr},
    MenuEntry{MISC_MENU, 3, "DOS Access", 130, dosAccessCommand, KEEP, nullptr},

    // F10=Quit: choosing the title ends the system without the question F10 asks.
    MenuEntry{QUIT_MENU, 0, "F10=Quit", 260, exitSystem, KEEP, nullptr},
};

// True when the column has something below its title. A command or a text is enough: the two
// switches count through their commands although their texts are empty, and a separator counts
// through its "-". Row 1 of the Help column has neither, so that column counts as having no items.
bool hasItems(int menu) {
  for (const MenuEntry& entry : MENU) {
    bool item = entry.row > 0 && (entry.run != nullptr || entry.text[0] != '\0');
    if (entry.menu == menu && item) return true;
  }
  return false;
}

}  // namespace

std::span<const MenuEntry> menuEntries() {
  return MENU;
}

// The pointer refers to the constant table, so it stays valid for the whole run and the caller
// frees nothing.
const MenuEntry* menuEntryAt(int menu, int row) {
  for (const MenuEntry& entry : MENU) {
    if (entry.menu == menu && entry.row == row) return &entry;
  }
  return nullptr;
}

// With the bar at Help, row 1, hasItems is false, so row 0 is looked up and showHelp is found.
// Quit at row 1 gives exitSystem the same way, though menuEntryAt finds nothing there. Data at row
// 6 has items, so its separator is returned, with no command to run.
const MenuEntry* chosenMenuEntry(int menu, int row) {
  return menuEntryAt(menu, hasItems(menu) ? row : 0);
}

}  // namespace tallyhawk
