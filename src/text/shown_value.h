// A value the user typed (a folder, an option, a setting), as a message shows it.
// Text passes as it is, UTF-8 letters included; every control byte, and every byte
// that is not part of a well-formed character, is written as \xNN, so nothing typed
// can move the cursor or change the terminal's modes. A long value is cut to its
// first SHOWN_VALUE_LENGTH characters and "...".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyhawk {

inline constexpr std::size_t SHOWN_VALUE_LENGTH = 200;

std::string shownValue(std::string_view value);

}  // namespace tallyhawk
