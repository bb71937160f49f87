/*
 * Checks the rules that turn stored schedule data into what a user sees: which week is current,
 * how dates and post-season weeks are written, and how a result stands against a line. Most of it
 * works on values alone. Only the last test needs files: it puts games into team slots in a
 * temporary season and reads them back as the games of one week.
 */
#include "season/schedule.h"

#include <gtest/gtest.h>

#include "support/season_fixture.h"

namespace tallyhawk {
namespace {

TEST(Weeks, CurrentWeekIsTheFirstWeekDatedOnOrAfterToday) {
  WeekDateTable dates{};
  // Indexed by week number, with entry 0 unused. The table holds six-digit dates, while today's
  // date is given with its full year.
  std::int32_t d[] = {0,      940904, 940911, 940918, 940925, 941002, 941009, 941016,
                      941023, 941030, 941106, 941113, 941120, 941127, 941204, 941211,
                      941218, 941225, 941231, 950108, 950115, 950129};
  std::copy(std::begin(d), std::end(d), dates.begin());
  struct Case {
    std::int32_t today;
    int week;
  };
  // A week stays current through its own date: 4 September gives week 1, and the 5th already week
  // 2. After the last date the answer stays at week 21.
  for (Case c : {Case{19940101, 1}, Case{19940904, 1}, Case{19940905, 2}, Case{19941001, 5},
                 Case{19941002, 5}, Case{19950108, 19}, Case{19950116, 21}, Case{20261222, 21}}) {
    EXPECT_EQ(currentWeekFor(dates, c.today), c.week) << c.today;
  }
}

TEST(Weeks, DateFormsAndPostSeasonNumbering) {
  EXPECT_EQ(formatMonthDay(940904), "09/04");
  EXPECT_EQ(formatMonthDayYear(941002), "10/02/94");
  // The year 2005 loses its leading zero as a number, so 50129 must be read as 05 01 29.
  EXPECT_EQ(formatMonthDayYear(50129), "01/29/05");
  struct Case {
    int week, first, count;
  };
  // The 11 post-season games are numbered through the weeks: 1 to 4, 5 to 8, 9 and 10, then 11.
  for (Case c : {Case{18, 1, 4}, Case{19, 5, 4}, Case{20, 9, 2}, Case{21, 11, 1}}) {
    EXPECT_EQ(firstPostGame(c.week), c.first);
    EXPECT_EQ(postGameCount(c.week), c.count);
  }
  EXPECT_STREQ(postWeekName(20), "Conf. Ch.");
  EXPECT_STREQ(postWeekShortName(20), "Con. Ch.");
}

TEST(Results, AgainstTheLineAndTheTotalsLine) {
  // The line is added to the team's own points: 24 - 3.5 = 20.5 is less than 21, a loss although
  // the game was won.
  EXPECT_EQ(againstLine(24, 21, -3.5f), Outcome::Loss);  // gave 3.5, won by 3
  EXPECT_EQ(againstLine(25, 21, -3.5f), Outcome::Win);
  EXPECT_EQ(againstLine(24, 21, -3.0f), Outcome::Push);
  EXPECT_EQ(againstLine(17, 17, 0.0f), Outcome::Push) << "pick 'em: M = PF - PA";
  EXPECT_EQ(againstLine(14, 17, 3.5f), Outcome::Win);
  EXPECT_EQ(againstTotal(20, 21, 41.0f), TotalsOutcome::Push);
  EXPECT_EQ(againstTotal(20, 21, 41.5f), TotalsOutcome::Under);
  EXPECT_EQ(againstTotal(20, 22, 41.5f), TotalsOutcome::Over);
  EXPECT_EQ(straightUp(10, 10), Outcome::Push);
}

TEST(Games, ViewsLinesAndTheWeeksGamesOnce) {
  GameRecord g{3, 5, 17, 100, 200, 2, 2, 24, 150, 180, 1, -35};
  EXPECT_EQ(opponentOf(g, 5), 2);
  // The record holds the home side's line in tenths; the visitors get it with the sign turned.
  EXPECT_FLOAT_EQ(lineFor(g, 2), -3.5f);
  EXPECT_FLOAT_EQ(lineFor(g, 5), 3.5f);
  EXPECT_TRUE(isNoLine(lineFor(GameRecord{.homeLine = -1000}, 0)));
  TeamView away = ownView(g, 5);
  EXPECT_EQ(away.points, 17);
  EXPECT_EQ(away.opponentRushYards, 150);
  EXPECT_TRUE(hasData(g));
  // Turnovers alone do not make a game count as having data.
  EXPECT_FALSE(hasData(GameRecord{.awayTurnovers = 3}));

  testing::SeasonFolder folder;
  folder.writeMinimalSeason();
  // As in a real season file, each game is stored under both its teams, yet weekGames must return
  // it once.
  folder.setSlot(5, 2, g);
  folder.setSlot(2, 2, g);
  GameRecord other{3, 1, 0, 0, 0, 0, 9, 0, 0, 0, 0, NO_LINE};
  folder.setSlot(1, 2, other);
  folder.setSlot(9, 2, other);
  SeasonFile season = openSeason(Season::This);
  std::vector<WeekGame> games = weekGames(season, 3);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].game.awayTeam, 1) << "ordered by the visiting team";
  EXPECT_EQ(games[1].game.awayTeam, 5);
  EXPECT_FALSE(findSlot(season, 3, 3)) << "a bye";
  EXPECT_EQ(findSlot(season, 5, 3), 2);
}

}  // namespace
}  // namespace tallyhawk
