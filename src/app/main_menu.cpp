/*
 * Fills the context's menu table from the menu entries and looks up help topics in those same
 * entries. buildMainMenu starts from a new table each time, while rebuildSwitchMarks rewrites just
 * the two switch items from the current settings.
 */
#include "app/main_menu.h"

#include "app/menu_entries.h"
#include "text/text_case.h"

namespace tallyhawk {
namespace {

constexpr const char* LAST_YEAR_TEXT = "Last Year's Stats";
constexpr const char* DELETE_IMPORT_TEXT = "Delete Import File";
constexpr std::size_t SWITCH_TEXT_WIDTH = 20;

}  // namespace

// NO_MARK is appended as a real NUL character, so the text has the same length whether the switch
// is on or off.
std::string switchItemText(const std::string& text, bool on) {
  return fitted(text, SWITCH_TEXT_WIDTH) + (on ? CHECK_MARK : NO_MARK);
}

void rebuildSwitchMarks(Context& ctx) {
  ctx.menu.at(LAST_YEAR_ROW, SETTINGS_MENU) = switchItemText(LAST_YEAR_TEXT, ctx.lastYearStats);
  ctx.menu.at(DELETE_IMPORT_ROW, SETTINGS_MENU) =
      switchItemText(DELETE_IMPORT_TEXT, ctx.settings.deleteImportFile != 0);
}

void buildMainMenu(Context& ctx) {
  ctx.menu = MenuTable(MENU_ROWS, MENU_COLUMNS);
  for (const MenuEntry& entry : menuEntries()) ctx.menu.at(entry.row, entry.menu) = entry.text;
  // Must follow the loop, which has just put the entries' empty texts into the two switch rows.
  rebuildSwitchMarks(ctx);
  ctx.menu.setUnavailable(SCREEN_COLOURS_ROW, SETTINGS_MENU, !ctx.colourDisplay);
}

int menuHelpTopic(int row, int column) {
  const MenuEntry* entry = menuEntryAt(column, row);
  return entry != nullptr ? entry->helpTopic : 0;
}

}  // namespace tallyhawk
