#include "ui/windows.h"

#include <algorithm>

#include "ui/boxes.h"
#include "ui/cells.h"

namespace tallyhawk {
namespace {

constexpr int MESSAGE_BOX_LOWEST_BOTTOM = 22;
constexpr int SCREEN_CENTRE_COLUMN = SCREEN_COLS / 2;
constexpr int MESSAGE_BOX_MARGIN = 4;  // border and blank on either side of the text

SavedArea saveArea(const Screen& screen, Rect rect) {
  return {rect, saveRect(screen, rect)};
}

// Blanks inside a double frame, all in one attribute, with the shadow.
void drawBox(Screen& screen, Rect box, std::uint8_t attr) {
  clearRect(screen, box, attr);
  drawFrame(screen, box, DOUBLE_FRAME, attr);
  paintShadow(screen, box);
}

}  // namespace

void openWindow(Display& display, Rect rect) {
  display.ui.windows.push_back(saveArea(display.screen, withShadow(rect)));
  drawBox(display.screen, rect, display.colours.box);
}

void closeWindow(Display& display, Rect rect) {
  auto& stack = display.ui.windows;
  Rect saved = withShadow(rect);
  auto it = std::find_if(stack.rbegin(), stack.rend(),
                         [&](const SavedArea& area) { return area.rect == saved; });
  if (it == stack.rend()) return;
  restoreRect(display.screen, it->rect, it->cells);
  stack.erase(std::next(it).base());
}

void openMessageBox(Display& display, int lines, int width, std::uint8_t attr) {
  int top = display.screen.cursor.row;
  int bottom = std::min(top + lines + 1, MESSAGE_BOX_LOWEST_BOTTOM);
  // Whole rows are saved: the box is centred, whatever the caller put beside it.
  display.ui.messageBoxes.push_back(saveArea(display.screen, {top, 1, bottom + 1, SCREEN_COLS}));
  int fullWidth = width + MESSAGE_BOX_MARGIN;
  int left = SCREEN_CENTRE_COLUMN - fullWidth / 2;
  drawBox(display.screen, {top, left, bottom, left + fullWidth - 1}, attr);
  display.screen.cursor.row = top + 1;
  display.screen.cursor.column = left + 2;
}

void closeMessageBox(Display& display) {
  auto& stack = display.ui.messageBoxes;
  if (stack.empty()) return;
  restoreRect(display.screen, stack.back().rect, stack.back().cells);
  stack.pop_back();
}

}  // namespace tallyhawk
