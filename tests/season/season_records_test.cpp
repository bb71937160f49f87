// The records of a shaped season read and written through the same operations as the
// classic files, and the shape's own rounds and dates.
#include "season/season_records.h"

#include <gtest/gtest.h>

#include "season/games.h"
#include "season/season_files.h"
#include "support/season_fixture.h"
#include "support/shape_fixture.h"

namespace tallyhawk {
namespace {

using testing::SeasonFolder;

// A Thursday game of week 18 between teams 5 and 32, its totals line 41.5.
const GameRecord GAME{18, 5, 21, 312, -4, 2, 32, 24, 141, 258, 3, -35, 415, 20270107};

// Writes in one block, takes a copy of the file, tries writes outside the shape in a second block
// and compares the bytes. Afterwards it reads the same records back through a read-only opening.
TEST(ShapedRecords, AShapedSeasonIsReadAndWrittenThroughItsLayout) {
  SeasonFolder folder;
  SeasonShape shape = testing::filledShape(thirtyTwoTeamShape());
  testing::writeShapedSeason(folder.path(), shape);
  SeasonLayout layout = layoutFor(shape, SeasonFormat::Shaped);
  GameRecord game = GAME;
  {
    SeasonFile season = openSeason(layout, Season::This);
    // The same game goes into the slots of both its teams, as a season file keeps one slot list
    // for each team.
    writeSlot(season, 32, 16, game);
    writeSlot(season, 5, 16, game);
    writeHomeField(season, 32, 4);
    writePostGame(layout, season.file, 13, game);
  }
  // Taken after the block has closed the file, so that it holds all that was written.
  std::vector<std::uint8_t> written = folder.readFile(GAMES_FILE);
  {
    SeasonFile season = openSeason(layout, Season::This);
    // The shape has teams 1 to 32, slots 0 to 16 and post-season games 1 to 13; each number here
    // is just outside its range.
    writeSlot(season, 33, 0, game);  // out of the shape: nothing written
    writeSlot(season, 1, 17, game);
    writeHomeField(season, 0, 4);
    writePostGame(layout, season.file, 14, game);
  }
  EXPECT_EQ(folder.readFile(GAMES_FILE), written);
  EXPECT_EQ(written.size(), 17920u);

  SeasonFile season = openSeasonForReading(layout, Season::This);
  EXPECT_EQ(readSlot(season, 32, 16), game);
  EXPECT_EQ(readHomeField(season, 32), 4);
  EXPECT_EQ(readPostGame(layout, season.file, 13), game);
  // 96 + (31 * 17 + 16) * 32 = 17472. Comparing the raw bytes there catches a reader and a writer
  // that agree with each other on a wrong place.
  long at = slotPlace(layout, Season::This, 32, 16)->offset;
  ShapedGameBytes image = encodeShapedGame(game);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), written.begin() + at));
  EXPECT_EQ(readTeamGames(season, 32).size(), 17u);
  // The answer is the slot's index from 0, not the week: week 18's game sits in slot 16.
  EXPECT_EQ(findSlot(season, 32, 18), 16);
  std::vector<WeekGame> week = weekGames(season, 18);
  ASSERT_EQ(week.size(), 1u) << "the game is listed once, found through teams 5 and 32";
  EXPECT_EQ(week[0].game, game);
  std::vector<WeekGame> final = postWeekGames(shape, layout, season.file, 22);
  ASSERT_EQ(final.size(), 1u);
  EXPECT_EQ(final[0].postGame, 13);
  EXPECT_EQ(final[0].game, game);
  // The first round lists its 6 games although this test wrote none of them.
  EXPECT_EQ(postWeekGames(shape, layout, season.file, 19).size(), 6u);
  EXPECT_EQ(seasonFileProblem(layout, Season::This, season.file), std::nullopt);

  SeasonFile last = openSeasonForReading(layout, Season::Last);
  EXPECT_EQ(readTeamGames(last, 32).size(), 17u);
  // A slot that holds no game reads as a default record.
  EXPECT_EQ(readSlot(last, 32, 16), GameRecord{});
}

TEST(ShapedRecords, AGameIsOnItsOwnDateOrElseOnItsWeeks) {
  SeasonShape shape = testing::filledShape(thirtyTwoTeamShape());
  GameRecord game{.week = 2};
  // The record gives no date of its own, so the date of its week stands in.
  EXPECT_EQ(gameDate(shape, game), 20260914);
  game.date = 20260910;  // a Thursday game
  EXPECT_EQ(gameDate(shape, game), 20260910);
  // Week 22 is the last of 18 regular weeks and 4 rounds, at index 21; the week after it has no
  // date and gives 0.
  EXPECT_EQ(weekDate(shape, 22), shape.thisSeason.weekDates[21]);
  EXPECT_EQ(weekDate(shape, 23), 0);
}

// A round's first game is one more than the games of the rounds before it. With 6, 4, 2 and 1
// games, the rounds of the 32-team shape start at games 1, 7, 11 and 13. Weeks before the first
// round or after the last have no round and give game 0.
TEST(ShapedRecords, RoundsFollowTheRegularWeeks) {
  struct Case {
    SeasonShape shape;
    int week;
    const char* round;
    int firstGame;
  };
  for (const Case& c :
       {Case{classicShape(), 17, nullptr, 0}, Case{classicShape(), 18, "Wild Card", 1},
        Case{classicShape(), 20, "Conf. Ch.", 9}, Case{classicShape(), 21, "Super Bowl", 11},
        Case{classicShape(), 22, nullptr, 0}, Case{thirtyTwoTeamShape(), 18, nullptr, 0},
        Case{thirtyTwoTeamShape(), 19, "Wild Card", 1},
        Case{thirtyTwoTeamShape(), 20, "Div. Ch.", 7},
        Case{thirtyTwoTeamShape(), 22, "Super Bowl", 13}}) {
    const PostSeasonRound* round = roundOf(c.shape, c.week);
    // A null round and a null expectation both become the same word, so plain string comparison
    // covers weeks without a round.
    EXPECT_EQ(round ? round->name : "(regular)", c.round ? c.round : "(regular)") << c.week;
    EXPECT_EQ(firstPostGame(c.shape, c.week), c.firstGame) << c.week;
  }
  SeasonShape today = thirtyTwoTeamShape();
  EXPECT_EQ(postGameCount(today), 13);
  EXPECT_EQ(divisionTeams(today, 8), (std::vector<int>{29, 30, 31, 32}));
  // Division numbers start at 1 but the list at 0, so this is division 6.
  EXPECT_EQ(today.divisions[5].name, "National North");
  EXPECT_EQ(today.rounds[0].gameTitles[5], "Natl. Wild Card #3");
}

}  // namespace
}  // namespace tallyhawk
