// Start-up: the checks that the system can run, the run state every command needs,
// the opening screen, and then the main loop.
#pragma once

#include <optional>
#include <string>

#include "session/context.h"

namespace tallyhawk {

struct CommandLine {
  bool monochromeDisplay = false;  // "/B"
  bool monochromeScheme = false;   // "/M"
};
// The switches anywhere in the text, in any case.
CommandLine parseCommandLine(const std::string& text);

// The message that stops start-up, if any: the first missing start-up file, else a
// drive that cannot be written, else a date before 16 February 1994.
std::optional<std::string> startupProblem(Context& ctx);

// Everything up to the main loop: checks (a problem ends the program with a
// ProgramExit of status 1), run state, opening screen and the wait for a key.
void startUp(Context& ctx, const CommandLine& commandLine);

// Starts up and runs the main loop until the system ends (by a ProgramExit).
void runTallyhawk(Context& ctx, const CommandLine& commandLine);

}  // namespace tallyhawk
