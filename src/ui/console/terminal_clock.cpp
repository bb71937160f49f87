/*
 * Derives ticks, seconds of the day and waiting times from one running duration. The constructor
 * fixes a start time of day and a steady-clock reading; now() adds the steady time elapsed since
 * then. today() stands apart: it gives the set date, which does not advance at midnight, or asks
 * the system clock afresh.
 */
#include "ui/console/terminal_clock.h"

#include <cstdlib>
#include <ctime>
#include <string_view>

#include "text/dates.h"

namespace tallyhawk {
namespace {

constexpr std::int64_t NANOS_PER_SECOND = 1'000'000'000;
constexpr int SECONDS_PER_DAY = 24 * 3600;
// 18.2 ticks a second: a tick every 5/91 of a second.
constexpr std::int64_t TICK_NUMERATOR = 91;
// Ticks are nanoseconds * 91 / (5 * 10^9), kept in integers so that no rounding error builds up:
// 86,400 seconds give exactly 1,572,480 ticks.
constexpr std::int64_t TICK_DENOMINATOR = 5 * NANOS_PER_SECOND;

constexpr int FIRST_YEAR = 1;
constexpr int LAST_MONTH = 12;
constexpr int LAST_HOUR = 23;
constexpr int LAST_MINUTE = 59;

// The number held by text[from, from + width) when those are all digits.
std::optional<int> digitsAt(std::string_view text, std::size_t from, std::size_t width) {
  // Testing the characters one by one refuses signs and blanks, so "+5" is no number, while "07"
  // gives 7.
  int value = 0;
  for (std::size_t i = from; i < from + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::tm localNow() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

Nanoseconds machineTimeOfDay() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  localtime_r(&ts.tv_sec, &local);
  // Whole seconds and nanoseconds come from the same reading, so the second cannot change between
  // them.
  std::int64_t seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return Nanoseconds(seconds * NANOS_PER_SECOND + ts.tv_nsec);
}

}  // namespace

std::optional<CalendarDate> parseDateSetting(const char* text) {
  if (text == nullptr) return std::nullopt;
  std::string_view t(text);
  // The length is tested first, because the indexing here and in digitsAt has no bounds check.
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  auto year = digitsAt(t, 0, 4), month = digitsAt(t, 5, 2), day = digitsAt(t, 8, 2);
  if (!year || !month || !day || *year < FIRST_YEAR) return std::nullopt;
  if (*month < 1 || *month > LAST_MONTH) return std::nullopt;
  // The month has passed its range check by now, so daysInMonth is not asked about month 0 or 13.
  if (*day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;
  return CalendarDate{*year, *month, *day};
}

std::optional<int> parseTimeSetting(const char* text) {
  if (text == nullptr) return std::nullopt;
  std::string_view t(text);
  if (t.size() != 8 || t[2] != ':' || t[5] != ':') return std::nullopt;
  auto hour = digitsAt(t, 0, 2), minute = digitsAt(t, 3, 2), second = digitsAt(t, 6, 2);
  if (!hour || !minute || !second) return std::nullopt;
  // Seconds share the limit of 59, so the largest result is 86,399, for 23:59:59.
  if (*hour > LAST_HOUR || *minute > LAST_MINUTE || *second > LAST_MINUTE) return std::nullopt;
  return *hour * 3600 + *minute * 60 + *second;
}

std::uint32_t ticksAt(Nanoseconds sinceMidnight) {
  return static_cast<std::uint32_t>(sinceMidnight.count() * TICK_NUMERATOR / TICK_DENOMINATOR);
}

Nanoseconds untilNextTick(Nanoseconds sinceMidnight) {
  std::int64_t next = static_cast<std::int64_t>(ticksAt(sinceMidnight)) + 1;
  // The first nanosecond at which the count reaches `next` (rounded up).
  std::int64_t at = (next * TICK_DENOMINATOR + TICK_NUMERATOR - 1) / TICK_NUMERATOR;
  // Above zero, since the next tick lies ahead. At 1 second the count is 18; tick 19 falls at
  // 1,043,956,044 ns, so the wait is 43,956,044 ns. Rounded down, it would end while the count was
  // still 18.
  return Nanoseconds(at) - sinceMidnight;
}

Nanoseconds untilNextSecond(Nanoseconds sinceMidnight) {
  // On a whole second this is a full second, not zero: 2.0 s gives 1 s, 2.3 s gives 0.7 s.
  return Nanoseconds(NANOS_PER_SECOND - sinceMidnight.count() % NANOS_PER_SECOND);
}

TerminalClock::TerminalClock()
    : started_(std::chrono::steady_clock::now()),
      dateSetting_(parseDateSetting(std::getenv("TALLYHAWK_DATE"))) {
  std::optional<int> timeSetting = parseTimeSetting(std::getenv("TALLYHAWK_TIME"));
  // A TALLYHAWK_TIME that does not parse counts as unset, and the machine's time is used.
  startOfDay_ = timeSetting ? Nanoseconds(*timeSetting * NANOS_PER_SECOND) : machineTimeOfDay();
}

Nanoseconds TerminalClock::now() const {
  return startOfDay_ + (std::chrono::steady_clock::now() - started_);
}

int TerminalClock::secondsSinceMidnight() const {
  // now() runs on past 24 hours; the remainder brings 86,405 seconds back to 5.
  return static_cast<int>(now().count() / NANOS_PER_SECOND % SECONDS_PER_DAY);
}

CalendarDate TerminalClock::today() const {
  if (dateSetting_) return *dateSetting_;
  std::tm local = localNow();
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace tallyhawk
