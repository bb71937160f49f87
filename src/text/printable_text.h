// A text from outside (a setting, a terminal name, an option or a folder the user
// typed) as a message may show it. Text passes as it is, UTF-8 letters included;
// every control byte, and every byte that is not part of a well-formed character, is
// written as \xNN, so nothing typed can move the cursor or change the terminal's
// modes. A long text is cut to its first MOST_SHOWN_CHARACTERS characters and "...".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyhawk {

inline constexpr std::size_t MOST_SHOWN_CHARACTERS = 200;

std::string printableText(std::string_view text);

}  // namespace tallyhawk
