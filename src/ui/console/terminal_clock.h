// The console's clock: the time of day at start (the machine's, or TALLYHAWK_TIME)
// carried on by a monotonic clock, so a changed system time never makes it jump.
// Ticks count 18.2 a second from midnight of the day it started and go on counting
// past the next midnight, so the difference of two readings stays right.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "ui/console/console.h"

namespace tallyhawk {

using Nanoseconds = std::chrono::nanoseconds;

// "YYYY-MM-DD" naming a real date; nothing for any other text.
std::optional<CalendarDate> parseDateSetting(const char* text);
// "HH:MM:SS" on a 24-hour clock, as seconds since midnight; nothing for any other text.
std::optional<int> parseTimeSetting(const char* text);

// The tick count at a time of day (which may run past 24 hours).
std::uint32_t ticksAt(Nanoseconds sinceMidnight);
// How long after `sinceMidnight` the tick count next changes.
Nanoseconds untilNextTick(Nanoseconds sinceMidnight);
// How long after `sinceMidnight` the time of day reaches its next whole second.
Nanoseconds untilNextSecond(Nanoseconds sinceMidnight);

class TerminalClock {
 public:
  TerminalClock();  // reads TALLYHAWK_DATE and TALLYHAWK_TIME

  std::uint32_t ticks() const { return ticksAt(now()); }
  Nanoseconds untilNextTick() const { return tallyhawk::untilNextTick(now()); }
  Nanoseconds untilNextSecond() const { return tallyhawk::untilNextSecond(now()); }
  int secondsSinceMidnight() const;
  CalendarDate today() const;

 private:
  Nanoseconds now() const;  // since midnight of the start day

  Nanoseconds startOfDay_{};
  std::chrono::steady_clock::time_point started_;
  std::optional<CalendarDate> dateSetting_;
};

}  // namespace tallyhawk
