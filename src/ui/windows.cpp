#include "ui/windows.h"

#include <algorithm>
#include <string>

#include "ui/cells.h"

namespace tallyhawk {
namespace {

constexpr int MESSAGE_BOX_LOWEST_BOTTOM = 22;

void paintShadow(Screen& screen, Rect box) {
  paintRect(screen, {box.r1 + 1, box.c2 + 1, box.r2, box.c2 + 2}, ATTR_SHADOW);
  paintRect(screen, {box.r2 + 1, box.c1 + 2, box.r2 + 1, box.c2 + 2}, ATTR_SHADOW);
}

SavedArea saveArea(const Screen& screen, Rect rect) {
  return {rect, saveRect(screen, rect)};
}

}  // namespace

void openWindow(Display& display, Rect rect) {
  display.ui.windows.push_back(
      saveArea(display.screen, {rect.r1, rect.c1, rect.r2 + 1, rect.c2 + 2}));
  clearRect(display.screen, rect, display.colours.box);
  drawFrame(display.screen, rect, 2, display.colours.box);
  paintShadow(display.screen, rect);
}

void closeWindow(Display& display, Rect rect) {
  auto& stack = display.ui.windows;
  Rect saved{rect.r1, rect.c1, rect.r2 + 1, rect.c2 + 2};
  auto it = std::find_if(stack.rbegin(), stack.rend(),
                         [&](const SavedArea& area) { return area.rect == saved; });
  if (it == stack.rend()) return;
  restoreRect(display.screen, it->rect, it->cells);
  stack.erase(std::next(it).base());
}

void openMessageBox(Display& display, int lines, int width, std::uint8_t attr) {
  int top = display.screen.cursor.row;
  int bottom = std::min(top + lines + 1, MESSAGE_BOX_LOWEST_BOTTOM);
  display.ui.messageBoxes.push_back(saveArea(display.screen, {top, 1, bottom + 1, SCREEN_COLS}));
  int fullWidth = width + 4;
  int left = 40 - fullWidth / 2;
  auto inner = static_cast<std::size_t>(width + 2);
  std::string doubleLine(inner, '\xCD');
  putTextAt(display.screen, "\xC9" + doubleLine + "\xBB", top, left, attr);
  for (int r = top + 1; r < bottom; ++r) {
    putTextAt(display.screen, "\xBA" + std::string(inner, ' ') + "\xBA", r, left, attr);
  }
  putTextAt(display.screen, "\xC8" + doubleLine + "\xBC", bottom, left, attr);
  paintShadow(display.screen, {top, left, bottom, left + fullWidth - 1});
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
