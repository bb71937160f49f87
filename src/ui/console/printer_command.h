// A print command: a whole print job handed to `/bin/sh -c COMMAND` on its standard
// input, as TALLYHAWK_PRINTER "|lp" asks. The command line is the user's own setting;
// the job reaches the command only through the pipe, never its arguments or
// environment. The command's output goes to /dev/null (it would land on the screen),
// it inherits no open file of the system but the pipe, and it runs with the default
// handling of every signal in a process group of its own, so that a command still
// running at the time limit is ended with everything it started.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallyhawk {

inline constexpr std::chrono::milliseconds PRINT_COMMAND_LIMIT{10'000};

// The printer status for the job: selected and not busy when the command read the
// whole job and exited with 0; I/O error when it could not be run, stopped reading
// or failed; time-out when it was still running at the limit.
std::uint8_t runPrintCommand(const std::string& command, std::string_view job,
                             std::chrono::milliseconds limit = PRINT_COMMAND_LIMIT);

}  // namespace tallyhawk
