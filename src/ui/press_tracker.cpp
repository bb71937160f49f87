/*
 * Compares a mouse poll with the PressTracker its caller keeps between polls, updating that state
 * as it answers.
 */
#include "ui/press_tracker.h"

namespace tallyhawk {

bool pointerMoved(PressTracker& press, const MousePoll& mouse) {
  bool moved = mouse.row != press.lastRow || mouse.column != press.lastColumn;
  // The cell is stored on every call, so asking twice about the same poll answers false the second
  // time.
  press.lastRow = mouse.row;
  press.lastColumn = mouse.column;
  return moved;
}

bool stillHeldFromBefore(PressTracker& press, const MousePoll& mouse, bool buttonHeld) {
  if (mouse.newPress) {
    press.heldFromBefore = false;
    return false;
  }
  if (!press.heldFromBefore) return false;
  if (!buttonHeld) press.heldFromBefore = false;
  return true;
}

bool releaseTaken(PressTracker& press, bool buttonHeld) {
  if (!press.releasePending || buttonHeld) return false;
  press.releasePending = false;
  return true;
}

}  // namespace tallyhawk
