// The one-key question on row 23 of the game screen, shared by the figures, the
// bets and the match-up entry: the prompt at column 8 in the item colour, then keys
// until one of the allowed characters or Esc. Keys are upper-cased after F1 and F10
// had their say; every other key, and no key, is ignored.
#pragma once

#include <string_view>

#include "ui/console/key.h"
#include "ui/display.h"

namespace tallyhawk {

inline constexpr int PROMPT_ROW = 23;
inline constexpr int PROMPT_COLUMN = 8;

inline constexpr const char* CONFIRM_QUESTION =
    "Information Correct?  (Y/N)                          ";
inline constexpr const char* YES_NO = "YN";
inline constexpr Key YES = Key::character('Y');

// Prints a prompt at row 23, column 8 in the item colour.
void showPrompt(Display& display, std::string_view prompt);

// Returns keys::Esc or the allowed character typed ("YN", "123", "12").
Key askKey(Display& display, std::string_view prompt, std::string_view allowed);

}  // namespace tallyhawk
