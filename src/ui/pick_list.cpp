// The pick list engine. The layout is fixed at Initialise; `offset` entries are
// scrolled off the top, so entry k is on row top + k - 1 - offset. Moving the
// highlight repaints two rows of attributes; scrolling rewrites only the characters
// of the visible entries, so the colours stay where they are.
#include "ui/pick_list.h"
#include "text/text_case.h"

#include <algorithm>

#include "ui/boxes.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/letter_search.h"
#include "ui/mouse_poll.h"

namespace tallyhawk {
namespace {

constexpr char UP_ARROW = '\x18';
constexpr char DOWN_ARROW = '\x19';
constexpr char TRACK = '\xB2';  // ▓
constexpr char THUMB = '\x08';  // a white bullet on a dark square

// The last entry row is at most SCREEN_ROWS - 2, which leaves the row below it for the bottom
// border.
constexpr int LOWEST_ENTRY_LIMIT = SCREEN_ROWS - 1;  // entries stay above this row
constexpr std::uint32_t DOUBLE_CLICK_TICKS = 10;
// A held arrow steps once more than one tick has passed since its last step, and
// the press that started it waits 4 ticks more: every second tick, the first 6 after.
constexpr int REPEAT_INTERVAL_TICKS = 2;
constexpr int REPEAT_DELAY_TICKS = REPEAT_INTERVAL_TICKS + 4;
constexpr std::uint8_t FIRST_LETTER_KEY = 33;
constexpr std::uint8_t LAST_LETTER_KEY = 122;

// --- entries ---

const std::string& entry(const PickList& list, int k) {
  // A static empty string lets the function answer a reference for k = 0 or k past the end, so
  // callers need no range check.
  static const std::string none;
  return k >= 1 && k <= static_cast<int>(list.items.size())
             ? list.items[static_cast<std::size_t>(k - 1)]
             : none;
}

// Only the first character is tested, so this knows separators after initialise has turned "-"
// into a line; before that a "-" is an ordinary entry.
bool isSeparator(const std::string& text) {
  return !text.empty() && text[0] == LIST_SEPARATOR_LINE;
}

// The next entry from `from` in steps of +1 or -1 that is not a separator, without
// wrapping; `from` itself when there is none. Home is the one after entry 0, End the
// one before entry count + 1.
int nextEntry(const PickList& list, int from, int step) {
  int count = list.engine.layout.count;
  for (int k = from + step; k >= 1 && k <= count; k += step) {
    if (!isSeparator(entry(list, k))) return k;
  }
  return from;
}

// --- layout ---

PickListLayout layoutFor(const PickList& list, int row, int column) {
  // Example with the limit at row 24: 30 items opened on row 5 give top 6 and a bottom of 35, cut
  // to 23, so 18 rows are shown and the list scrolls. With no items bottom is top - 1 and shown is
  // 0.
  PickListLayout lay;
  lay.count = pickListCount(list.items);
  lay.top = row + 1;
  lay.left = column;
  int limit =
      list.bottomRow == 0 ? LOWEST_ENTRY_LIMIT : std::min(list.bottomRow, LOWEST_ENTRY_LIMIT);
  lay.bottom = lay.top + lay.count - 1;
  // At least one entry row is kept, even when the box opens at or below the limit.
  if (lay.count > 0 && lay.bottom >= limit) lay.bottom = std::max(limit - 1, lay.top);
  lay.shown = lay.bottom - lay.top + 1;
  lay.scrolls = lay.count > lay.shown;
  // The 3 covers a blank on each side of the text and the border itself: left 20 and width 10 put
  // the text in columns 22-31 and the border in 33.
  lay.right = lay.left + std::max(list.itemWidth, 0) + 3;
  return lay;
}

// The arrows take the first and last rows, so a thumb needs a third row between them. A list that
// passes also has more than three entries, which keeps the divisor count - 1 in thumbRowFor above
// zero.
bool hasThumb(const PickListLayout& lay) {
  return lay.scrolls && lay.shown >= 3;
}

int thumbRowFor(const PickListLayout& lay, int choice) {
  // Maps entries 1 to count onto the rows between the arrows, rounding down. With 10 rows and 50
  // entries, choice 25 gives 24 * 7 / 49 = 3, row top + 4; choice 50 gives 7, row top + 8, just
  // above the down arrow.
  long travel = static_cast<long>(choice - 1) * (lay.shown - 3) / (lay.count - 1);
  return lay.top + static_cast<int>(travel) + 1;
}

// The frame round the entries; the scroll bar, when there is one, covers its right side.
Rect frameRect(const PickListLayout& lay) {
  return {lay.top - 1, lay.left, lay.bottom + 1, lay.right};
}

// The box with its shadow, as saved and restored.
Rect boxArea(const PickListLayout& lay) {
  return withShadow(frameRect(lay));
}

// Where a press is taken: the box inside its frame, and the scroll bar.
bool inBox(const PickListLayout& lay, int row, int column) {
  // Both border rows count as well, because in a scrolling list inRepeatZone takes a press there
  // as a step up or down.
  int lastColumn = lay.scrolls ? lay.right : lay.right - 1;
  return row >= lay.top - 1 && row <= lay.bottom + 1 && column > lay.left && column <= lastColumn;
}

bool onEntryRow(const PickListLayout& lay, int row, int column) {
  return row >= lay.top && row <= lay.bottom && column > lay.left && column < lay.right;
}

bool onTrack(const PickListLayout& lay, int row, int column) {
  return lay.scrolls && column == lay.right && row > lay.top && row < lay.bottom;
}

// --- drawing ---

void keepChoiceVisible(PickList& list) {
  // Scrolls no further than needed. With 10 rows and offset 5, entries 6-15 show: choice 16 makes
  // the offset 6, choice 5 makes it 4. The clamp keeps blank rows from opening up after the last
  // entry.
  PickListEngine& e = list.engine;
  if (list.choice <= e.offset) e.offset = list.choice - 1;
  if (list.choice > e.offset + e.layout.shown) e.offset = list.choice - e.layout.shown;
  e.offset = std::clamp(e.offset, 0, std::max(e.layout.count - e.layout.shown, 0));
}

void drawList(Display& display, const PickList& list) {
  const PickListLayout& lay = list.engine.layout;
  const ColourSlots& colours = display.colours;
  drawFrame(display.screen, frameRect(lay), DOUBLE_FRAME, colours.box);
  for (int row = lay.top; row <= lay.bottom; ++row) {
    int k = row - lay.top + 1 + list.engine.offset;
    putTextAt(display.screen, " ", row, lay.left + 1, colours.box);
    putTextAt(display.screen,
              fitted(entry(list, k), static_cast<std::size_t>(std::max(list.itemWidth, 0))) + ' ',
              row, lay.left + 2, colours.item);
    if (lay.scrolls) {
      char bar = row == lay.top ? UP_ARROW : row == lay.bottom ? DOWN_ARROW : TRACK;
      putTextAt(display.screen, std::string(1, bar), row, lay.right, reversedBox(colours));
    }
  }
  paintShadow(display.screen, frameRect(lay));
}

void highlight(Display& display, PickList& list) {
  PickListEngine& e = list.engine;
  const PickListLayout& lay = e.layout;
  if (lay.count == 0) return;
  int row = list.choice + lay.top - e.offset - 1;
  auto paintRow = [&](int r, std::uint8_t attr) {
    paintRect(display.screen, {r, lay.left + 1, r, lay.left + list.itemWidth + 2}, attr);
  };
  // The old row gets its item colours back only if the bar really moved; a scroll can leave the
  // bar on the same row, where the attributes are already right.
  if (e.highlightRow != 0 && e.highlightRow != row) paintRow(e.highlightRow, display.colours.item);
  paintRow(row, display.colours.highlight);
  e.highlightRow = row;
  if (hasThumb(lay)) {
    int thumb = thumbRowFor(lay, list.choice);
    // The track character goes back over the old thumb before the new one is drawn. A thumbRow of
    // 0 means none has been drawn yet, so there is nothing to cover.
    if (thumb != e.thumbRow) {
      if (e.thumbRow != 0) {
        putTextAt(display.screen, std::string(1, TRACK), e.thumbRow, lay.right,
                  reversedBox(display.colours));
      }
      putTextAt(display.screen, std::string(1, THUMB), thumb, lay.right, display.colours.box);
      e.thumbRow = thumb;
    }
  }
  display.screen.cursor.row = row;
  display.screen.cursor.column = lay.left + 2;
}

// Writes the visible entries' characters again after a scroll.
void rewriteEntries(Display& display, PickList& list) {
  keepChoiceVisible(list);
  const PickListEngine& e = list.engine;
  // The column is written from the cursor, so the cursor is borrowed for the first visible text
  // cell and put back afterwards. ATTR_KEEP leaves the highlight bar's colours for highlight to
  // move.
  Cursor cursor = display.screen.cursor;
  display.screen.cursor.row = e.layout.top;
  display.screen.cursor.column = e.layout.left + 2;
  putTextColumn(display.screen, list.items, e.offset + 1, e.layout.shown, list.itemWidth,
                ATTR_KEEP);
  display.screen.cursor = cursor;
}

// The entries come first because rewriteEntries settles the offset, from which highlight works out
// the bar's row.
void moveTo(Display& display, PickList& list, int choice) {
  list.choice = choice;
  rewriteEntries(display, list);
  highlight(display, list);
}

// --- moving ---

void stepUp(PickList& list) {
  // Only a list that fits its window wraps from the first entry to the last; a scrolling one stops
  // at its ends. With a separator as entry 1, Up on entry 2 finds nothing above and stays there.
  if (list.choice > 1) {
    list.choice = nextEntry(list, list.choice, -1);
  } else if (!list.engine.layout.scrolls) {
    list.choice = nextEntry(list, list.engine.layout.count + 1, -1);
  }
}

void stepDown(PickList& list) {
  const PickListLayout& lay = list.engine.layout;
  if (list.choice < lay.count) {
    list.choice = nextEntry(list, list.choice, +1);
  } else if (!lay.scrolls) {
    list.choice = nextEntry(list, 0, +1);
  }
}

void handleMoveKey(Display& display, PickList& list) {
  PickListEngine& e = list.engine;
  const PickListLayout& lay = e.layout;
  Key key = list.key;
  if (key == keys::Up) {
    stepUp(list);
  } else if (key == keys::Down) {
    stepDown(list);
  } else if (key == keys::PgUp) {
    if (e.offset > 0) {
      // Choice and offset move by the same amount, so the bar keeps its screen row: with 10 rows,
      // offset 4 and choice 8, PgUp gives offset 0 and choice 4.
      int offset = std::max(e.offset - lay.shown, 0);
      list.choice -= e.offset - offset;
      e.offset = offset;
    }
  } else if (key == keys::PgDn) {
    // The last page is always a full window. With 10 rows and 25 entries the offset goes 0, 10, 15
    // and then stays; the second step moves the choice by only 5. A list that fits keeps offset 0.
    int offset =
        e.offset + 2 * lay.shown < lay.count ? e.offset + lay.shown : lay.count - lay.shown;
    list.choice += offset - e.offset;
    e.offset = offset;
  } else if (key == keys::Home) {
    // The offset is reset as well as the choice, so separators heading the list come into view
    // above the first entry that can be chosen.
    e.offset = 0;
    list.choice = nextEntry(list, 0, +1);
  } else if (key == keys::End) {
    e.offset = lay.count - lay.shown;
    list.choice = nextEntry(list, lay.count + 1, -1);
  } else {
    return;
  }
  moveTo(display, list, list.choice);
}

void handleLetter(Display& display, PickList& list) {
  std::uint8_t c = list.key.ch;
  if (c < FIRST_LETTER_KEY || c > LAST_LETTER_KEY) return;
  std::uint8_t wanted = upperCase(c);
  int found = findByLetter(list.engine.layout.count, list.choice, [&](int k) {
    const std::string& text = entry(list, k);
    return !text.empty() && upperCase(static_cast<std::uint8_t>(text[0])) == wanted;
  });
  if (found != 0) moveTo(display, list, found);
}

// --- the mouse ---

bool inRepeatZone(const PickListLayout& lay, int row, int column) {
  // A list that fits has no repeat zone, so a press on its top or bottom border does nothing. In a
  // scrolling one the zone is the two arrows and whatever lies above or below the entries.
  if (!lay.scrolls) return false;
  bool onArrow = column == lay.right && (row == lay.top || row == lay.bottom);
  return onArrow || row < lay.top || row > lay.bottom;
}

// One step of a held button: the arrows first bring the highlight to the edge of
// the window and then scroll; above or below the entries it is a plain Up or Down.
void repeatStep(Display& display, PickList& list, int row, int column) {
  PickListEngine& e = list.engine;
  const PickListLayout& lay = e.layout;
  bool onArrow = column == lay.right && (row == lay.top || row == lay.bottom);
  bool up = onArrow ? row == lay.top : row < lay.top;
  // With offset 5 and 10 rows, entries 6-15 show: the up arrow takes choice 12 to 7 and the step
  // below makes it 6, the top row. The next step reaches 5 and scrolls. The down arrow mirrors
  // this through 14 to 15.
  if (onArrow && up && list.choice > e.offset + 2) list.choice = e.offset + 2;
  if (onArrow && !up && list.choice < e.offset + lay.shown - 1) {
    list.choice = e.offset + lay.shown - 1;
  }
  list.choice = std::clamp(list.choice, 1, lay.count);
  if (up) {
    stepUp(list);
  } else {
    stepDown(list);
  }
  moveTo(display, list, list.choice);
}

void repeatIfDue(Display& display, PickList& list, int row, int column) {
  PickListEngine& e = list.engine;
  std::uint32_t now = tickCount(display);
  // The unsigned difference stays right when the tick counter wraps round. stepDelay is the long
  // first wait after startPress and the short interval after each repeat.
  if (static_cast<int>(now - e.lastStepTick) < e.stepDelay) return;
  repeatStep(display, list, row, column);
  e.lastStepTick = now;
  e.stepDelay = REPEAT_INTERVAL_TICKS;
}

void pointAt(Display& display, PickList& list, int row) {
  int k = row - list.engine.layout.top + 1 + list.engine.offset;
  if (k >= 1 && k <= list.engine.layout.count && !isSeparator(entry(list, k)))
    moveTo(display, list, k);
}

void dragThumb(Display& display, PickList& list, int row) {
  PickListEngine& e = list.engine;
  const PickListLayout& lay = e.layout;
  int r = std::clamp(row, lay.top + 1, lay.bottom - 1);
  // A three-row window has a one-row track: every row of it is the first entry.
  int travel = std::max(lay.shown - 3, 1);
  // The reverse of thumbRowFor: with top 6, 10 rows and 50 entries, row 10 gives 3 * 49 / 7 + 1 =
  // 22, and entry 22 puts the thumb back on row 10. Row 14, the last of the track, gives 50.
  list.choice = std::clamp((r - lay.top - 1) * (lay.count - 1) / travel + 1, 1, lay.count);
  // The chosen entry goes on the window's top row, except near the end, where the window stays
  // full.
  e.offset = std::min(list.choice - 1, lay.count - lay.shown);
  rewriteEntries(display, list);
  highlight(display, list);
}

void startPress(Display& display, PickList& list, const MousePoll& mouse) {
  PickListEngine& e = list.engine;
  const PickListLayout& lay = e.layout;
  int lastColumn = lay.scrolls ? lay.right : lay.right - 1;
  // The pointer is kept in the box until the release. The confined flag tells closeList to lift
  // this if the list closes with the button still down.
  mouseSetRange(display, {lay.top - 1, lay.left + 1, lay.bottom + 1, lastColumn});
  e.confined = true;
  e.press.releasePending = true;
  holdTicks(display, &e);  // a held press may auto-repeat, which moves on with the ticks
  if (onTrack(lay, mouse.row, mouse.column)) {
    if (hasThumb(lay) && mouse.row == e.thumbRow) {
      e.thumbDrag = true;
      mouseSetRange(display, {lay.top + 1, lay.right, lay.bottom - 1, lay.right});
    } else {
      e.trackPress = true;
    }
  } else if (inRepeatZone(lay, mouse.row, mouse.column)) {
    // The first step comes at once; the longer delay set here separates a single click on an arrow
    // from a held one.
    repeatStep(display, list, mouse.row, mouse.column);
    e.lastStepTick = tickCount(display);
    e.stepDelay = REPEAT_DELAY_TICKS;
  } else if (onEntryRow(lay, mouse.row, mouse.column)) {
    pointAt(display, list, mouse.row);
  }
}

void holdAt(Display& display, PickList& list, const MousePoll& mouse, bool moved) {
  PickListEngine& e = list.engine;
  const PickListLayout& lay = e.layout;
  if (e.thumbDrag) {
    // Without movement the choice must stay, because a thumb row stands for several entries: with
    // 50 entries in 10 rows, choice 25 shares its row with 22, and a drag to that same row would
    // select 22.
    if (moved) dragThumb(display, list, mouse.row);
  } else if (e.trackPress) {
    // decided at the release
  } else if (inRepeatZone(lay, mouse.row, mouse.column)) {
    repeatIfDue(display, list, mouse.row, mouse.column);
  } else if (moved && onEntryRow(lay, mouse.row, mouse.column)) {
    pointAt(display, list, mouse.row);
  }
}

void releaseAt(Display& display, PickList& list, const MousePoll& mouse) {
  PickListEngine& e = list.engine;
  const PickListLayout& lay = e.layout;
  releaseTicks(display, &e);
  mouseSetRange(display, {1, 1, SCREEN_ROWS, SCREEN_COLS});
  e.confined = false;
  // The side of the thumb on which the button comes up decides the page key, and a release on the
  // thumb's own row does nothing. pollOnce acts on the key in the same poll.
  if (e.trackPress) {
    if (mouse.row > e.thumbRow) list.key = keys::PgDn;
    if (mouse.row < e.thumbRow) list.key = keys::PgUp;
  } else if (!e.thumbDrag && onEntryRow(lay, mouse.row, mouse.column)) {
    std::uint32_t now = tickCount(display);
    // Two releases on entry rows fewer than 10 ticks apart count as Enter on the first one's
    // entry, even if the pointer slipped to another row. Clearing haveClick makes a third click
    // start a new pair.
    if (e.haveClick && now - e.lastClickTick < DOUBLE_CLICK_TICKS) {
      if (!isSeparator(entry(list, e.lastClickEntry))) moveTo(display, list, e.lastClickEntry);
      list.key = keys::Enter;
      e.haveClick = false;
    } else {
      e.haveClick = true;
      e.lastClickTick = now;
      e.lastClickEntry = mouse.row - lay.top + 1 + e.offset;
    }
  }
  e.trackPress = false;
  e.thumbDrag = false;
}

// Only presses this list saw count: a button already held when it opened (the click
// that closed the view before it) and a press outside the box are let go unanswered.
void handleMouse(Display& display, PickList& list) {
  PickListEngine& e = list.engine;
  MousePoll mouse = pollMouse(display);
  list.key = withWheel(mouse, list.key);
  bool moved = pointerMoved(e.press, mouse);

  // Only the moment the right button goes down gives Esc, so holding it answers once. initialise
  // records a button already down, which therefore does not close a list that has just opened.
  if (mouse.rightDown() && !e.rightWasDown) list.key = keys::Esc;
  e.rightWasDown = mouse.rightDown();

  bool leftHeld = (mouse.buttons & LEFT_BUTTON_BIT) != 0;
  if (stillHeldFromBefore(e.press, mouse, leftHeld)) return;
  if (mouse.newPress) {
    if (inBox(e.layout, mouse.row, mouse.column)) startPress(display, list, mouse);
  } else if (e.press.releasePending && leftHeld) {
    holdAt(display, list, mouse, moved);
  }
  // Tested after the press as well, so a quick click reported with no button held is started and
  // finished in one poll.
  if (releaseTaken(e.press, leftHeld)) releaseAt(display, list, mouse);
}

// --- the actions ---

void pollOnce(Display& display, PickList& list) {
  list.key = pollKey(display);
  if (display.mousePresent) handleMouse(display, list);
  list.action = PollAction::Poll;
  // Tested before the empty-list return below, so Enter and Esc still end a list without entries.
  // The mouse has run by now, and its Esc or double-click Enter arrives here like a typed key.
  if (list.key == keys::Enter || list.key == keys::Esc) {
    list.action = PollAction::Chosen;
    display.screen.cursor.visible = true;
    return;
  }
  if (list.engine.layout.count == 0) return;
  if (list.key.isChar()) {
    handleLetter(display, list);
  } else if (list.key.isScan()) {
    handleMoveKey(display, list);
  }
}

void closeList(Display& display, PickListEngine& e) {
  releaseTicks(display, &e);
  // The saved cells are put back before the engine is reset, since the reset drops them. It also
  // clears `open`, so the next run starts afresh, while the items and the choice stay with the
  // caller.
  restoreRect(display.screen, e.savedArea, e.saved);
  if (e.confined) mouseSetRange(display, {1, 1, SCREEN_ROWS, SCREEN_COLS});
  e = PickListEngine{};
}

void initialise(Display& display, PickList& list) {
  // A list still open is closed first; otherwise its own picture would be saved as the screen
  // beneath it.
  if (list.engine.open) closeList(display, list.engine);
  PickListEngine& e = list.engine;
  for (std::string& text : list.items) {
    // At least one line character is written even for width 0, since an empty text would no longer
    // be a separator and could shorten the list. The caller's items are changed for good.
    if (text == "-")
      text =
          std::string(static_cast<std::size_t>(std::max(list.itemWidth, 1)), LIST_SEPARATOR_LINE);
  }
  e.open = true;
  e.layout = layoutFor(list, display.screen.cursor.row, display.screen.cursor.column);
  // A choice left over from a longer list falls back to entry 1. One beyond the first window is
  // opened on its bottom row: choice 14 with 10 rows gives offset 4.
  if (list.choice < 1 || list.choice > e.layout.count) list.choice = 1;
  if (list.choice > e.layout.shown) e.offset = list.choice - e.layout.shown;
  e.savedArea = boxArea(e.layout);
  e.saved = saveRect(display.screen, e.savedArea);
  drawList(display, list);
  highlight(display, list);
  MousePresses earlier = mousePresses(display, MOUSE_LEFT);  // taken, so never answered here
  e.press.heldFromBefore = (earlier.buttons & LEFT_BUTTON_BIT) != 0;
  e.rightWasDown = (earlier.buttons & RIGHT_BUTTON_BIT) != 0;
}

}  // namespace

int pickListCount(const std::vector<std::string>& items) {
  // Counts back from the end, so only trailing blanks drop off: "A", "", "B", "" gives 3.
  for (int k = static_cast<int>(items.size()); k >= 1; --k) {
    if (!items[static_cast<std::size_t>(k - 1)].empty()) return k;
  }
  return 0;
}

void runPickList(Display& display, PickList& list) {
  PollAction action = list.action;
  if (action == PollAction::Close) {
    if (list.engine.open) closeList(display, list.engine);
    return;
  }
  // Coming back with Chosen unchanged opens the list anew; a caller going on with the same list
  // sets Poll first. Every call but Close ends with one poll, so even the opening call can answer
  // Chosen.
  if (action == PollAction::Chosen || !list.engine.open) action = PollAction::Initialise;
  if (action == PollAction::Initialise) {
    initialise(display, list);
  } else if (action == PollAction::Redisplay) {
    list.choice = std::clamp(list.choice, 1, std::max(list.engine.layout.count, 1));
    if (list.engine.layout.count > 0) moveTo(display, list, list.choice);
  }
  pollOnce(display, list);
}

Rect placePickList(Display& display, PickList& list, const ListPlace& place) {
  // The items must be in place already, because the answered area depends on their count. The
  // cursor must not move before the first poll, as initialise reads the box's corner from it.
  list.itemWidth = place.itemWidth;
  list.bottomRow = place.bottomRow;
  display.screen.cursor = {place.row, place.column, false, false};
  return boxArea(layoutFor(list, place.row, place.column));
}

// `afterPoll` also runs after the poll that chose. The action must not be Close on entry:
// runPickList then returns at once without changing it, and the loop would not end.
void pollUntilChosen(Display& display, PickList& list, const std::function<void()>& afterPoll) {
  do {
    runPickList(display, list);
    if (afterPoll) afterPoll();
  } while (list.action != PollAction::Chosen);
}

void closePickList(Display& display, PickList& list) {
  // The action stays Close afterwards, so it has to be set to something else before the list can
  // open again. Closing a list that is not open does nothing.
  list.action = PollAction::Close;
  runPickList(display, list);
}

}  // namespace tallyhawk
