// Keys as a terminal delivers them, turned into the system's keys. A terminal gives
// either a character (already decoded from UTF-8) or a named key: the name curses
// gives a function, cursor or keypad key ("KEY_F(1)", "KEY_UP", "kpADD"). Anything
// the system has no key for decodes to keys::None and is ignored.
#pragma once

#include <string_view>

#include "ui/console/key.h"

namespace tallyhawk {

// A typed character: Enter (10 or 13) is 13, Backspace (8 or 127) is 8; characters
// above ASCII map back to their CP437 code.
Key characterKey(char32_t c);

// The character that followed an Esc at once: Alt with a letter or digit.
Key altKey(char32_t c);

// A named key.
Key namedKey(std::string_view name);

}  // namespace tallyhawk
