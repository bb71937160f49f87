/*
 * Merges the display's wheel, left-press and pointer queries into one MousePoll, a recorded press
 * taking precedence over the pointer's present place, and lets a wheel notch stand in when no key
 * came.
 */
#include "ui/mouse_poll.h"

#include "ui/input.h"

namespace tallyhawk {

MousePoll pollMouse(Display& display) {
  int wheel = mouseWheel(display);
  MousePresses presses = mousePresses(display, MOUSE_LEFT);
  if (presses.count > 0) return {presses.row, presses.column, presses.buttons, true, wheel};
  MouseState now = mouseState(display);
  return {now.row, now.column, now.buttons, false, wheel};
}

Key withWheel(const MousePoll& mouse, Key key) {
  if (!key.empty() || mouse.wheel == 0) return key;
  return mouse.wheel < 0 ? keys::Up : keys::Down;
}

bool discardEarlierPresses(Display& display) {
  MousePresses presses = mousePresses(display, MOUSE_LEFT);
  return presses.buttons != 0;
}

}  // namespace tallyhawk
