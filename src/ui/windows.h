// Framed windows with a shadow, and centred message boxes. Each open saves the
// cells it covers on its own stack entry, so a box opened over another (help over
// a message, the exit question over help) puts back exactly what it covered, and
// the one beneath still closes properly afterwards.
#pragma once

#include <cstdint>

#include "ui/display.h"

namespace tallyhawk {

// A double frame in the box colour over the rectangle, cleared inside, with the
// shadow (attribute 8) one row below and two columns to the right.
void openWindow(Display& display, Rect rect);
// Puts back what the latest window over this rectangle covered.
void closeWindow(Display& display, Rect rect);

// A box in `attr` of `lines` text rows and `width` columns, centred across the screen, whose
// top row is the cursor's row (its bottom at most row 22). The cursor is left on
// the first text cell.
void openMessageBox(Display& display, int lines, int width, std::uint8_t attr);
// Puts back what the latest box covered; nothing when none is open.
void closeMessageBox(Display& display);

}  // namespace tallyhawk
