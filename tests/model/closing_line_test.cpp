/*
 * Checks how a bet's line is compared with the last line kept for its game, and how the
 * differences add up. The two helpers make one game and bets on it; closingLineValues turns them
 * into values in tenths of a point, which summariseLineValues then sums by kind, by week and in
 * all. A bet that has nothing to be compared with gives no value at all, which is not the same as
 * a value of 0.
 */
#include "model/closing_line.h"

#include <gtest/gtest.h>

namespace tallyhawk {
namespace {

// Team 2 visits team 1 in week 3: the last line -4 for the home team, totals 43.
ScheduledGame lastLines(std::int16_t homeLine = -40, std::int16_t totalLine = 430) {
  ScheduledGame s;
  // The week stands both here and in the game's record; a test that moves the game has to change
  // both.
  s.week = 3;
  s.game.week = 3;
  s.game.awayTeam = 2;
  s.game.homeTeam = 1;
  s.game.homeLine = homeLine;
  s.game.totalLine = totalLine;
  return s;
}

// The line is the one the bettor holds, so visitors at +3.5 are 35 although the game keeps the
// home team's line. Only teams 1 and 2 fit the game of lastLines.
BetRecord betOn(std::int16_t kind, std::int16_t team, std::int16_t lineTenths,
                std::int16_t week = 3) {
  std::int16_t other = team == 1 ? 2 : 1;
  std::int16_t side = kind != BET_SIDE ? BET_ON_TOTALS : team == 1 ? BET_ON_HOME : BET_ON_VISITORS;
  return {week, kind, BET_OPEN, team, 0, other, 0, side, lineTenths, 100, 100};
}

// For side bets the gain is the bet's line less the last line seen from the same team: home -30 -
// (-40) = 10, visitors 35 - 40 = -5.
TEST(ClosingLine, EachBetGainsOrGivesPointsAgainstTheLastLine) {
  struct Case {
    const char* what;
    BetRecord bet;
    ScheduledGame game;
    // Empty when the bet must be left out of the values.
    std::optional<int> gained;
  };
  const Case cases[] = {
      {"home at -3, closed -4: a point gained", betOn(BET_SIDE, 1, -30), lastLines(), 10},
      {"visitors at +3.5, closed +4: half a point given", betOn(BET_SIDE, 2, 35), lastLines(), -5},
      {"visitors at +7, closed +6", betOn(BET_SIDE, 2, 70), lastLines(-60), 10},
      {"under 41.5, the line rose to 43", betOn(BET_UNDER, 1, 415), lastLines(), 15},
      {"over 41.5, the line rose to 43", betOn(BET_OVER, 1, 415), lastLines(), -15},
      {"side bet, the game has no line left", betOn(BET_SIDE, 1, -30), lastLines(NO_LINE),
       std::nullopt},
      {"totals bet, no totals line kept", betOn(BET_UNDER, 1, 415), lastLines(-40, 0),
       std::nullopt},
      {"a bet of another week", betOn(BET_SIDE, 1, -30, 4), lastLines(), std::nullopt},
      {"a deleted bet", betOn(BET_DELETED, 1, -30), lastLines(), std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<BetLineValue> values = closingLineValues({&c.bet, 1}, {c.game});
    if (!c.gained) {
      EXPECT_TRUE(values.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(values.size(), 1u) << c.what;
    EXPECT_EQ(values[0].gainedTenths, *c.gained) << c.what;
    // Records count from 1, so the only bet passed is record 1.
    EXPECT_EQ(values[0].record, 1) << c.what;
  }
}

TEST(ClosingLine, SumsAndAveragesByKindAndByWeek) {
  ScheduledGame week3 = lastLines();
  // Against this line of -2.5 the home bet at -3 gives -30 + 25 = -5, the last term of the side
  // bets' sum below.
  ScheduledGame week5 = lastLines(-25);
  week5.week = week5.game.week = 5;
  std::vector<BetRecord> bets = {betOn(BET_SIDE, 1, -30), betOn(BET_UNDER, 1, 415),
                                 betOn(BET_SIDE, 2, 35), betOn(BET_SIDE, 1, -30, 5),
                                 betOn(BET_OVER, 1, 440, 5)};
  LineValueSummary s = summariseLineValues(closingLineValues(bets, {week3, week5}));
  EXPECT_EQ(s.byKind[0], (LineValueSum{3, 10 - 5 - 5}));
  EXPECT_EQ(s.byKind[1], (LineValueSum{1, 15}));
  EXPECT_EQ(s.byKind[2], (LineValueSum{1, 10}));
  EXPECT_EQ(s.all, (LineValueSum{5, 25}));
  ASSERT_EQ(s.byWeek.size(), 2u);
  EXPECT_EQ(s.byWeek[0], (std::pair{3, LineValueSum{3, 20}}));
  EXPECT_EQ(s.byWeek[1], (std::pair{5, LineValueSum{2, 5}}));
  // The sum is in tenths and the average in hundredths: 20 x 10 / 3 = 66.7, so 67. A count of 0
  // gives 0 instead of a division.
  EXPECT_EQ(averageHundredths({3, 20}), 67) << "2.0 over 3, half up";
  EXPECT_EQ(averageHundredths({3, -20}), -67);
  EXPECT_EQ(averageHundredths({}), 0);
}

}  // namespace
}  // namespace tallyhawk
