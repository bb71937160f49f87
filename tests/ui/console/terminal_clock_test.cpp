/*
 * Checks the arithmetic of the clock: date and time settings are parsed from text, and a time in
 * nanoseconds becomes a tick count or the wait until the next tick or second. Every time is passed
 * in, so no test sleeps or reads the real clock.
 */
#include <gtest/gtest.h>

#include "ui/console/terminal_clock.h"

namespace tallyhawk {
namespace {

using namespace std::chrono_literals;

TEST(TerminalClock, DateSettingMustNameARealDay) {
  struct Case {
    const char* text;
    std::optional<CalendarDate> date;
  };
  // The form is strict, four, two and two digits with hyphens and nothing after them. The year
  // 2000 is a leap year because 400 divides it, while 1900 is not. A null pointer stands for an
  // unset variable and gives no date.
  for (Case c : {
           Case{"1994-09-10", CalendarDate{1994, 9, 10}},
           {"2000-02-29", CalendarDate{2000, 2, 29}},
           {"1994-12-31", CalendarDate{1994, 12, 31}},
           {"1900-02-29", std::nullopt},
           {"1994-09-31", std::nullopt},
           {"1994-13-01", std::nullopt},
           {"1994-00-10", std::nullopt},
           {"0000-01-01", std::nullopt},
           {"1994-9-10", std::nullopt},
           {"94-09-10", std::nullopt},
           {"1994/09/10", std::nullopt},
           {"1994-09-10 ", std::nullopt},
           {"1994-0a-10", std::nullopt},
           {"", std::nullopt},
           {nullptr, std::nullopt},
       }) {
    EXPECT_EQ(parseDateSetting(c.text), c.date) << (c.text ? c.text : "(unset)");
  }
}

TEST(TerminalClock, TimeSettingIsAClockTimeOfTheDay) {
  struct Case {
    const char* text;
    std::optional<int> seconds;
  };
  // The result is seconds since midnight: 12:30:05 gives 45005, and 86399 is the highest. Values
  // past the end of a range are refused, not carried over.
  for (Case c : {
           Case{"00:00:00", 0},
           {"12:30:05", 12 * 3600 + 30 * 60 + 5},
           {"23:59:59", 86399},
           {"24:00:00", std::nullopt},
           {"12:60:00", std::nullopt},
           {"12:00:60", std::nullopt},
           {"1:00:00", std::nullopt},
           {"12:00", std::nullopt},
           {"12-00-00", std::nullopt},
           {"ab:cd:ef", std::nullopt},
           {nullptr, std::nullopt},
       }) {
    EXPECT_EQ(parseTimeSetting(c.text), c.seconds) << (c.text ? c.text : "(unset)");
  }
}

TEST(TerminalClock, TicksCountEighteenPointTwoASecondAndGoOnPastMidnight) {
  struct Case {
    Nanoseconds at;
    std::uint32_t ticks;
  };
  // The count is the time multiplied by 18.2 and rounded down: 54 ms gives 0.98 and so 0, 55 ms
  // gives 1.001 and so 1.
  for (Case c : {Case{0s, 0},
                 {54ms, 0},
                 {55ms, 1},
                 {1s, 18},
                 {10s, 182},
                 {1h, 65520},
                 {24h, 1572480},
                 {25h, 1638000}}) {
    EXPECT_EQ(ticksAt(c.at), c.ticks) << c.at.count() << " ns";
  }
}

TEST(TerminalClock, TheNextTickIsDueExactlyWhenTheCountChanges) {
  // A tick lasts 1,000,000,000 / 18.2 = 54,945,054.9 ns, so 54,945,054 is the last whole
  // nanosecond of tick 0 and 54,945,055 the first of tick 1.
  for (Nanoseconds at :
       {Nanoseconds(0), Nanoseconds(1), Nanoseconds(54'945'054), Nanoseconds(54'945'055),
        Nanoseconds(1s), Nanoseconds(12'345'678'901'234), Nanoseconds(24h)}) {
    Nanoseconds wait = untilNextTick(at);
    EXPECT_GT(wait, 0ns);
    EXPECT_LE(wait, 54'945'055ns) << "at most a tick";
    // The two checks together fix the wait to the nanosecond: one less and the count has not moved
    // yet.
    EXPECT_EQ(ticksAt(at + wait - 1ns), ticksAt(at)) << at.count();
    EXPECT_EQ(ticksAt(at + wait), ticksAt(at) + 1) << at.count();
  }
}

TEST(TerminalClock, TheNextSecondIsDueExactlyWhenTheTimeOfDayStepsOn) {
  struct Case {
    Nanoseconds at;
    Nanoseconds wait;
  };
  // On a full second the wait is a whole second, not zero, and otherwise only the fraction counts:
  // 250 ms past leaves 750 ms.
  for (Case c : {Case{0s, 1s},
                 {1ns, 999'999'999ns},
                 {999'999'999ns, 1ns},
                 {12h + 500ms, 500ms},
                 {24h - 1ns, 1ns},
                 {25h + 250ms, 750ms}}) {
    EXPECT_EQ(untilNextSecond(c.at), c.wait) << c.at.count() << " ns";
  }
}

}  // namespace
}  // namespace tallyhawk
