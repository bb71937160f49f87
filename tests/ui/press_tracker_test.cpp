/*
 * Checks how one tracker, fed successive mouse polls, tells a moved pointer, a button already down
 * from earlier and a finished press apart. Answers depend on what earlier calls left in the
 * tracker, so the order of the calls within a test matters.
 */
#include "ui/press_tracker.h"

#include <gtest/gtest.h>

namespace tallyhawk {
namespace {

MousePoll at(int row, int column, int buttons = 0, bool newPress = false) {
  return {row, column, buttons, newPress};
}

TEST(PressTracker, APointerMovesWhenItsCellChanges) {
  PressTracker press;
  // A fresh tracker counts its first poll as a move, whatever the cell.
  EXPECT_TRUE(pointerMoved(press, at(3, 4)));
  EXPECT_FALSE(pointerMoved(press, at(3, 4, LEFT_BUTTON_BIT)));
  EXPECT_TRUE(pointerMoved(press, at(3, 5)));
}

TEST(PressTracker, AButtonHeldFromBeforeIsLetPassUpToAndWithItsRelease) {
  PressTracker press;
  press.heldFromBefore = true;
  EXPECT_TRUE(stillHeldFromBefore(press, at(5, 5, LEFT_BUTTON_BIT), true));
  EXPECT_TRUE(stillHeldFromBefore(press, at(5, 6), false)) << "the release itself";
  EXPECT_FALSE(press.heldFromBefore);
  EXPECT_FALSE(stillHeldFromBefore(press, at(5, 6), false));
}

TEST(PressTracker, ANewPressEndsAButtonHeldFromBefore) {
  PressTracker press;
  press.heldFromBefore = true;
  // The new press wins although the button is down, so it is not swallowed as part of the old
  // hold.
  EXPECT_FALSE(stillHeldFromBefore(press, at(5, 5, LEFT_BUTTON_BIT, true), true));
  EXPECT_FALSE(press.heldFromBefore);
}

TEST(PressTracker, AReleaseIsTakenOnceAndOnlyForAPressTaken) {
  PressTracker press;
  EXPECT_FALSE(releaseTaken(press, false)) << "no press taken";
  press.releasePending = true;
  // Asking while the button is down must leave the release pending, or the next call would find
  // nothing to take.
  EXPECT_FALSE(releaseTaken(press, true)) << "still held";
  EXPECT_TRUE(releaseTaken(press, false));
  EXPECT_FALSE(releaseTaken(press, false));
}

}  // namespace
}  // namespace tallyhawk
