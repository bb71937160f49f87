// Keyboard, mouse and timer as the system's loops use them. Every read first shows
// the screen (the console sends only what changed) and keeps the on-screen clock
// going, so a loop that polls here needs nothing else to stay current.
#pragma once

#include <optional>

#include "ui/console/key.h"
#include "ui/console/mouse.h"
#include "ui/display.h"

namespace tallyhawk {

Key readKey(Display& display);      // never waits longer than a tick
bool keyPending(Display& display);  // a key is already waiting
bool altKeyDown(Display& display);
// Offers the key to F1 and F10; an emptied key means no key.
void offerGlobalKeys(Display& display, Key& key);
// readKey, then the global keys.
Key pollKey(Display& display);

// The mouse answers zeros, and ignores requests, when there is no mouse.
MouseState mouseState(Display& display);
MousePresses mousePresses(Display& display, int button);
void mouseSetRange(Display& display, Rect range);
MouseTracker mouseSaveState(Display& display);
void mouseRestoreState(Display& display, const MouseTracker& saved);

std::uint32_t tickCount(Display& display);
// Waits until the tick counter has changed n times (n <= 0: not at all).
void waitTicks(Display& display, int n);

// Waits until a key (after F1 and F10 had their say) or any mouse button; the key is
// discarded.
void waitForKeyOrClick(Display& display);

// Waits for a key (after F1 and F10 had their say); nothing when the right mouse
// button alone is held, which the views that close on it take as Esc.
std::optional<Key> waitForKeyOrRightButton(Display& display);

}  // namespace tallyhawk
