// The pull-down menu bar: the titles on row 1 and, under the highlighted title, its
// menu dropped down as a framed box. It is polled: each call handles at most one key
// or mouse event and returns at once with the highlighted menu and item, the key it
// read and the new action. The caller owns the state record and passes it on every
// call; between Initialise and Close it must not change the table's shape.
//
// Positions are screen rows and columns (1-based). Menu m is column m of the table;
// item i of a menu is row i, drawn on screen row i + 2.
#pragma once

#include <vector>

#include "ui/display.h"
#include "ui/menu_table.h"
#include "ui/poll_action.h"
#include "ui/press_tracker.h"

namespace tallyhawk {

inline constexpr int MENU_BAR_ROW = 1;

// The columns a title's highlight and mouse hits use: from the column before its
// text to the column after it.
struct TitleSpan {
  int start = 0;
  int end = 0;
};

// Where the shown menu's box is, computed when the menu is shown and used both for
// drawing and for mouse hits. The right border is in column interiorEnd + 1.
struct MenuBoxLayout {
  int menu = -1;  // -1: no menu shown yet
  TitleSpan title;
  int left = 0;
  int width = 0;  // the widest item text; 0: no box
  int count = 0;  // items up to the first empty text
  int interiorEnd = 0;
  bool hasAvailableItems = false;
  bool hasBox() const { return width > 0; }
};

// What the engine keeps between calls; the caller leaves it alone.
struct MenuBarEngine {
  bool open = false;
  std::vector<TitleSpan> titles;
  std::vector<Cell> savedBar;
  Rect savedBoxArea;
  std::vector<Cell> savedBox;  // empty: no box open
  MenuBoxLayout shown;
  int paintedItem = 0;  // the item the highlight bar is on now; 0 none
  PressTracker press;   // the last cell, a button held from before, a release to come
  bool altWasDown = false;
  bool chooseOnAltRelease = false;
};

struct MenuBarState {
  int menuIndex = 0;
  int itemIndex = 1;  // 0: no item highlighted
  Key key;
  PollAction action = PollAction::Initialise;
  MenuBarEngine engine;
};

// One call of the protocol over `menu` in the context's colours.
void runMenuBar(Display& display, const MenuTable& menu, MenuBarState& bar);

}  // namespace tallyhawk
