#include "app/main_menu.h"

#include <array>

namespace tallyhawk {
namespace {

constexpr const char* LAST_YEAR_TEXT = "Last Year's Stats";
constexpr const char* DELETE_IMPORT_TEXT = "Delete Import File";
constexpr std::size_t SWITCH_TEXT_WIDTH = 20;

using TextGrid = std::array<std::array<const char*, MENU_COLUMNS>, MENU_ROWS>;

constexpr TextGrid MENU_TEXTS = {{
    {"F1=Help", "Data", "Prediction", "Reports", "Settings", "Misc", "F10=Quit"},
    {"", "Data Entry...", "Picks...", "View...", "Date Of Games...", "Calculator", ""},
    {"", "Missing Data...", "", "Print...", "Vigorish...", "Calendar", ""},
    {"", "Team Schedules...", "", "", "Home Field Advantage...", "DOS Access", ""},
    {"", "Turnovers...", "", "", "Previous Games Used...", "", ""},
    {"", "View Database...", "", "", "", "", ""},  // row 5 column 4: a switch
    {"", "-", "", "", "", "", ""},                 // row 6 column 4: a switch
    {"", "Import Data...", "", "", "Screen Colors...", "", ""},
    {"", "", "", "", "Current Settings", "", ""},
}};

// [column][row]
constexpr std::array<std::array<int, MENU_ROWS>, MENU_COLUMNS> HELP_TOPICS = {{
    {10, 10, 0, 0, 0, 0, 0, 0, 0},
    {10, 20, 30, 40, 50, 60, 0, 150, 0},
    {10, 220, 0, 0, 0, 0, 0, 0, 0},
    {10, 230, 240, 0, 0, 0, 0, 0, 0},
    {10, 80, 90, 100, 105, 107, 106, 108, 109},
    {10, 110, 120, 130, 0, 0, 0, 0, 0},
    {260, 0, 0, 0, 0, 0, 0, 0, 0},
}};

}  // namespace

std::string switchItemText(const std::string& text, bool on) {
  std::string item = text.substr(0, SWITCH_TEXT_WIDTH);
  item.resize(SWITCH_TEXT_WIDTH, ' ');
  return item + (on ? CHECK_MARK : NO_MARK);
}

void rebuildSwitchMarks(Context& ctx) {
  ctx.menu.at(LAST_YEAR_ROW, SETTINGS_MENU) = switchItemText(LAST_YEAR_TEXT, ctx.lastYearStats);
  ctx.menu.at(DELETE_IMPORT_ROW, SETTINGS_MENU) =
      switchItemText(DELETE_IMPORT_TEXT, ctx.settings.deleteImportFile != 0);
}

void buildMainMenu(Context& ctx) {
  ctx.menu = MenuTable(MENU_ROWS, MENU_COLUMNS);
  for (int r = 0; r < MENU_ROWS; ++r) {
    for (int c = 0; c < MENU_COLUMNS; ++c) {
      ctx.menu.at(r, c) = MENU_TEXTS[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
  }
  rebuildSwitchMarks(ctx);
  ctx.menu.setUnavailable(SCREEN_COLOURS_ROW, SETTINGS_MENU, !ctx.colourDisplay);
}

int menuHelpTopic(int row, int column) {
  if (row < 0 || row >= MENU_ROWS || column < 0 || column >= MENU_COLUMNS) return 0;
  return HELP_TOPICS[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

}  // namespace tallyhawk
