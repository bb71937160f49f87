// A text from outside (a setting, a terminal name) as a message may show it: bytes
// that are not printable ASCII become \xNN, so they cannot drive the terminal.
#pragma once

#include <string>
#include <string_view>

namespace tallyhawk {

std::string printableText(std::string_view text);

}  // namespace tallyhawk
