// What the screen layer works on: the console, the screen record it shows, the
// areas saved by open windows and boxes, the clock, the colour slots, whether a
// mouse is there, and the hook that offers every key read to F1 and F10. Widgets,
// windows, the clock, sound, input and the number field take this and nothing of
// the run state above it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/colour_scheme.h"
#include "ui/console/console.h"
#include "ui/console/key.h"
#include "ui/console/screen.h"

namespace tallyhawk {

// A screen area saved by an open window or message box, put back by its close.
struct SavedArea {
  Rect rect;
  std::vector<Cell> cells;
};

struct ClockState {
  bool running = false;
  int row = 0;
  int column = 0;
  std::uint8_t attr = 0;
  int shownSecond = -1;  // the time of day last written
};

// What the screen services keep between calls.
struct ScreenState {
  std::vector<SavedArea> windows;
  std::vector<SavedArea> messageBoxes;
  ClockState clock;
  std::vector<const void*> tickHolders;  // pollers that need every tick (see holdTicks)
};

// Offered every key read; it may act on the key and empty it.
using GlobalKeyHook = std::function<void(Key&)>;

struct Display {
  explicit Display(Console& c) : console(c) {}
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  Console& console;
  Screen screen;
  ScreenState ui;
  ColourSlots colours;
  bool mousePresent = false;
  GlobalKeyHook globalKeys;  // F1 and F10, wherever a key is awaited
};

}  // namespace tallyhawk
