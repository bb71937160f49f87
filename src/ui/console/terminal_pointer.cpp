/*
 * Shifts a report's cell into the picture's coordinates and hands the tracker the move first, then
 * presses, then releases; a wheel turn is passed on alone.
 */
#include "ui/console/terminal_pointer.h"

namespace tallyhawk {

void feedPointer(MouseTracker& mouse, const PointerReport& report, PicturePlace place) {
  if (report.wheel != 0) {
    mouse.turnWheel(report.wheel);
    return;
  }
  // With place.top at 3, terminal row 3 becomes picture row 1, and row 2 becomes 0, just outside.
  int row = report.y + 1 - place.top;
  int column = report.x + 1 - place.left;
  bool onPicture = row >= 1 && row <= place.rows && column >= 1 && column <= SCREEN_COLS;
  mouse.moveTo(row, column);
  if (report.motion) return;
  for (int button = MOUSE_LEFT; button <= MOUSE_MIDDLE; ++button) {
    if (onPicture && (report.pressed & (1 << button)) != 0) mouse.press(button, row, column);
  }
  for (int button = MOUSE_LEFT; button <= MOUSE_MIDDLE; ++button) {
    if ((report.released & (1 << button)) != 0) mouse.release(button, row, column);
  }
}

}  // namespace tallyhawk
