// Keyboard, mouse and timer as the system's loops use them. Every read first shows
// the screen (the console sends only what changed) and keeps the on-screen clock
// going, so a loop that polls here needs nothing else to stay current.
//
// A read waits until input arrives, or until the clock's next second while the
// on-screen clock runs, or until the next tick while a poller holds ticks: one whose
// state moves on with time alone, such as the auto-repeat of a held scroll arrow.
#pragma once

#include <optional>

#include "ui/console/key.h"
#include "ui/console/mouse.h"
#include "ui/display.h"

namespace tallyhawk {

Key readKey(Display& display);      // keys::None when the wait ended without a key
bool keyPending(Display& display);  // a key is already waiting
bool altKeyDown(Display& display);
// Offers the key to F1 and F10; an emptied key means no key.
void offerGlobalKeys(Display& display, Key& key);
// readKey, then the global keys.
Key pollKey(Display& display);

// The mouse answers zeros, and ignores requests, when there is no mouse.
MouseState mouseState(Display& display);
MousePresses mousePresses(Display& display, int button);
// The wheel's notches in the last read (negative up), taken.
int mouseWheel(Display& display);
void mouseSetRange(Display& display, Rect range);

// How long the next read may wait, from the clock and the tick holders.
WaitLimit waitLimit(const Display& display);
// Ticks are needed from holdTicks until releaseTicks by the same holder; holding or
// releasing twice changes nothing.
void holdTicks(Display& display, const void* holder);
void releaseTicks(Display& display, const void* holder);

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
