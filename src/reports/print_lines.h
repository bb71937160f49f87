// The one printer output: a report's lines sent to printer 1 a character at a time,
// each checked by the printer's status. A character the printer does not take is
// tried once more; then the user is warned (two tones and a blinking message) and
// either has printing go on from that character (any key) or gives the report up
// (Esc or the right mouse button). Nothing is ever sent twice or left out.
//
// Messages are written at the cursor, which the caller has placed in its printing
// window, each over the one before.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "session/context.h"

namespace tallyhawk {

inline constexpr int PRINTER_HELP_TOPIC = 210;

// Sends the characters in order, two attempts each; answers how many were taken
// before one was refused twice (text.size(): all of them).
std::size_t sendText(Console& console, std::string_view text);

// Prints lines 1 to count as one job: each line ended by CR LF, an empty line before
// line 3, and a form feed after the last when the page is full (reportsPerPage
// reports since the last one). Returns once the completion message has been
// acknowledged, or at once when the user gave the report up; the printer's busy
// time-out is back at its value either way. A report given up is not counted, so the
// next one still ends its page.
void printLines(Context& ctx, const std::vector<std::string>& lines, int count, int reportsPerPage);

}  // namespace tallyhawk
