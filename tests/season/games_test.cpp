/*
 * Checks how one game record is seen from either team's side, then that a week's games are
 * gathered from the teams' slots without repeats. A game is stored once in the slots of each of
 * its two teams, so both copies have to be written first.
 */
#include "season/games.h"

#include <gtest/gtest.h>

#include "support/season_fixture.h"

namespace tallyhawk {
namespace {

TEST(Games, ViewsLinesAndTheWeeksGamesOnce) {
  GameRecord g{3, 5, 17, 100, 200, 2, 2, 24, 150, 180, 1, -35};
  // The line is stored in tenths for the home team: -35 is -3.5 for team 2 and +3.5 for the
  // visitors.
  EXPECT_EQ(opponentOf(g, 5), 2);
  EXPECT_FLOAT_EQ(lineFor(g, 2), -3.5f);
  EXPECT_FLOAT_EQ(lineFor(g, 5), 3.5f);
  EXPECT_TRUE(isNoLine(lineFor(GameRecord{.homeLine = -1000}, 0)));
  TeamView away = ownView(g, 5);
  EXPECT_EQ(away.points, 17);
  EXPECT_EQ(away.opponentRushYards, 150);
  EXPECT_TRUE(hasData(g));
  EXPECT_FALSE(hasData(GameRecord{.awayTurnovers = 3}));

  testing::SeasonFolder folder;
  folder.writeMinimalSeason();
  folder.setSlot(5, 2, g);
  folder.setSlot(2, 2, g);
  GameRecord other{3, 1, 0, 0, 0, 0, 9, 0, 0, 0, 0, NO_LINE};
  folder.setSlot(1, 2, other);
  folder.setSlot(9, 2, other);
  SeasonFile season = openSeason(classicLayout(), Season::This);
  // Four filled slots hold two games, so each game comes back once.
  std::vector<WeekGame> games = weekGames(season, 3);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].game.awayTeam, 1) << "ordered by the visiting team";
  EXPECT_EQ(games[1].game.awayTeam, 5);
  EXPECT_FALSE(findSlot(season, 3, 3)) << "a bye";
  EXPECT_EQ(findSlot(season, 5, 3), 2);
}

}  // namespace
}  // namespace tallyhawk
