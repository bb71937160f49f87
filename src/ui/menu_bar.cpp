// The menu bar engine. The bar and its titles are drawn once at Initialise; the box
// of the highlighted title is drawn whenever the menu changes (or on Redisplay) and
// the area under it is saved once per new box position, so Close can put back
// exactly what was there. Moving the highlight repaints attributes only.
#include "ui/menu_bar.h"
#include "text/text_case.h"

#include <algorithm>
#include <string>

#include "ui/boxes.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/letter_search.h"
#include "ui/mouse_poll.h"

namespace tallyhawk {
namespace {

constexpr int FIRST_TITLE_COLUMN = 2;
constexpr int TITLE_GAP = 2;
constexpr int BOX_TOP_ROW = 2;
constexpr int ITEM_ROW_OFFSET = 2;  // item i is on screen row i + 2

// --- the table ---

bool isSeparator(const std::string& text) {
  return text == MENU_SEPARATOR;
}

bool selectable(const MenuTable& menu, int column, int item) {
  if (column < 0 || column >= menu.columns() || item < 1 || item >= menu.rows()) return false;
  const std::string& text = menu.at(item, column);
  return !text.empty() && !isSeparator(text) && !menu.isUnavailable(item, column);
}

std::vector<TitleSpan> titleSpans(const MenuTable& menu) {
  std::vector<TitleSpan> spans;
  int start = FIRST_TITLE_COLUMN - 1;
  for (int c = 0; c < menu.columns(); ++c) {
    int length = static_cast<int>(menu.at(0, c).size());
    spans.push_back({start, start + length + 1});
    start += length + TITLE_GAP;
  }
  return spans;
}

int titleAt(const std::vector<TitleSpan>& titles, int column) {
  for (std::size_t t = 0; t < titles.size(); ++t) {
    if (column >= titles[t].start && column <= titles[t].end) return static_cast<int>(t);
  }
  return -1;
}

// The box of menu m: its items up to the first empty text, the widest of them, and
// the position, pushed left when it would pass column 80.
MenuBoxLayout layoutFor(const MenuTable& menu, int m, const TitleSpan& title) {
  MenuBoxLayout box;
  box.menu = m;
  box.title = title;
  for (int i = 1; i < menu.rows() && !menu.at(i, m).empty(); ++i) {
    box.count = i;
    box.width = std::max(box.width, static_cast<int>(menu.at(i, m).size()));
    if (selectable(menu, m, i)) box.hasAvailableItems = true;
  }
  box.left = title.start;
  if (box.left + box.width + 3 >= SCREEN_COLS) box.left = SCREEN_COLS - box.width - 3;
  box.interiorEnd = box.left + box.width + 2;
  return box;
}

// The frame round the items, under the bar.
Rect frameRect(const MenuBoxLayout& box) {
  return {BOX_TOP_ROW, box.left, box.count + ITEM_ROW_OFFSET + 1, box.interiorEnd + 1};
}

// The box with its shadow, as saved and restored.
Rect boxArea(const MenuBoxLayout& box) {
  return withShadow(frameRect(box));
}

bool onItem(const MenuBoxLayout& box, int row, int column) {
  int item = row - ITEM_ROW_OFFSET;
  return box.hasBox() && item >= 1 && item <= box.count && column > box.left &&
         column < box.interiorEnd;
}

int firstSelectable(const MenuTable& menu, const MenuBoxLayout& box) {
  for (int i = 1; i <= box.count; ++i) {
    if (selectable(menu, box.menu, i)) return i;
  }
  return 0;
}

// The next selectable item from `from` in steps of +1 or -1, wrapping round the
// menu. Home is the one after the last item, End the one before the first.
int nextSelectable(const MenuTable& menu, const MenuBoxLayout& box, int from, int step) {
  int item = from;
  for (int tries = 0; tries < box.count; ++tries) {
    item += step;
    if (item < 1) item = box.count;
    if (item > box.count) item = 1;
    if (selectable(menu, box.menu, item)) return item;
  }
  return from;
}

// The next available item after `from` whose text begins with `letter`, round the
// menu once; 0 when none does.
int itemByLetter(const MenuTable& menu, const MenuBoxLayout& box, int from, std::uint8_t letter) {
  return findByLetter(box.count, from, [&](int i) {
    return selectable(menu, box.menu, i) &&
           static_cast<std::uint8_t>(menu.at(i, box.menu)[0]) == letter;
  });
}

// Menus 1 to the last but one whose title begins with the letter; -1 when none.
int titleByLetter(const MenuTable& menu, char letter) {
  for (int m = 1; m < menu.columns() - 1; ++m) {
    const std::string& title = menu.at(0, m);
    if (!title.empty() && title[0] == letter) return m;
  }
  return -1;
}

// --- drawing ---

void drawBar(Display& display, const MenuTable& menu, const std::vector<TitleSpan>& titles) {
  putTextAt(display.screen, std::string(SCREEN_COLS, ' '), MENU_BAR_ROW, 1, display.colours.bar);
  for (int c = 0; c < menu.columns(); ++c) {
    putTextAt(display.screen, menu.at(0, c), MENU_BAR_ROW,
              titles[static_cast<std::size_t>(c)].start + 1, display.colours.bar);
  }
}

void paintTitle(Display& display, const TitleSpan& title, std::uint8_t attr) {
  paintRect(display.screen, {MENU_BAR_ROW, title.start, MENU_BAR_ROW, title.end}, attr);
}

void drawBox(Display& display, const MenuTable& menu, const MenuBoxLayout& box) {
  const ColourSlots& colours = display.colours;
  Rect frame = frameRect(box);
  drawFrame(display.screen, frame, MENU_FRAME, colours.box);
  for (int i = 1; i <= box.count; ++i) {
    int row = i + ITEM_ROW_OFFSET;
    const std::string& text = menu.at(i, box.menu);
    if (isSeparator(text)) {
      drawDivider(display.screen, row, frame.c1, frame.c2, SINGLE_SIDED_DIVIDER, colours.box);
      continue;
    }
    std::string padded = text;
    padded.resize(static_cast<std::size_t>(box.width), ' ');
    putTextAt(display.screen, " ", row, box.left + 1, colours.box);
    putTextAt(display.screen, padded, row, box.left + 2,
              menu.isUnavailable(i, box.menu) ? colours.unavailable : colours.item);
    putTextAt(display.screen, " ", row, box.interiorEnd, colours.box);
  }
  paintShadow(display.screen, frame);
}

void removeBox(Display& display, MenuBarEngine& engine) {
  if (engine.savedBox.empty()) return;
  restoreRect(display.screen, engine.savedBoxArea, engine.savedBox);
  engine.savedBox.clear();
}

// Shows the menu of bar.menuIndex. The area under a box is saved only where a box
// was not already standing, so a menu shown again in place never saves itself.
void showMenu(Display& display, const MenuTable& menu, MenuBarState& bar, bool initialise) {
  MenuBarEngine& e = bar.engine;
  MenuBoxLayout box =
      layoutFor(menu, bar.menuIndex, e.titles[static_cast<std::size_t>(bar.menuIndex)]);
  bool sameMenu = !initialise && box.menu == e.shown.menu;
  if (!sameMenu && e.shown.menu >= 0) paintTitle(display, e.shown.title, display.colours.bar);
  if (!sameMenu || boxArea(box) != e.savedBoxArea) removeBox(display, e);
  paintTitle(display, box.title, titleHighlight(display.colours));

  if (bar.itemIndex < 0 || bar.itemIndex > box.count ||
      (bar.itemIndex != 0 && !selectable(menu, box.menu, bar.itemIndex))) {
    bar.itemIndex = 0;
  }
  if (bar.itemIndex == 0) bar.itemIndex = firstSelectable(menu, box);
  e.shown = box;
  e.paintedItem = 0;
  if (!box.hasBox()) return;
  if (e.savedBox.empty()) {
    e.savedBoxArea = boxArea(box);
    e.savedBox = saveRect(display.screen, e.savedBoxArea);
  }
  drawBox(display, menu, box);
}

void highlight(Display& display, MenuBarState& bar) {
  MenuBarEngine& e = bar.engine;
  const MenuBoxLayout& box = e.shown;
  if (box.hasBox() && box.hasAvailableItems) {
    auto paintItem = [&](int item, std::uint8_t attr) {
      int row = item + ITEM_ROW_OFFSET;
      paintRect(display.screen, {row, box.left + 1, row, box.interiorEnd}, attr);
    };
    if (e.paintedItem != 0) paintItem(e.paintedItem, display.colours.item);
    if (bar.itemIndex != 0) paintItem(bar.itemIndex, display.colours.highlight);
  }
  e.paintedItem = bar.itemIndex;
  display.screen.cursor.row = bar.itemIndex + ITEM_ROW_OFFSET;
  display.screen.cursor.column = box.left + 1;
}

// --- one poll ---

void pressAt(Display& display, const MenuTable& menu, MenuBarState& bar, int row, int column) {
  MenuBarEngine& e = bar.engine;
  if (onItem(e.shown, row, column)) {
    int item = row - ITEM_ROW_OFFSET;
    if (selectable(menu, e.shown.menu, item)) {  // a separator or dimmed item keeps the bar
      bar.itemIndex = item;
      e.press.releasePending = true;
    }
  } else if (row == MENU_BAR_ROW) {
    int title = titleAt(e.titles, column);
    bar.itemIndex = 0;
    if (title >= 0 && title != bar.menuIndex) {
      bar.menuIndex = title;
      showMenu(display, menu, bar, false);
      bar.itemIndex = 0;  // no item until the button is let go
    }
    e.press.releasePending = true;
  } else {
    bar.itemIndex = 0;
    e.press.releasePending = true;
  }
  highlight(display, bar);
}

void releaseAt(Display& display, const MenuTable& menu, MenuBarState& bar, int row, int column) {
  const MenuBoxLayout& box = bar.engine.shown;
  if (onItem(box, row, column)) {
    if (bar.itemIndex != 0) bar.key = keys::Enter;
  } else if (row == MENU_BAR_ROW) {
    // A title without items is chosen by clicking it ("F1=Help", "F10=Quit").
    if (!box.hasBox() || !box.hasAvailableItems) {
      bar.key = keys::Enter;
    } else {
      bar.itemIndex = firstSelectable(menu, box);
      highlight(display, bar);
    }
  } else {
    bar.key = keys::Esc;
  }
}

void handleMouse(Display& display, const MenuTable& menu, MenuBarState& bar) {
  MenuBarEngine& e = bar.engine;
  MousePoll mouse = pollMouse(display);
  bar.key = withWheel(mouse, bar.key);
  bool moved = pointerMoved(e.press, mouse);
  if (stillHeldFromBefore(e.press, mouse, !mouse.released())) return;

  if (mouse.leftDown() && (mouse.newPress || moved)) {
    pressAt(display, menu, bar, mouse.row, mouse.column);
  } else if (mouse.rightDown()) {
    bar.key = keys::Esc;
    while ((mouseState(display).buttons & RIGHT_BUTTON_BIT) != 0) readKey(display);
  }
  if (releaseTaken(e.press, !mouse.released())) {
    releaseAt(display, menu, bar, mouse.row, mouse.column);
  }
}

// Alt with a letter opens the menu whose title begins with it; any other Alt letter
// goes on as the plain letter, to pick an item of the open menu.
void handleAltLetter(Display& display, const MenuTable& menu, MenuBarState& bar) {
  char letter = altKeyLetter(bar.key.scan);
  int title = letter >= 'A' && letter <= 'Z' ? titleByLetter(menu, letter) : -1;
  if (title < 0) {
    bar.key = Key::character(static_cast<std::uint8_t>(letter));
    return;
  }
  bar.menuIndex = title;
  bar.itemIndex = 0;
  showMenu(display, menu, bar, false);
  highlight(display, bar);
  bar.key = keys::None;
}

void handleLetter(Display& display, const MenuTable& menu, MenuBarState& bar) {
  const MenuBoxLayout& box = bar.engine.shown;
  if (bar.key.ch == '-' || !box.hasBox() || !box.hasAvailableItems) return;
  int found = itemByLetter(menu, box, bar.itemIndex, upperCase(bar.key.ch));
  if (found != 0) {
    bar.itemIndex = found;
    // The terminal reports Alt only with the key it came with, so the item is chosen
    // at the next poll, as if Alt had been let go.
    if (altKeyDown(display)) bar.engine.chooseOnAltRelease = true;
  }
  highlight(display, bar);
}

int wrapMenu(int m, int columns) {
  return (m % columns + columns) % columns;
}

void handleMoveKey(Display& display, const MenuTable& menu, MenuBarState& bar) {
  const MenuBoxLayout& box = bar.engine.shown;
  Key key = bar.key;
  if (key == keys::Up || key == keys::Down || key == keys::Home || key == keys::End) {
    if (!box.hasAvailableItems) return;
    if (key == keys::Up) bar.itemIndex = nextSelectable(menu, box, bar.itemIndex, -1);
    if (key == keys::Down) bar.itemIndex = nextSelectable(menu, box, bar.itemIndex, +1);
    if (key == keys::Home) bar.itemIndex = nextSelectable(menu, box, box.count, +1);
    if (key == keys::End) bar.itemIndex = nextSelectable(menu, box, 1, -1);
  } else if (key == keys::Left || key == keys::Right) {
    bar.menuIndex = wrapMenu(bar.menuIndex + (key == keys::Left ? -1 : 1), menu.columns());
    bar.itemIndex = 0;
    showMenu(display, menu, bar, false);
  } else {
    return;  // left in the key for the caller
  }
  highlight(display, bar);
}

void pollOnce(Display& display, const MenuTable& menu, MenuBarState& bar) {
  MenuBarEngine& e = bar.engine;
  if (altKeyDown(display)) e.altWasDown = true;
  bar.key = readKey(display);
  if (!altKeyDown(display) && e.altWasDown && e.chooseOnAltRelease) {
    bar.key = keys::Enter;
    e.altWasDown = false;
    e.chooseOnAltRelease = false;
  }
  if (display.mousePresent) handleMouse(display, menu, bar);
  if (altKeyDown(display) && bar.key.isScan() && altKeyLetter(bar.key.scan) != 0) {
    handleAltLetter(display, menu, bar);
  }
  bar.action = PollAction::Poll;
  if (bar.key == keys::Enter || bar.key == keys::Esc) {
    bar.action = PollAction::Chosen;
  } else if (bar.key.isChar()) {
    handleLetter(display, menu, bar);
  } else if (bar.key.isScan()) {
    handleMoveKey(display, menu, bar);
  }
}

// --- the actions ---

void closeBar(Display& display, MenuBarEngine& e) {
  restoreRect(display.screen, {MENU_BAR_ROW, 1, MENU_BAR_ROW, SCREEN_COLS}, e.savedBar);
  removeBox(display, e);
  e = MenuBarEngine{};
}

void initialise(Display& display, const MenuTable& menu, MenuBarState& bar) {
  if (bar.engine.open) closeBar(display, bar.engine);
  MenuBarEngine& e = bar.engine;
  e.open = true;
  e.titles = titleSpans(menu);
  e.savedBar = saveRect(display.screen, {MENU_BAR_ROW, 1, MENU_BAR_ROW, SCREEN_COLS});
  drawBar(display, menu, e.titles);
  mouseSetRange(display, {1, 1, SCREEN_ROWS, SCREEN_COLS});
  showMenu(display, menu, bar, true);
}

}  // namespace

void runMenuBar(Display& display, const MenuTable& menu, MenuBarState& bar) {
  display.screen.cursor.visible = false;
  PollAction action = bar.action;
  if (action == PollAction::Close) {
    if (bar.engine.open) closeBar(display, bar.engine);
    return;
  }
  if (menu.columns() == 0 || menu.rows() == 0) {
    bar.key = readKey(display);
    bar.action = PollAction::Poll;
    return;
  }
  bar.menuIndex = std::clamp(bar.menuIndex, 0, menu.columns() - 1);
  if (action == PollAction::Chosen || !bar.engine.open) action = PollAction::Initialise;

  if (action == PollAction::Initialise || action == PollAction::Redisplay) {
    if (action == PollAction::Initialise) {
      initialise(display, menu, bar);
    } else {
      showMenu(display, menu, bar, false);
    }
    // The click that ended the last command must not count here as well.
    bar.engine.press.heldFromBefore = discardEarlierPresses(display);
    highlight(display, bar);
  } else if (bar.menuIndex != bar.engine.shown.menu) {
    showMenu(display, menu, bar, false);
    highlight(display, bar);
  } else if (bar.itemIndex != bar.engine.paintedItem) {
    if (bar.itemIndex > bar.engine.shown.count ||
        (bar.itemIndex != 0 && !selectable(menu, bar.engine.shown.menu, bar.itemIndex))) {
      bar.itemIndex = 0;
    }
    highlight(display, bar);
  }
  pollOnce(display, menu, bar);
}

}  // namespace tallyhawk
