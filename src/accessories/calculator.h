// Misc > "Calculator": an adding machine with a paper tape in a small window. Each
// number is typed into the entry field and ended with an operator; operators apply
// strictly left to right, and every number and running result gets its own line.
#pragma once

#include "session/context.h"

namespace tallyhawk {

// Returns when the user leaves with Esc or the right mouse button, or with any key
// already waiting when a calculation ends; the screen comes back as it was. The
// keypad types digits and operators whenever the keyboard's NumLock is on: the
// terminal keeps it in its numeric mode throughout.
void runCalculator(Context& ctx);

}  // namespace tallyhawk
