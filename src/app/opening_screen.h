// The opening screen: the image stored in ZEB-OPN.DAT with the work area and the
// banner row painted in the scheme's colours. Start-up shows it, exit shows it again.
#pragma once

#include <string>

#include "session/context.h"

namespace tallyhawk {

// Skips the file's 7-byte header and copies at most the 80x25 (character,
// attribute) pairs into the screen, row by row from the top-left cell; a file that
// cannot be opened leaves the screen unchanged (false).
bool loadScreenImage(Screen& screen, const std::string& fileName);
// The opening image with the work area and banner in the scheme's colours.
void drawOpeningScreen(Context& ctx);
// Paints rows 6-23 in the work-area colour and the banner row in the bar colour.
void paintWorkAreaAndBanner(Context& ctx);

}  // namespace tallyhawk
