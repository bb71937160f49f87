// The on-screen clock: 11 cells showing the time of day ("hh:mm:ss am"), kept
// current by every input poll while it runs.
#pragma once

#include <cstdint>
#include <string>

#include "app/context.h"

namespace tallyhawk {

void clockStart(Context& ctx, int row, int column, std::uint8_t attr);
void clockStop(Context& ctx);
// Rewrites the clock when the second it shows has passed; called by the input polls.
void serviceClock(Context& ctx);
// "hh:mm:ss am" for a time of day in seconds since midnight.
std::string clockText(int secondsSinceMidnight);

}  // namespace tallyhawk
