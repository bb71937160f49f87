#include "ui/mouse_poll.h"

#include "ui/input.h"

namespace tallyhawk {

MousePoll pollMouse(Context& ctx) {
  MousePresses presses = mousePresses(ctx, MOUSE_LEFT);
  if (presses.count > 0) return {presses.row, presses.column, presses.buttons, true};
  MouseState now = mouseState(ctx);
  return {now.row, now.column, now.buttons, false};
}

bool discardEarlierPresses(Context& ctx) {
  MousePresses presses = mousePresses(ctx, MOUSE_LEFT);
  return presses.buttons != 0;
}

}  // namespace tallyhawk
