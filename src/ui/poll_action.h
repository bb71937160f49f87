// The action protocol of the polled widgets (the menu bar and the pick list): the
// caller initialises, polls until Chosen, acts on the choice, then closes.
#pragma once

namespace tallyhawk {

enum class PollAction {
  Initialise = 1,  // save what is underneath and draw
  Redisplay = 2,   // draw again in place after the caller changed something
  Poll = 3,        // handle at most one key or mouse event
  Chosen = 4,      // Enter or Esc was pressed; the key says which
  Close = 5,       // put back what was underneath
};

}  // namespace tallyhawk
