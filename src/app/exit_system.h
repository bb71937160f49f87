// Ending the system: after a confirmation for F10, at once for "F10=Quit". The end
// is the only moment the settings are written.
#pragma once

#include "session/context.h"

namespace tallyhawk {

// Asks "Exit Program? (Y/N)"; returns only when the answer is no.
void confirmExit(Context& ctx);
// Redraws the opening image, writes the settings and ends the program (never returns).
[[noreturn]] void exitSystem(Context& ctx);

}  // namespace tallyhawk
