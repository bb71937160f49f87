/*
 * Feeds mouse reports to a MouseTracker through feedPointer and checks the position, held buttons,
 * press counts and wheel notches that come out. Reports count cells from zero and the tracker from
 * one. The tracker carries its state from one report to the next, so the steps of a test only make
 * sense in order. Taking presses or wheel notches also resets them.
 */
#include <gtest/gtest.h>

#include "ui/console/terminal_pointer.h"

namespace tallyhawk {
namespace {

constexpr int LEFT = 1 << MOUSE_LEFT;
constexpr int RIGHT = 1 << MOUSE_RIGHT;

TEST(TerminalPointer, PressesDragsAndReleasesReachTheTrackerInCellsFromOne) {
  struct Step {
    // A report holds the row, the column, the buttons pressed, the buttons released, a drag flag
    // and, where given, the wheel notches.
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
  // The position is that of the latest press, the click reported at 24,79, which is cell 25,80
  // counted from one.
  EXPECT_EQ(left.row, 25);
  EXPECT_EQ(left.column, 80);
  EXPECT_EQ(mouse.takePresses(MOUSE_RIGHT).count, 1);
}

TEST(TerminalPointer, OnALargerTerminalCellsCountFromThePicturesCornerAndPressesBesideItAreDropped) {
  MouseTracker mouse;
  PicturePlace place = picturePlace(40, 120);  // rows 8-32, columns 21-100 of the terminal
  // The picture starts at row 8 and column 21, so the report 7,20 is its first cell: 7 + 1 - 7 = 1
  // and 20 + 1 - 20 = 1.
  feedPointer(mouse, {7, 20, LEFT, LEFT, false}, place);
  EXPECT_EQ(mouse.state(), (MouseState{1, 1, 0}));
  EXPECT_EQ(mouse.takePresses(MOUSE_LEFT).count, 1);
  feedPointer(mouse, {3, 10, LEFT, 0, false}, place);  // above and left of the picture
  EXPECT_EQ(mouse.state().buttons, 0);
  EXPECT_EQ(mouse.takePresses(MOUSE_LEFT).count, 0);
  feedPointer(mouse, {31, 99, RIGHT, 0, false}, place);
  // The release must still count or the button would stay held; its position, 33,100 in the
  // picture's terms, is limited to 25,80.
  feedPointer(mouse, {39, 119, 0, RIGHT, false}, place);  // let go beside it
  EXPECT_EQ(mouse.state(), (MouseState{25, 80, 0}));
}

TEST(TerminalPointer, TheWheelCountsNotchesAndMovesNothing) {
  MouseTracker mouse;
  feedPointer(mouse, {4, 9, 0, 0, false, -1});
  feedPointer(mouse, {4, 9, 0, 0, false, -1});
  feedPointer(mouse, {4, 9, 0, 0, false, 1});
  EXPECT_EQ(mouse.state(), (MouseState{0, 0, 0}));
  EXPECT_EQ(mouse.takeWheel(), -1);
  EXPECT_EQ(mouse.takeWheel(), 0);
}

}  // namespace
}  // namespace tallyhawk
