#include "ui/mouse_poll.h"

#include "ui/input.h"

namespace tallyhawk {

MousePoll pollMouse(Display& display) {
  MousePresses presses = mousePresses(display, MOUSE_LEFT);
  if (presses.count > 0) return {presses.row, presses.column, presses.buttons, true};
  MouseState now = mouseState(display);
  return {now.row, now.column, now.buttons, false};
}

bool discardEarlierPresses(Display& display) {
  MousePresses presses = mousePresses(display, MOUSE_LEFT);
  return presses.buttons != 0;
}

}  // namespace tallyhawk
