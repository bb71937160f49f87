// A whole-screen image stored in a file: a header, then (character, attribute)
// pairs row by row from the top-left cell.
#pragma once

#include <string>

#include "ui/console/screen.h"

namespace tallyhawk {

// Skips the file's first 7 bytes and copies at most the 80x25 cells into the screen;
// a file that cannot be opened leaves the screen unchanged (false).
bool loadScreenImage(Screen& screen, const std::string& fileName);

}  // namespace tallyhawk
