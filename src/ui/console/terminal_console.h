// The console of a real terminal (80 x 25 cells of CP437 glyphs, keys, the mouse,
// the clock, the bell, a printer file and the shell escape).
#pragma once

#include <memory>

#include "ui/console/console.h"

namespace tallyhawk {

// Takes over the terminal until the console is destroyed; terminalProblem
// (terminal_check.h) has said the terminal can be used. Should curses refuse it all
// the same, says so on standard error and ends the program. A monochrome console draws in intensity
// and reverse only, as a monochrome display would, whatever colours the terminal has.
std::unique_ptr<Console> makeTerminalConsole(bool monochrome);

}  // namespace tallyhawk
