// Context help: a box of twelve lines of the current topic's text, paged with the
// arrows, PgUp, PgDn, Home and End; any other key closes it.
#pragma once

#include <string>
#include <vector>

#include "session/context.h"

namespace tallyhawk {

inline constexpr int HELP_MAX_LINES = 85;

// The lines of a topic, from its index entry to the line before the first "|"
// line, at most 85; a missing text file gives a one-line message, and so does a
// topic that is not in the index or whose offset lies outside ZEB.TXT.
std::vector<std::string> loadHelpTopic(const Context& ctx, int topic);

// Shows the page for ctx.helpTopic and returns when the user leaves it.
void showHelp(Context& ctx);

}  // namespace tallyhawk
