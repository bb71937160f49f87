// The menu bar engine. The bar and its titles are drawn once at Initialise; the box
// of the highlighted title is drawn whenever the menu changes (or on Redisplay) and
// the area under it is saved once per new box position, so Close can put back
// exactly what was there. Moving the highlight repaints attributes only.
#include "text/text_case.h"
#include "ui/menu_bar.h"

#include <algorithm>
#include <string>

#include "ui/cells.h"
#include "ui/input.h"
#include "ui/mouse_poll.h"

namespace tallyhawk {
namespace {

constexpr char BOX_TOP_LEFT = '\xD5';      // ╒
constexpr char BOX_TOP_RIGHT = '\xB8';     // ╕
constexpr char BOX_DOUBLE_LINE = '\xCD';   // ═
constexpr char BOX_SINGLE_LINE = '\xC4';   // ─
constexpr char BOX_SIDE = '\xB3';          // │
constexpr char BOX_TEE_LEFT = '\xC3';      // ├
constexpr char BOX_TEE_RIGHT = '\xB4';     // ┤
constexpr char BOX_BOTTOM_LEFT = '\xC0';   // └
constexpr char BOX_BOTTOM_RIGHT = '\xD9';  // ┘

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

// The box with its shadow, as saved and restored.
Rect boxArea(const MenuBoxLayout& box) {
  return {BOX_TOP_ROW, box.left, box.count + 4, box.interiorEnd + 3};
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
  int start = from >= box.count ? 1 : from + 1;
  auto matches = [&](int i) {
    return selectable(menu, box.menu, i) &&
           static_cast<std::uint8_t>(menu.at(i, box.menu)[0]) == letter;
  };
  for (int i = start; i <= box.count; ++i) {
    if (matches(i)) return i;
  }
  for (int i = 1; i <= box.count; ++i) {
    if (matches(i)) return i;
  }
  return 0;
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

void drawBar(Context& ctx, const MenuTable& menu, const std::vector<TitleSpan>& titles) {
  putTextAt(ctx.screen, std::string(SCREEN_COLS, ' '), MENU_BAR_ROW, 1, ctx.colours.bar);
  for (int c = 0; c < menu.columns(); ++c) {
    putTextAt(ctx.screen, menu.at(0, c), MENU_BAR_ROW,
              titles[static_cast<std::size_t>(c)].start + 1, ctx.colours.bar);
  }
}

void paintTitle(Context& ctx, const TitleSpan& title, std::uint8_t attr) {
  paintRect(ctx.screen, {MENU_BAR_ROW, title.start, MENU_BAR_ROW, title.end}, attr);
}

void drawBox(Context& ctx, const MenuTable& menu, const MenuBoxLayout& box) {
  const ColourSlots& colours = ctx.colours;
  auto w = static_cast<std::size_t>(box.width);
  mouseHide(ctx);
  putTextAt(ctx.screen, BOX_TOP_LEFT + std::string(w + 2, BOX_DOUBLE_LINE) + BOX_TOP_RIGHT,
            BOX_TOP_ROW, box.left, colours.box);
  for (int i = 1; i <= box.count; ++i) {
    int row = i + ITEM_ROW_OFFSET;
    const std::string& text = menu.at(i, box.menu);
    if (isSeparator(text)) {
      putTextAt(ctx.screen, BOX_TEE_LEFT + std::string(w + 2, BOX_SINGLE_LINE) + BOX_TEE_RIGHT, row,
                box.left, colours.box);
      continue;
    }
    std::string padded = text;
    padded.resize(w, ' ');
    putTextAt(ctx.screen, std::string{BOX_SIDE, ' '}, row, box.left, colours.box);
    putTextAt(ctx.screen, padded, row, box.left + 2,
              menu.isUnavailable(i, box.menu) ? colours.unavailable : colours.item);
    putTextAt(ctx.screen, std::string{' ', BOX_SIDE}, row, box.left + box.width + 2, colours.box);
  }
  putTextAt(ctx.screen, BOX_BOTTOM_LEFT + std::string(w + 2, BOX_SINGLE_LINE) + BOX_BOTTOM_RIGHT,
            box.count + 3, box.left, colours.box);
  mouseShow(ctx);
  // A box pushed against column 80 has no room for its right shadow.
  if (box.interiorEnd + 2 < SCREEN_COLS) {
    paintRect(ctx.screen, {3, box.interiorEnd + 2, box.count + 4, box.interiorEnd + 3},
              ATTR_SHADOW);
  }
  paintRect(ctx.screen, {box.count + 4, box.left + 2, box.count + 4, box.interiorEnd + 1},
            ATTR_SHADOW);
}

void removeBox(Context& ctx, MenuBarEngine& engine) {
  if (engine.savedBox.empty()) return;
  restoreRect(ctx.screen, engine.savedBoxArea, engine.savedBox);
  engine.savedBox.clear();
}

// Shows the menu of bar.menuIndex. The area under a box is saved only where a box
// was not already standing, so a menu shown again in place never saves itself.
void showMenu(Context& ctx, const MenuTable& menu, MenuBarState& bar, bool initialise) {
  MenuBarEngine& e = bar.engine;
  MenuBoxLayout box =
      layoutFor(menu, bar.menuIndex, e.titles[static_cast<std::size_t>(bar.menuIndex)]);
  bool sameMenu = !initialise && box.menu == e.shown.menu;
  if (!sameMenu && e.shown.menu >= 0) paintTitle(ctx, e.shown.title, ctx.colours.bar);
  if (!sameMenu || boxArea(box) != e.savedBoxArea) removeBox(ctx, e);
  paintTitle(ctx, box.title, titleHighlight(ctx.colours));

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
    e.savedBox = saveRect(ctx.screen, e.savedBoxArea);
  }
  drawBox(ctx, menu, box);
}

void highlight(Context& ctx, MenuBarState& bar) {
  MenuBarEngine& e = bar.engine;
  const MenuBoxLayout& box = e.shown;
  if (box.hasBox() && box.hasAvailableItems) {
    auto paintItem = [&](int item, std::uint8_t attr) {
      int row = item + ITEM_ROW_OFFSET;
      paintRect(ctx.screen, {row, box.left + 1, row, box.interiorEnd}, attr);
    };
    if (e.paintedItem != 0) paintItem(e.paintedItem, ctx.colours.item);
    if (bar.itemIndex != 0) paintItem(bar.itemIndex, ctx.colours.highlight);
  }
  e.paintedItem = bar.itemIndex;
  ctx.screen.cursor.row = bar.itemIndex + ITEM_ROW_OFFSET;
  ctx.screen.cursor.column = box.left + 1;
}

// --- one poll ---

void pressAt(Context& ctx, const MenuTable& menu, MenuBarState& bar, int row, int column) {
  MenuBarEngine& e = bar.engine;
  if (onItem(e.shown, row, column)) {
    int item = row - ITEM_ROW_OFFSET;
    if (selectable(menu, e.shown.menu, item)) {  // a separator or dimmed item keeps the bar
      bar.itemIndex = item;
      e.releasePending = true;
    }
  } else if (row == MENU_BAR_ROW) {
    int title = titleAt(e.titles, column);
    bar.itemIndex = 0;
    if (title >= 0 && title != bar.menuIndex) {
      bar.menuIndex = title;
      showMenu(ctx, menu, bar, false);
      bar.itemIndex = 0;  // no item until the button is let go
    }
    e.releasePending = true;
  } else {
    bar.itemIndex = 0;
    e.releasePending = true;
  }
  highlight(ctx, bar);
}

void releaseAt(Context& ctx, const MenuTable& menu, MenuBarState& bar, int row, int column) {
  const MenuBoxLayout& box = bar.engine.shown;
  if (onItem(box, row, column)) {
    if (bar.itemIndex != 0) bar.key = keys::Enter;
  } else if (row == MENU_BAR_ROW) {
    // A title without items is chosen by clicking it ("F1=Help", "F10=Quit").
    if (!box.hasBox() || !box.hasAvailableItems) {
      bar.key = keys::Enter;
    } else {
      bar.itemIndex = firstSelectable(menu, box);
      highlight(ctx, bar);
    }
  } else {
    bar.key = keys::Esc;
  }
}

void handleMouse(Context& ctx, const MenuTable& menu, MenuBarState& bar) {
  MenuBarEngine& e = bar.engine;
  MousePoll mouse = pollMouse(ctx);
  bool moved = mouse.row != e.lastRow || mouse.column != e.lastColumn;
  e.lastRow = mouse.row;
  e.lastColumn = mouse.column;
  if (e.heldFromBefore && !mouse.newPress) {
    if (mouse.released()) e.heldFromBefore = false;
    return;
  }
  e.heldFromBefore = false;

  if (mouse.leftDown() && (mouse.newPress || moved)) {
    pressAt(ctx, menu, bar, mouse.row, mouse.column);
  } else if (mouse.rightDown()) {
    bar.key = keys::Esc;
    while ((mouseState(ctx).buttons & RIGHT_BUTTON_BIT) != 0) readKey(ctx);
  }
  if (mouse.released() && e.releasePending) {
    e.releasePending = false;
    releaseAt(ctx, menu, bar, mouse.row, mouse.column);
  }
}

// Alt with a letter opens the menu whose title begins with it; any other Alt letter
// goes on as the plain letter, to pick an item of the open menu.
void handleAltLetter(Context& ctx, const MenuTable& menu, MenuBarState& bar) {
  char letter = altKeyLetter(bar.key.scan);
  int title = letter >= 'A' && letter <= 'Z' ? titleByLetter(menu, letter) : -1;
  if (title < 0) {
    bar.key = Key::character(static_cast<std::uint8_t>(letter));
    return;
  }
  bar.menuIndex = title;
  bar.itemIndex = 0;
  showMenu(ctx, menu, bar, false);
  highlight(ctx, bar);
  bar.key = keys::None;
}

void handleLetter(Context& ctx, const MenuTable& menu, MenuBarState& bar) {
  const MenuBoxLayout& box = bar.engine.shown;
  if (bar.key.ch == '-' || !box.hasBox() || !box.hasAvailableItems) return;
  int found = itemByLetter(menu, box, bar.itemIndex, upperCase(bar.key.ch));
  if (found != 0) {
    bar.itemIndex = found;
    // The terminal reports Alt only with the key it came with, so the item is chosen
    // at the next poll, as if Alt had been let go.
    if (altKeyDown(ctx)) bar.engine.chooseOnAltRelease = true;
  }
  highlight(ctx, bar);
}

int wrapMenu(int m, int columns) {
  return (m % columns + columns) % columns;
}

void handleMoveKey(Context& ctx, const MenuTable& menu, MenuBarState& bar) {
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
    showMenu(ctx, menu, bar, false);
  } else {
    return;  // left in the key for the caller
  }
  highlight(ctx, bar);
}

void pollOnce(Context& ctx, const MenuTable& menu, MenuBarState& bar) {
  MenuBarEngine& e = bar.engine;
  if (altKeyDown(ctx)) e.altWasDown = true;
  bar.key = readKey(ctx);
  if (!altKeyDown(ctx) && e.altWasDown && e.chooseOnAltRelease) {
    bar.key = keys::Enter;
    e.altWasDown = false;
    e.chooseOnAltRelease = false;
  }
  if (ctx.mousePresent) handleMouse(ctx, menu, bar);
  if (altKeyDown(ctx) && bar.key.isScan() && altKeyLetter(bar.key.scan) != 0) {
    handleAltLetter(ctx, menu, bar);
  }
  bar.action = PollAction::Poll;
  if (bar.key == keys::Enter || bar.key == keys::Esc) {
    bar.action = PollAction::Chosen;
  } else if (bar.key.isChar()) {
    handleLetter(ctx, menu, bar);
  } else if (bar.key.isScan()) {
    handleMoveKey(ctx, menu, bar);
  }
}

// --- the actions ---

void closeBar(Context& ctx, MenuBarEngine& e) {
  restoreRect(ctx.screen, {MENU_BAR_ROW, 1, MENU_BAR_ROW, SCREEN_COLS}, e.savedBar);
  removeBox(ctx, e);
  e = MenuBarEngine{};
}

void initialise(Context& ctx, const MenuTable& menu, MenuBarState& bar) {
  if (bar.engine.open) closeBar(ctx, bar.engine);
  MenuBarEngine& e = bar.engine;
  e.open = true;
  e.titles = titleSpans(menu);
  e.savedBar = saveRect(ctx.screen, {MENU_BAR_ROW, 1, MENU_BAR_ROW, SCREEN_COLS});
  drawBar(ctx, menu, e.titles);
  mouseSetRange(ctx, {1, 1, SCREEN_ROWS, SCREEN_COLS});
  showMenu(ctx, menu, bar, true);
}

}  // namespace

void runMenuBar(Context& ctx, const MenuTable& menu, MenuBarState& bar) {
  ctx.screen.cursor.visible = false;
  PollAction action = bar.action;
  if (action == PollAction::Close) {
    if (bar.engine.open) closeBar(ctx, bar.engine);
    return;
  }
  if (menu.columns() == 0 || menu.rows() == 0) {
    bar.key = readKey(ctx);
    bar.action = PollAction::Poll;
    return;
  }
  bar.menuIndex = std::clamp(bar.menuIndex, 0, menu.columns() - 1);
  if (action == PollAction::Chosen || !bar.engine.open) action = PollAction::Initialise;

  if (action == PollAction::Initialise || action == PollAction::Redisplay) {
    if (action == PollAction::Initialise) {
      initialise(ctx, menu, bar);
    } else {
      showMenu(ctx, menu, bar, false);
    }
    // The click that ended the last command must not count here as well.
    bar.engine.heldFromBefore = discardEarlierPresses(ctx);
    highlight(ctx, bar);
  } else if (bar.menuIndex != bar.engine.shown.menu) {
    showMenu(ctx, menu, bar, false);
    highlight(ctx, bar);
  } else if (bar.itemIndex != bar.engine.paintedItem) {
    if (bar.itemIndex > bar.engine.shown.count ||
        (bar.itemIndex != 0 && !selectable(menu, bar.engine.shown.menu, bar.itemIndex))) {
      bar.itemIndex = 0;
    }
    highlight(ctx, bar);
  }
  pollOnce(ctx, menu, bar);
}

}  // namespace tallyhawk
