// Mouse reports of a terminal, fed into the MouseTracker. The terminal reports in
// cells from 0 at the top-left; the tracker counts from 1. A report while a button is
// held and the pointer moves (a drag) only moves the pointer: the button was counted
// when it went down.
#pragma once

#include "ui/console/mouse.h"

namespace tallyhawk {

struct PointerReport {
  int y = 0;         // terminal row, from 0
  int x = 0;         // terminal column, from 0
  int pressed = 0;   // buttons that went down, as MouseState bits
  int released = 0;  // buttons that came up
  bool motion = false;
};

void feedPointer(MouseTracker& mouse, const PointerReport& report);

}  // namespace tallyhawk
