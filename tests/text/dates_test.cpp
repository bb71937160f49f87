/*
 * Checks the conversions between six-digit and eight-digit dates, the calendar check and the
 * printed form.
 */
#include "text/dates.h"

#include <gtest/gtest.h>

namespace tallyhawk {
namespace {

TEST(Dates, SixDigitYearsBelow70AreOfThe2000s) {
  struct Case {
    std::int32_t yymmdd, yyyymmdd;
  };
  // Leading zeros vanish in integers, so 101 is 1 January 2000. Zero maps to zero in both
  // directions instead of gaining a century.
  for (Case c : {Case{940904, 19940904}, Case{950129, 19950129}, Case{991231, 19991231},
                 Case{700101, 19700101}, Case{691231, 20691231}, Case{260913, 20260913},
                 Case{50129, 20050129}, Case{101, 20000101}, Case{0, 0}}) {
    EXPECT_EQ(fullDate(c.yymmdd), c.yyyymmdd) << c.yymmdd;
    EXPECT_EQ(sixDigitDate(c.yyyymmdd), c.yymmdd) << c.yyyymmdd;
  }
  EXPECT_EQ(unpackYymmdd(270207), (CalendarDate{2027, 2, 7}));
  EXPECT_EQ(unpackYymmdd(941002), (CalendarDate{1994, 10, 2}));
}

TEST(Dates, CalendarDaysAndTheFourDigitForm) {
  for (std::int32_t d : {19940904, 20240229, 20000229, 20261231, 10000101}) {
    EXPECT_TRUE(isCalendarDate(d)) << d;
  }
  // Among these, 1900 was no leap year, although 2000 was; 940904 has too few digits and 100000101
  // too many.
  for (std::int32_t d :
       {0, -20260913, 20230229, 19000229, 20261301, 20260900, 20260431, 940904, 100000101}) {
    EXPECT_FALSE(isCalendarDate(d)) << d;
  }
  EXPECT_EQ(formatFullDate(20260913), "09/13/2026");
  EXPECT_EQ(formatFullDate(19950129), "01/29/1995");
}

}  // namespace
}  // namespace tallyhawk
