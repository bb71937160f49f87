/*
 * Turns mouse events into state that is queried later. Events that carry a position pass through
 * moveTo, so stored positions stay in range, while press counts and wheel notches add up until a
 * take call clears them.
 */
#include "ui/console/mouse.h"

#include <algorithm>

namespace tallyhawk {
namespace {

bool validButton(int button) {
  return button >= MOUSE_LEFT && button <= MOUSE_MIDDLE;
}

}  // namespace

void MouseTracker::moveTo(int row, int column) {
  // The pointer never leaves its range, as a driver confines it.
  now.row = std::clamp(row, range.r1, range.r2);
  now.column = std::clamp(column, range.c1, range.c2);
}

void MouseTracker::press(int button, int row, int column) {
  moveTo(row, column);
  // An unknown button still moves the pointer, but must not index the arrays.
  if (!validButton(button)) return;
  now.buttons |= 1 << button;
  ++pressCount[static_cast<std::size_t>(button)];
  lastPress[static_cast<std::size_t>(button)] = now;
}

void MouseTracker::release(int button, int row, int column) {
  moveTo(row, column);
  if (validButton(button)) now.buttons &= ~(1 << button);
}

MousePresses MouseTracker::takePresses(int button) {
  if (!validButton(button)) return {now.buttons, 0, 0, 0};
  auto b = static_cast<std::size_t>(button);
  MousePresses answer{now.buttons, pressCount[b], lastPress[b].row, lastPress[b].column};
  pressCount[b] = 0;
  return answer;
}

int MouseTracker::takeWheel() {
  int notches = wheel;
  wheel = 0;
  return notches;
}

void MouseTracker::setRange(MouseRange r) {
  range = r;
  // Pulls the pointer inside the new range at once, without waiting for a move.
  moveTo(now.row, now.column);
}

}  // namespace tallyhawk
