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

void openWindow(Context& ctx, Rect rect) {
  ctx.ui.windows.push_back(saveArea(ctx.screen, {rect.r1, rect.c1, rect.r2 + 1, rect.c2 + 2}));
  clearRect(ctx.screen, rect, ctx.colours.box);
  drawFrame(ctx.screen, rect, 2, ctx.colours.box);
  paintShadow(ctx.screen, rect);
}

void closeWindow(Context& ctx, Rect rect) {
  auto& stack = ctx.ui.windows;
  Rect saved{rect.r1, rect.c1, rect.r2 + 1, rect.c2 + 2};
  auto it = std::find_if(stack.rbegin(), stack.rend(),
                         [&](const SavedArea& area) { return area.rect == saved; });
  if (it == stack.rend()) return;
  restoreRect(ctx.screen, it->rect, it->cells);
  stack.erase(std::next(it).base());
}

void openMessageBox(Context& ctx, int lines, int width) {
  int top = ctx.screen.cursor.row;
  int bottom = std::min(top + lines + 1, MESSAGE_BOX_LOWEST_BOTTOM);
  ctx.ui.messageBoxes.push_back(saveArea(ctx.screen, {top, 1, bottom + 1, SCREEN_COLS}));
  int fullWidth = width + 4;
  int left = 40 - fullWidth / 2;
  auto inner = static_cast<std::size_t>(width + 2);
  std::string doubleLine(inner, '\xCD');
  putTextAt(ctx.screen, "\xC9" + doubleLine + "\xBB", top, left, ctx.colours.box);
  for (int r = top + 1; r < bottom; ++r) {
    putTextAt(ctx.screen, "\xBA" + std::string(inner, ' ') + "\xBA", r, left, ctx.colours.box);
  }
  putTextAt(ctx.screen, "\xC8" + doubleLine + "\xBC", bottom, left, ctx.colours.box);
  paintShadow(ctx.screen, {top, left, bottom, left + fullWidth - 1});
  ctx.screen.cursor.row = top + 1;
  ctx.screen.cursor.column = left + 2;
}

void closeMessageBox(Context& ctx) {
  auto& stack = ctx.ui.messageBoxes;
  if (stack.empty()) return;
  restoreRect(ctx.screen, stack.back().rect, stack.back().cells);
  stack.pop_back();
}

}  // namespace tallyhawk
