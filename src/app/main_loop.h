// The main loop: one menu bar poll per pass, the help topic kept with the
// highlighted item, F1 and F10 after every poll, and the chosen item's command run
// from the dispatch table.
#pragma once

#include "session/context.h"

namespace tallyhawk {

// Runs until the system ends, which only a ProgramExit does.
[[noreturn]] void runMainLoop(Context& ctx);

}  // namespace tallyhawk
