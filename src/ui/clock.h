// The on-screen clock: 11 cells showing the time of day ("hh:mm:ss am"), kept
// current by every input poll while it runs; while it runs, a wait for input ends at
// the console's next second, so the clock steps on time with nothing typed.
#pragma once

#include <cstdint>
#include <string>

#include "ui/display.h"

namespace tallyhawk {

void clockStart(Display& display, int row, int column, std::uint8_t attr);
void clockStop(Display& display);
// Rewrites the clock when the second it shows has passed; called by the input polls.
void serviceClock(Display& display);
// "hh:mm:ss am" for a time of day in seconds since midnight.
std::string clockText(int secondsSinceMidnight);

}  // namespace tallyhawk
