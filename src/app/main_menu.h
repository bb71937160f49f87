// The system's menu bar: its texts, the unavailable items, the help topic of every
// menu position and the two switch items with their check marks.
#pragma once

#include <string>

#include "session/context.h"

namespace tallyhawk {

inline constexpr int MENU_ROWS = 9;
inline constexpr int MENU_COLUMNS = 7;

// Menu columns and the rows of the items the shell itself changes.
inline constexpr int HELP_MENU = 0;
inline constexpr int DATA_MENU = 1;
inline constexpr int PREDICTION_MENU = 2;
inline constexpr int REPORTS_MENU = 3;
inline constexpr int SETTINGS_MENU = 4;
inline constexpr int MISC_MENU = 5;
inline constexpr int QUIT_MENU = 6;
inline constexpr int MISSING_DATA_ROW = 2;
inline constexpr int LAST_YEAR_ROW = 5;
inline constexpr int DELETE_IMPORT_ROW = 6;
inline constexpr int SCREEN_COLOURS_ROW = 7;

inline constexpr char CHECK_MARK = '\xFB';  // √
inline constexpr char NO_MARK = '\0';       // shown as a blank

// The menu with its switch marks and, without a colour display, "Screen Colors..."
// unavailable.
void buildMainMenu(Context& ctx);
// A switch item: its 20-character text followed by the mark.
std::string switchItemText(const std::string& text, bool on);
void rebuildSwitchMarks(Context& ctx);
// The help topic of a highlighted menu position; 0 where none is set.
int menuHelpTopic(int row, int column);

}  // namespace tallyhawk
