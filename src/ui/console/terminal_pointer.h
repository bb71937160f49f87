// Mouse reports of a terminal, fed into the MouseTracker. The terminal reports in
// cells from 0 at its top-left; the tracker counts from 1 at the picture's, wherever
// the picture sits on the terminal. A report while a button is held and the pointer
// moves (a drag) only moves the pointer: the button was counted when it went down. A
// press beside the picture is aimed at nothing and is dropped; a release or a move
// there still counts, at the nearest cell of the picture. A turn of the wheel is
// counted in notches.
#pragma once

#include "ui/console/mouse.h"
#include "ui/console/picture_place.h"

namespace tallyhawk {

struct PointerReport {
  int y = 0;         // terminal row, from 0
  int x = 0;         // terminal column, from 0
  int pressed = 0;   // buttons that went down, as MouseState bits
  int released = 0;  // buttons that came up
  bool motion = false;
  int wheel = 0;  // notches the wheel turned: -1 up (away from the user), +1 down
};

void feedPointer(MouseTracker& mouse, const PointerReport& report, PicturePlace place = {});

}  // namespace tallyhawk
