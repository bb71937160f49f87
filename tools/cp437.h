// Text written in UTF-8 in the sources, turned into the CP437 bytes the screen
// shows: ASCII stays as it is, the upper half maps through the code page's table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tallyhawk::sample {

// The code points of a UTF-8 text; nothing when it is not valid UTF-8.
std::optional<std::vector<char32_t>> decodeUtf8(const std::string& text);
// The CP437 byte showing this code point; nothing when the code page lacks it.
std::optional<std::uint8_t> cp437Byte(char32_t codePoint);

}  // namespace tallyhawk::sample
