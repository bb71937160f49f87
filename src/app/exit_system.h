// Ending the system: after a confirmation for F10, at once for "F10=Quit". The end
// is the only moment the settings are written.
#pragma once

#include "session/context.h"

namespace tallyhawk {

// Asks "Exit Program? (Y/N)"; returns only when the answer is no.
void confirmExit(Context& ctx);
// Redraws the opening image, writes the settings and ends the program (never returns).
[[noreturn]] void exitSystem(Context& ctx);
// Redraws the opening image with the work area and banner in the scheme's colours.
void drawOpeningScreen(Context& ctx);
// Paints rows 6-23 in the work-area colour and the banner row in the bar colour.
void paintWorkAreaAndBanner(Context& ctx);

}  // namespace tallyhawk
