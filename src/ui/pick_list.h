// The vertical pick list: entries in a double-framed box with a shadow, a highlight
// bar moved by keys or the mouse, and, when there are more entries than rows, a
// scroll bar in the right border. It is polled like the menu bar: the caller calls
// it until the action is Chosen, acts on the key and `choice`, then calls it once
// with Close. A caller that does not accept a choice sets the action back to Poll.
//
// The box's top border is on the cursor's row and its left border in the cursor's
// column at Initialise; entries are numbered from 1 and entry k is items[k - 1].
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/display.h"
#include "ui/poll_action.h"
#include "ui/press_tracker.h"

namespace tallyhawk {

inline constexpr char LIST_SEPARATOR_LINE = '\xC4';  // "-" entries become a line of these

// Where the list is, fixed at Initialise and used for drawing and mouse hits alike.
struct PickListLayout {
  int count = 0;   // the index of the last non-empty entry
  int top = 0;     // first entry row
  int bottom = 0;  // last entry row
  int shown = 0;   // rows of entries
  int left = 0;    // left border column
  int right = 0;   // right border column, the scroll bar when there is one
  bool scrolls = false;
};

// What the engine keeps between calls; the caller leaves it alone.
struct PickListEngine {
  bool open = false;
  PickListLayout layout;
  int offset = 0;  // entries scrolled off the top
  Rect savedArea;
  std::vector<Cell> saved;
  int highlightRow = 0;  // 0: none drawn
  int thumbRow = 0;
  bool confined = false;
  PressTracker press;       // the last cell, a button held from before, a press in the box
  bool trackPress = false;  // the press is on the scroll bar's track, beside the thumb
  bool thumbDrag = false;   // ... on the thumb
  bool rightWasDown = false;
  bool haveClick = false;
  std::uint32_t lastClickTick = 0;
  int lastClickEntry = 0;
  std::uint32_t lastStepTick = 0;
  int stepDelay = 0;  // ticks to the next repeat step
};

struct PickList {
  std::vector<std::string> items{};
  int choice = 1;
  int itemWidth = 0;
  int bottomRow = 0;  // entries use rows up to bottomRow - 1; 0: up to row 23
  Key key{};
  PollAction action = PollAction::Initialise;
  PickListEngine engine{};
};

void runPickList(Display& display, PickList& list);

// Where a list opens: its top border on `row` and its left border in `column`, its
// entries `itemWidth` wide on the rows above `bottomRow` (0: above row 24).
struct ListPlace {
  int row = 0;
  int column = 0;
  int itemWidth = 0;
  int bottomRow = 0;
};

// The place with its items as wide as the widest of `items`, never narrower than
// the place gives them.
ListPlace widenedFor(ListPlace place, const std::vector<std::string>& items);

// Readies the list to open at the place when it is next polled: its width and
// bottom row set, the cursor there and hidden. Answers the area the open list covers
// with its shadow, which it saves and puts back.
Rect placePickList(Display& display, PickList& list, const ListPlace& place);

// Polls the list until Enter or Esc chooses; `afterPoll`, when given, runs after
// every poll (to follow the highlight).
void pollUntilChosen(Display& display, PickList& list, const std::function<void()>& afterPoll = {});
// Closes the list: the screen under it comes back.
void closePickList(Display& display, PickList& list);

// The index of the last non-empty entry, 0 when there is none: the list's length.
// Empty entries before it are part of the list and shown as blank rows.
int pickListCount(const std::vector<std::string>& items);

}  // namespace tallyhawk
