/*
 * Shows a prompt, then polls in a loop until an accepted key ends it.
 */
#include "ui/ask_key.h"

#include "text/text_case.h"
#include "ui/cells.h"
#include "ui/input.h"

namespace tallyhawk {

void showPrompt(Display& display, std::string_view prompt) {
  putTextAt(display.screen, prompt, PROMPT_ROW, PROMPT_COLUMN, display.colours.item);
}

Key askKey(Display& display, std::string_view prompt, std::string_view allowed) {
  showPrompt(display, prompt);
  for (;;) {
    Key key = pollKey(display);
    if (key == keys::Esc) return key;
    if (!key.isChar()) continue;
    // Upper-cased before the lookup, so "y" matches "YN" and returns as 'Y'; a lower-case letter
    // in `allowed` could never match.
    Key upper = Key::character(upperCase(key.ch));
    if (allowed.find(static_cast<char>(upper.ch)) != std::string_view::npos) return upper;
  }
}

}  // namespace tallyhawk
