#include "ui/input.h"

#include "ui/clock.h"

namespace tallyhawk {
namespace {

void showScreen(Context& ctx) {
  serviceClock(ctx);
  ctx.console.present(ctx.screen);
}

}  // namespace

Key readKey(Context& ctx) {
  showScreen(ctx);
  return ctx.console.readKey();
}

bool keyPending(Context& ctx) {
  showScreen(ctx);
  return ctx.console.keyPending();
}

bool altKeyDown(Context& ctx) {
  return ctx.console.altKeyDown();
}

void offerGlobalKeys(Context& ctx, Key& key) {
  if (ctx.globalKeys && !key.empty()) ctx.globalKeys(ctx, key);
}

Key pollKey(Context& ctx) {
  Key key = readKey(ctx);
  offerGlobalKeys(ctx, key);
  return key;
}

MouseState mouseState(Context& ctx) {
  if (!ctx.mousePresent) return {};
  return ctx.console.mouse().state();
}

MousePresses mousePresses(Context& ctx, int button) {
  if (!ctx.mousePresent) return {};
  return ctx.console.mouse().takePresses(button);
}

void mouseSetRange(Context& ctx, Rect range) {
  if (ctx.mousePresent) ctx.console.mouse().setRange({range.r1, range.c1, range.r2, range.c2});
}

MouseTracker mouseSaveState(Context& ctx) {
  return ctx.mousePresent ? ctx.console.mouse() : MouseTracker{};
}

void mouseRestoreState(Context& ctx, const MouseTracker& saved) {
  if (ctx.mousePresent) ctx.console.mouse() = saved;
}

// A terminal draws its own pointer; the count keeps hides and shows paired.
void mouseShow(Context& ctx) {
  --ctx.ui.mouseHides;
}
void mouseHide(Context& ctx) {
  ++ctx.ui.mouseHides;
}

std::uint32_t tickCount(Context& ctx) {
  return ctx.console.tickCount();
}

void waitTicks(Context& ctx, int n) {
  showScreen(ctx);
  for (int i = 0; i < n; ++i) {
    ctx.console.waitForTick();
    serviceClock(ctx);
  }
  ctx.console.present(ctx.screen);
}

std::optional<Key> waitForKeyOrRightButton(Context& ctx) {
  constexpr int RIGHT_BUTTON_ONLY = 1 << MOUSE_RIGHT;
  for (;;) {
    Key key = readKey(ctx);
    if (mouseState(ctx).buttons == RIGHT_BUTTON_ONLY) return std::nullopt;
    offerGlobalKeys(ctx, key);
    if (!key.empty()) return key;
  }
}

void waitForKeyOrClick(Context& ctx) {
  for (;;) {
    Key key = pollKey(ctx);
    if (!key.empty() || mouseState(ctx).buttons != 0) return;
  }
}

}  // namespace tallyhawk
