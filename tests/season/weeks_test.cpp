/*
 * Checks how a date is turned into a week of the season and how weeks map to post-season games.
 * Dates are given as the files store them, yymmdd, and widened to eight digits before the lookup
 * compares them with today. The lookups are tried before, between and after the listed dates,
 * since the answer must stay a usable week number even out of season.
 */
#include "season/weeks.h"

#include <gtest/gtest.h>

#include "season/season_shape.h"
#include "text/dates.h"

namespace tallyhawk {
namespace {

// The classic shape with this season's week dates given as the files store them.
SeasonShape datedClassicShape(const std::vector<std::int32_t>& yymmdd) {
  SeasonShape shape = classicShape();
  // The index is not checked, so the list may be no longer than the classic shape's weekDates.
  for (std::size_t w = 0; w < yymmdd.size(); ++w)
    shape.thisSeason.weekDates[w] = fullDate(yymmdd[w]);
  return shape;
}

TEST(Weeks, CurrentWeekIsTheFirstWeekDatedOnOrAfterToday) {
  SeasonShape dates = datedClassicShape({940904, 940911, 940918, 940925, 941002, 941009, 941016,
                                         941023, 941030, 941106, 941113, 941120, 941127, 941204,
                                         941211, 941218, 941225, 941231, 950108, 950115, 950129});
  struct Case {
    std::int32_t today;
    int week;
  };
  // A week lasts through its own date: 2 October 1994 is still week 5, and 16 January 1995, a day
  // after week 20, is already week 21. Past the last date the answer stays 21.
  for (Case c : {Case{19940101, 1}, Case{19940904, 1}, Case{19940905, 2}, Case{19941001, 5},
                 Case{19941002, 5}, Case{19950108, 19}, Case{19950116, 21}, Case{20261222, 21}}) {
    EXPECT_EQ(currentWeekFor(dates, c.today), c.week) << c.today;
  }
}

TEST(Weeks, SixDigitDatesOf2026FindTheirWeek) {
  std::vector<std::int32_t> sixDigits;
  // Weeks 1 to 17 fall on successive days from 1 September 2026; the next line moves weeks 18 to
  // 21 into the new year.
  for (int w = 1; w <= WEEK_COUNT; ++w) sixDigits.push_back(260900 + w);
  for (auto [w, d] : {std::pair{18u, 270110}, {19u, 270117}, {20u, 270124}, {21u, 270207}})
    sixDigits[w - 1] = d;
  SeasonShape dates = datedClassicShape(sixDigits);
  EXPECT_EQ(currentWeekFor(dates, 20260801), 1);
  EXPECT_EQ(currentWeekFor(dates, 20260905), 5);
  EXPECT_EQ(currentWeekFor(dates, 20270110), 18);
  EXPECT_EQ(currentWeekFor(dates, 20270301), 21);
  std::int32_t shortSeason[] = {20260913, 20260920};
  // This form takes eight-digit dates in a list of any length: past the end it gives the last
  // week, here 2, and for an empty list 1.
  EXPECT_EQ(currentWeekAmong(shortSeason, 20260914), 2);
  EXPECT_EQ(currentWeekAmong(shortSeason, 20261001), 2);
  EXPECT_EQ(currentWeekAmong({}, 20261001), 1);
}

TEST(Weeks, DateFormsAndPostSeasonNumbering) {
  EXPECT_EQ(formatMonthDay(940904), "09/04");
  EXPECT_EQ(formatMonthDayYear(941002), "10/02/94");
  // As a number, 050129 loses its leading zero, and the year must still print as 05.
  EXPECT_EQ(formatMonthDayYear(50129), "01/29/05");
  struct Case {
    int week, first, count;
  };
  SeasonShape shape = classicShape();
  // Games are numbered on through the rounds: 4 + 4 + 2 come before week 21, so its only game is
  // number 11.
  for (Case c : {Case{18, 1, 4}, Case{19, 5, 4}, Case{20, 9, 2}, Case{21, 11, 1}}) {
    EXPECT_EQ(firstPostGame(shape, c.week), c.first);
    EXPECT_EQ(roundOf(shape, c.week)->gameTitles.size(), static_cast<std::size_t>(c.count));
  }
  EXPECT_EQ(roundOf(shape, 20)->name, "Conf. Ch.");
  EXPECT_EQ(roundOf(shape, 20)->shortName, "Con. Ch.");
}

}  // namespace
}  // namespace tallyhawk
