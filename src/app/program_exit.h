// The one way the program ends from inside a command: exitSystem and the start-up
// checks throw a ProgramExit, which unwinds every command (closing its files) up to
// main, where the terminal is restored and the message, if any, goes to standard
// error.
#pragma once

#include <string>

namespace tallyhawk {

struct ProgramExit {
  int status = 0;
  std::string message;  // for standard error; empty for a normal exit
};

}  // namespace tallyhawk
