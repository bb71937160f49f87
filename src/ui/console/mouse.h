// The mouse as a DOS mouse driver reports it, in cells: position, buttons held,
// presses counted per button since the last query, a confining range, and the
// wheel's notches.
// Both consoles feed their events into a MouseTracker, which answers the queries.
#pragma once

#include <array>

namespace tallyhawk {

inline constexpr int MOUSE_LEFT = 0;  // button numbers; button b is bit b of `buttons`
inline constexpr int MOUSE_RIGHT = 1;
inline constexpr int MOUSE_MIDDLE = 2;

struct MouseState {
  int row = 0;
  int column = 0;
  int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
  friend bool operator==(const MouseState&, const MouseState&) = default;
};

struct MousePresses {
  int buttons = 0;  // held now
  int count = 0;    // presses of the asked button since the last query
  int row = 0;      // where the last of them happened
  int column = 0;
};

struct MouseRange {
  int r1 = 1, c1 = 1, r2 = 25, c2 = 80;
};

// The driver's whole state, as saved and restored around a swallowed click.
struct MouseTracker {
  MouseState now;
  std::array<int, 3> pressCount{};
  std::array<MouseState, 3> lastPress{};
  MouseRange range;
  int wheel = 0;  // notches turned since the last take: negative up, positive down

  void moveTo(int row, int column);
  void press(int button, int row, int column);
  void release(int button, int row, int column);
  MouseState state() const { return now; }
  MousePresses takePresses(int button);  // answers and clears the count
  void setRange(MouseRange r);
  void turnWheel(int notches) { wheel += notches; }
  int takeWheel();  // answers and clears the notches
};

}  // namespace tallyhawk
