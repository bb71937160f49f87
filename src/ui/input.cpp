/*
 * Ties the console's keys, mouse and ticks to the Display the widgets share. A key read services
 * the clock, presents the screen, drops earlier wheel turns, then waits as long as waitLimit
 * allows. The polling loops build on that read and pass its key to the globalKeys hook, which may
 * empty it.
 */
#include "ui/input.h"

#include <algorithm>

#include "ui/clock.h"

namespace tallyhawk {
namespace {

void showScreen(Display& display) {
  serviceClock(display);
  display.console.present(display.screen);
}

}  // namespace

// A turn of the wheel counts only in the poll of the read that brought it: one
// turned while nothing listened is not kept for a list opened later.
Key readKey(Display& display) {
  showScreen(display);
  display.console.mouse().takeWheel();
  return display.console.readKey(waitLimit(display));
}

WaitLimit waitLimit(const Display& display) {
  // A tick holder outranks the running clock.
  if (!display.ui.tickHolders.empty()) return WaitLimit::NextTick;
  return display.ui.clock.running ? WaitLimit::NextSecond : WaitLimit::Input;
}

void holdTicks(Display& display, const void* holder) {
  std::vector<const void*>& holders = display.ui.tickHolders;
  if (std::find(holders.begin(), holders.end(), holder) == holders.end()) holders.push_back(holder);
}

void releaseTicks(Display& display, const void* holder) {
  std::vector<const void*>& holders = display.ui.tickHolders;
  holders.erase(std::remove(holders.begin(), holders.end(), holder), holders.end());
}

bool keyPending(Display& display) {
  showScreen(display);
  return display.console.keyPending();
}

bool altKeyDown(Display& display) {
  return display.console.altKeyDown();
}

void offerGlobalKeys(Display& display, Key& key) {
  // Calling an unset std::function would throw, so the hook is tested first.
  if (display.globalKeys && !key.empty()) display.globalKeys(key);
}

Key pollKey(Display& display) {
  Key key = readKey(display);
  offerGlobalKeys(display, key);
  return key;
}

MouseState mouseState(Display& display) {
  if (!display.mousePresent) return {};
  return display.console.mouse().state();
}

MousePresses mousePresses(Display& display, int button) {
  if (!display.mousePresent) return {};
  return display.console.mouse().takePresses(button);
}

int mouseWheel(Display& display) {
  return display.mousePresent ? display.console.mouse().takeWheel() : 0;
}

void mouseSetRange(Display& display, Rect range) {
  if (display.mousePresent)
    display.console.mouse().setRange({range.r1, range.c1, range.r2, range.c2});
}

std::uint32_t tickCount(Display& display) {
  return display.console.tickCount();
}

void waitTicks(Display& display, int n) {
  showScreen(display);
  // With n at 0 or below the loop is skipped, yet the screen is still shown.
  for (int i = 0; i < n; ++i) {
    display.console.waitForTick();
    serviceClock(display);
  }
  // The loop services the clock at each tick but leaves presenting to this call.
  display.console.present(display.screen);
}

std::optional<Key> waitForKeyOrRightButton(Display& display) {
  constexpr int RIGHT_BUTTON_ONLY = 1 << MOUSE_RIGHT;
  for (;;) {
    Key key = readKey(display);
    // Equality, not a bit test: right held together with left does not count. The check comes
    // before the hook, so a key read in the same pass is dropped unoffered.
    if (mouseState(display).buttons == RIGHT_BUTTON_ONLY) return std::nullopt;
    offerGlobalKeys(display, key);
    if (!key.empty()) return key;
  }
}

void waitForKeyOrClick(Display& display) {
  for (;;) {
    Key key = pollKey(display);
    // A key the hook emptied does not end the wait.
    if (!key.empty() || mouseState(display).buttons != 0) return;
  }
}

}  // namespace tallyhawk
