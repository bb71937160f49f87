// Keyboard, mouse and timer as the system's loops use them. Every read first shows
// the screen (the console sends only what changed) and keeps the on-screen clock
// going, so a loop that polls here needs nothing else to stay current.
#pragma once

#include <optional>

#include "app/context.h"
#include "ui/console/key.h"
#include "ui/console/mouse.h"

namespace tallyhawk {

Key readKey(Context& ctx);      // never waits longer than a tick
bool keyPending(Context& ctx);  // a key is already waiting
bool altKeyDown(Context& ctx);
// Offers the key to F1 and F10; an emptied key means no key.
void offerGlobalKeys(Context& ctx, Key& key);
// readKey, then the global keys.
Key pollKey(Context& ctx);

// The mouse answers zeros, and ignores requests, when there is no mouse.
MouseState mouseState(Context& ctx);
MousePresses mousePresses(Context& ctx, int button);
void mouseSetRange(Context& ctx, Rect range);
MouseTracker mouseSaveState(Context& ctx);
void mouseRestoreState(Context& ctx, const MouseTracker& saved);
void mouseShow(Context& ctx);
void mouseHide(Context& ctx);

std::uint32_t tickCount(Context& ctx);
// Waits until the tick counter has changed n times (n <= 0: not at all).
void waitTicks(Context& ctx, int n);

// Waits until a key (after F1 and F10 had their say) or any mouse button; the key is
// discarded.
void waitForKeyOrClick(Context& ctx);

// Waits for a key (after F1 and F10 had their say); nothing when the right mouse
// button alone is held, which the views that close on it take as Esc.
std::optional<Key> waitForKeyOrRightButton(Context& ctx);

}  // namespace tallyhawk
