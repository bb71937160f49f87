// A small file written whole so that it survives a kill at any moment: the new
// bytes go to a temporary file in the same folder, are synced to the disk, and the
// temporary file is renamed over the old one. Whoever reads the name afterwards
// finds the old contents or the new, never a mixture or a short file.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tallyhawk {

// The temporary file a replacement of `name` writes first.
std::string replacementName(const std::string& name);

// Throws DataFileError naming `name` when any step fails; the old file then stays.
void replaceFile(const std::string& name, std::span<const std::uint8_t> bytes);

}  // namespace tallyhawk
