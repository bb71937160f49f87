// One poll's view of the mouse for the polled widgets: the left button's presses
// since the last poll (where the last happened) or, when there were none, where the
// pointer is now, with the buttons held. A press and its release that both arrive
// between two polls still count as a press, so a quick click on a terminal is not
// lost. Each poll reads one event, so it sees at most one notch of the wheel.
#pragma once

#include "ui/display.h"

namespace tallyhawk {

inline constexpr int LEFT_BUTTON_BIT = 1 << MOUSE_LEFT;
inline constexpr int RIGHT_BUTTON_BIT = 1 << MOUSE_RIGHT;

struct MousePoll {
  int row = 0;
  int column = 0;
  int buttons = 0;         // held now
  bool newPress = false;   // the left button was pressed since the last poll
  int wheel = 0;           // notches the wheel turned in this poll's read, negative up
  bool leftDown() const {  // the left button alone, or a press already let go
    return buttons == LEFT_BUTTON_BIT || (newPress && buttons == 0);
  }
  bool rightDown() const { return (buttons & RIGHT_BUTTON_BIT) != 0; }
  bool released() const { return buttons == 0; }
};

MousePoll pollMouse(Display& display);

// The wheel moves a highlight as Up and Down do, a notch an item: the key of this
// poll's turn, or `key` itself when a key came or the wheel did not turn.
Key withWheel(const MousePoll& mouse, Key key);

// Forgets left presses made before a widget opened, so the click that closed the
// previous view is not taken again; answers whether a button is still held.
bool discardEarlierPresses(Display& display);

}  // namespace tallyhawk
