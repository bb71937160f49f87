/*
 * Writes a generated season to a folder, reads it back and compares every part, then tallies the
 * predictions over it. A folder without a season must give a problem text instead.
 */
#include "reports/folder_season.h"

#include <gtest/gtest.h>

#include "model/method_record.h"
#include "support/played_season.h"
#include "support/season_fixture.h"

namespace tallyhawk {
namespace {

// A season of today's shape, not the classic files': the same games come back, and
// its totals lines give the totals play a record.
TEST(FolderSeason, AShapedSeasonIsReadThroughItsLayout) {
  testing::SeasonFolder folder;
  testing::PlayedSeason played = testing::playedSeason(6, 8, {2, 1});
  // Set in every team's list before writing, so both copies of a game carry the same line.
  for (auto& list : played.games.teams) {
    for (GameRecord& game : list) game.totalLine = 405;
  }
  testing::writeShapedSeason(folder.path(), played);

  FolderSeason season = readFolderSeason();
  // The message is evaluated only on failure, when the problem holds a text.
  ASSERT_FALSE(season.problem) << *season.problem;
  EXPECT_EQ(season.shape.teams.size(), 6u);
  EXPECT_EQ(season.games.teams, played.games.teams);
  EXPECT_EQ(season.games.lastSeason, played.games.lastSeason);
  EXPECT_EQ(season.games.postGames, played.games.postGames);
  EXPECT_EQ(season.games.homeFields, played.games.homeFields);

  MethodRecord record = tallyWalk(walkSeason(season.shape, season.games, 11));
  // Six teams play 3 games a week; seven weeks give 21, and the post-season adds 2 + 1.
  EXPECT_EQ(record.games, 7 * 3 + 3) << "weeks 2-8 and the three post-season games";
  const PlayTally& totals = record.row(RecordRow::Totals);
  EXPECT_GT(totals.won + totals.lost + totals.pushed, 0);
}

TEST(FolderSeason, AFolderWithoutASeasonSaysWhichFileIsMissing) {
  testing::SeasonFolder folder;
  EXPECT_EQ(readFolderSeason().problem, "File < SCHED94P.DAT > Is Not Found On Disk!");
}

}  // namespace
}  // namespace tallyhawk
