#include <gtest/gtest.h>

#include "ui/console/terminal_pointer.h"

namespace tallyhawk {
namespace {

constexpr int LEFT = 1 << MOUSE_LEFT;
constexpr int RIGHT = 1 << MOUSE_RIGHT;

TEST(TerminalPointer, PressesDragsAndReleasesReachTheTrackerInCellsFromOne) {
  struct Step {
    PointerReport report;
    MouseState expected;
  };
  MouseTracker mouse;
  for (Step s : {
           Step{{4, 9, LEFT, 0, false}, {5, 10, LEFT}},
           Step{{5, 11, LEFT, 0, true}, {6, 12, LEFT}},  // a drag reports the held button
           Step{{6, 13, LEFT, 0, true}, {7, 14, LEFT}},
           Step{{2, 2, RIGHT, 0, false}, {3, 3, LEFT | RIGHT}},
           Step{{7, 14, 0, LEFT, false}, {8, 15, RIGHT}}, Step{{0, 0, 0, RIGHT, false}, {1, 1, 0}},
           Step{{24, 79, LEFT, LEFT, false}, {25, 80, 0}},  // a click: down and up at once
       }) {
    feedPointer(mouse, s.report);
    EXPECT_EQ(mouse.state(), s.expected) << "at " << s.report.y << "," << s.report.x;
  }
  MousePresses left = mouse.takePresses(MOUSE_LEFT);
  EXPECT_EQ(left.count, 2) << "the drags are no presses";
  EXPECT_EQ(left.row, 25);
  EXPECT_EQ(left.column, 80);
  EXPECT_EQ(mouse.takePresses(MOUSE_RIGHT).count, 1);
}

}  // namespace
}  // namespace tallyhawk
