// A small file written whole so that it survives a kill at any moment: the new
// bytes go to a temporary file in the same folder, are synced to the disk, and the
// temporary file is renamed over the old one. Whoever reads the name afterwards
// finds the old contents or the new, never a mixture or a short file.
//
// The temporary file's name is made unique when it is created (mkostemp: created
// exclusively, never through a link), so nothing another user placed in the folder
// can receive the bytes or become the new file. It takes the old file's mode and,
// where the system allows it, its owner and group; with no old file, mode 0666 less
// the umask.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tallyhawk {

// The pattern of the temporary file's name for a replacement of `name`: its last
// six characters become a unique ending.
std::string replacementName(const std::string& name);

// Throws DataFileError naming `name` when any step fails; the old file then stays.
void replaceFile(const std::string& name, std::span<const std::uint8_t> bytes);

}  // namespace tallyhawk
