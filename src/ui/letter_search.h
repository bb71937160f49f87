// The first-letter search of the polled widgets (the menu bar and the pick list):
// entries 1 to count, searched from the one after `from` to the last and then once
// more from the first, so the entry the highlight is on comes last. What counts as
// a match (available items only, the letter in either case) is the widget's own.
#pragma once

#include <functional>

namespace tallyhawk {

// The first entry round from `from` that matches; 0 when none does. A `from` of 0
// or past the last entry starts the search at entry 1.
int findByLetter(int count, int from, const std::function<bool(int)>& matches);

}  // namespace tallyhawk
