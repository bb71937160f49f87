// "Import Data..." once IMPORT.CSV is in the season folder: the import of the file,
// then a window with what it did, or with its first faults and their lines when
// nothing was imported. After an import the file is deleted when "Delete Import File"
// is on and kept otherwise; a file with faults is always kept, to be mended.
#pragma once

#include <string>
#include <vector>

#include "session/context.h"

namespace tallyhawk {

// IMPORT.CSV is in the current folder (as anything: what cannot be read is said so).
bool importFilePresent();

void importFromMenu(Context& ctx);

// A text of any length in lines of at most `width` characters, broken at blanks where
// it can be; the lines after the first indented by two.
std::vector<std::string> wrappedLines(const std::string& text, std::size_t width);

}  // namespace tallyhawk
