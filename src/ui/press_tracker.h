// The bookkeeping of a left-button press that the polled widgets (the menu bar and
// the pick list) share: the cell of the last poll, to tell a move from a stay; a
// button already held when the widget opened (the click that closed the view
// before it), which counts for nothing until it is let go or a new press comes;
// and a press the widget took whose release is still to come. What counts as
// "held" is the widget's own: the menu bar watches every button, the list the left.
#pragma once

#include "ui/mouse_poll.h"

namespace tallyhawk {

struct PressTracker {
  int lastRow = 0;
  int lastColumn = 0;
  bool heldFromBefore = false;
  bool releasePending = false;
};

// Notes the polled cell; answers whether the pointer moved since the last poll.
bool pointerMoved(PressTracker& press, const MousePoll& mouse);
// Answers whether this poll still belongs to a button held from before the widget
// opened, and so is to be let pass unanswered; that ends with a new press, or once
// the button is let go (the poll of the release is the last one let pass).
bool stillHeldFromBefore(PressTracker& press, const MousePoll& mouse, bool buttonHeld);
// Answers, once, whether the press the widget took has now been let go.
bool releaseTaken(PressTracker& press, bool buttonHeld);

}  // namespace tallyhawk
