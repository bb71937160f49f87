// The main loop and the dispatch table from menu positions to commands.
#pragma once

#include "app/context.h"

namespace tallyhawk {

// Runs the command of a chosen menu position. Answers whether the menu must then be
// closed and drawn afresh; a position without a command does nothing.
bool runMenuCommand(Context& ctx, int column, int row);

// Runs until the system ends, which only a ProgramExit does.
[[noreturn]] void runMainLoop(Context& ctx);

}  // namespace tallyhawk
