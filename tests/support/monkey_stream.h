// Random input for the headless console: from a seed, a stream of keys, mouse steps
// and pauses, weighted towards what the program answers (arrows, Enter, Esc, digits,
// typed numbers, y and n, letters, Alt+letters, clicks on the menu bar and anywhere).
// F10 is always followed by "n", so the exit question never ends a run; a click on
// "F10=Quit" or Enter on it does. The same seed always gives the same stream, and
// the same printer troubles.
#pragma once

#include <cstdint>

#include "ui/console/headless_console.h"

namespace tallyhawk::testing {

// Appends `events` events to the console's script.
void addMonkeyStream(HeadlessConsole& console, std::uint32_t seed, int events);

// A printer that now and then is off-line, out of paper or in error: that many
// answers to bytes and to job ends, after which it takes everything.
void addFlakyPrinter(HeadlessConsole& console, std::uint32_t seed, int answers);

}  // namespace tallyhawk::testing
