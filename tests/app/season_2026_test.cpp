// The 2026 sample, a 32-team league of the shaped files, through start-up, a view
// that scrolls and the ratings' weeks.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "entry/database_view.h"
#include "entry/turnover_standings.h"
#include "model/ratings.h"
#include "season/games.h"
#include "season/season_files.h"
#include "support/season_fixture.h"
#include "support/shape_fixture.h"
#include "support/test_run.h"
#include "ui/colour_scheme.h"

namespace tallyhawk {
namespace {

constexpr int CALLOWAY = 3;  // off in week 9
constexpr int EASTON_RIDGE = 5;

// Starts the program on 1 October 2026 in a copy of the sample. The copy must come before startUp,
// which reads the folder, and the "x" answers the key that startUp waits for.
struct Season2026 : ::testing::Test {
  testing::SeasonFolder folder;
  testing::TestRun run;
  Context& ctx = run.ctx;

  void SetUp() override {
    folder.copySampleSeason(SEASON_2026_FILES_DIR);
    run.console.date = {2026, 10, 1};
    run.console.keys("x");
    startUp(ctx, {});
    ctx.colours = *schemeColours(3);
  }
};

TEST_F(Season2026, StartUpFollowsTheShapedFolder) {
  EXPECT_EQ(ctx.layout.format, SeasonFormat::Shaped);
  EXPECT_EQ(ctx.teamNames.size(), 32u);
  // Team numbers count from 1 and the vector from 0; names are padded with blanks to 13
  // characters.
  EXPECT_EQ(ctx.teamNames[CALLOWAY - 1], "Calloway     ");
  EXPECT_EQ(ctx.currentWeek, 4) << "the first week dated on or after 10/01/2026";
  EXPECT_EQ(weekDateText(ctx.shape, 4), "10/04/2026");
}

TEST_F(Season2026, ADatabaseOfSeventeenGamesScrollsWithItsByeInPlace) {
  ctx.currentTeam = CALLOWAY;
  // Enter takes the current team, and End goes to the bottom of its list.
  run.console.key(keys::Enter).key(keys::End);
  ASSERT_TRUE(run.runUntilWaiting([&] { viewDatabaseCommand(ctx); }));
  // The list has 18 lines, 17 games and the bye, for the 16 rows 8-23, so two scroll off. Row 8
  // then shows week 3, and the bye of week 9 stands six rows lower, on row 14.
  EXPECT_EQ(run.row(5, 25, 30), "\xB5 Database For Calloway      \xC6");
  EXPECT_EQ(run.row(8, 8, 16), "09/27  Elmstead ") << "two rows scrolled off the top";
  EXPECT_EQ(run.row(14, 8, 10), "11/08  Bye");
  EXPECT_EQ(run.row(23, 8, 19), "01/10  Easton Ridge");
  EXPECT_EQ(ctx.screen.at(8, 74).ch, 0x18) << "rows above";
  EXPECT_EQ(ctx.screen.at(23, 74).ch, 0xBA) << "none below";
}

TEST_F(Season2026, TheHomeFieldCountsInEveryWeekButTheFinalRounds) {
  SeasonFile schedule = openSeason(ctx.layout, Season::This);
  std::optional<SeasonFile> lastSeason;
  int homeField = readHomeField(schedule, EASTON_RIDGE);
  // With a home field of 0 the expected values would all be equal and the loop would prove
  // nothing.
  ASSERT_GT(homeField, 0);
  // Weeks 21 and 22 lie on either side of the change to a neutral field; week 18 stands for the
  // weeks well before it.
  for (auto [week, expected] : {std::pair{18, homeField}, {21, homeField}, {22, 0}}) {
    RatingOptions options{week, 11, false, neutralWeek(ctx.shape)};
    EXPECT_EQ(gatherMatchup(schedule, lastSeason, options, EASTON_RIDGE, CALLOWAY).homeField,
              expected)
        << "week " << week;
  }
}

TEST_F(Season2026, LastSeasonsToppingUpTakesATeamsLastGamesOfItsSeventeen) {
  SeasonFile schedule = openSeason(ctx.layout, Season::This);
  std::optional<SeasonFile> lastSeason;
  // In week 1 this season has no earlier games, so all 11 wanted games must come from last season.
  RatingOptions options{1, 11, true, neutralWeek(ctx.shape)};
  MatchupTotals totals = gatherMatchup(schedule, lastSeason, options, EASTON_RIDGE, CALLOWAY);
  // The optional was passed in empty: gatherMatchup opens last season's file itself when it needs
  // it.
  ASSERT_TRUE(lastSeason);
  std::vector<GameRecord> games = readTeamGames(*lastSeason, EASTON_RIDGE);
  ASSERT_EQ(games.size(), 17u);
  int points = 0;
  // 17 games less 11 leaves 6 as the first slot. ownView gives the team's own points whether it
  // played at home or away.
  for (std::size_t s = 6; s < 17; ++s) points += ownView(games[s], EASTON_RIDGE).points;
  EXPECT_EQ(totals.home.games, 11);
  EXPECT_EQ(totals.home.pointsFor, points) << "slots 6-16, the season's last eleven";
}

// A division of more teams than the screen has rows for: its standings scroll.
TEST(ShapedStandings, ADivisionLargerThanTheScreenScrolls) {
  testing::SeasonFolder folder;
  SeasonShape shape = thirtyTwoTeamShape();
  shape.divisions.resize(2);
  // Teams 1-14 form the first division and the other 18 the second. The shape is changed before
  // filledShape completes it, and the result is both written and followed.
  for (LeagueTeam& team : shape.teams) team.division = team.number <= 14 ? 1 : 2;
  shape = testing::filledShape(shape);
  testing::writeShapedSeason(folder.path(), shape);
  testing::TestRun run;
  followSeason(run.ctx, shape, SeasonFormat::Shaped);
  run.ctx.colours = *schemeColours(3);
  run.console.key(keys::Enter).key(keys::End);
  ASSERT_TRUE(run.runUntilWaiting([&] { turnoversCommand(run.ctx); }));
  EXPECT_EQ(run.console.charAt(24, 12), 0xC8) << "the window's bottom on row 24";
  // Rows 13-23 hold 11 teams, so at the end of a list of 14 the first one shown is team 4.
  EXPECT_EQ(run.row(13, 15, 7), "Team 4 ") << "three teams scrolled off the top";
  EXPECT_EQ(run.row(23, 15, 7), "Team 14");
  EXPECT_EQ(run.ctx.screen.at(13, 68).ch, 0x18) << "rows above";
}

}  // namespace
}  // namespace tallyhawk
