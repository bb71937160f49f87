#include "ui/console/terminal_pointer.h"

namespace tallyhawk {

void feedPointer(MouseTracker& mouse, const PointerReport& report) {
  int row = report.y + 1;
  int column = report.x + 1;
  mouse.moveTo(row, column);
  if (report.motion) return;
  for (int button = MOUSE_LEFT; button <= MOUSE_MIDDLE; ++button) {
    if ((report.pressed & (1 << button)) != 0) mouse.press(button, row, column);
  }
  for (int button = MOUSE_LEFT; button <= MOUSE_MIDDLE; ++button) {
    if ((report.released & (1 << button)) != 0) mouse.release(button, row, column);
  }
}

}  // namespace tallyhawk
