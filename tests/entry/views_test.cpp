/*
 * Drives the schedule, database and turnover screens with scripted keys and compares the text and
 * colours they draw with the figures put into the season files. The set-up writes the games first
 * and then restarts the run over them. Tests that look at an open window stop the command when the
 * script runs out, while those that call the command directly end their script with Esc, then
 * check that the screen is as before and what the context remembers.
 */
#include <gtest/gtest.h>

#include "entry/database_view.h"
#include "entry/entry_fixture.h"
#include "entry/team_schedule_view.h"
#include "entry/turnover_standings.h"

namespace tallyhawk {
namespace {

using testing::gameOf;
using testing::played;

std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// Team 1's block: a win at team 2 taking 3.5, a home loss without a line, a tie at
// a pick 'em, a home game still to play giving 3, and a slot that is no game.
struct ViewsTest : testing::EntryTest {
  void SetUp() override {
    // The line is stored for the home side in tenths: -35 has the hosts giving 3.5, so for team 1
    // as visitors it shows as 3.5. In the next game team 1 is at home, which makes 20-10 its loss.
    folder.setSlot(1, 0, played(gameOf(1, 1, 2, -35), {24, 120, 250, 1}, {17, 95, 180, 2}));
    folder.setSlot(1, 1, played(gameOf(3, 3, 1, NO_LINE), {20, 100, 200, 1}, {10, 60, 140, 2}));
    folder.setSlot(1, 2, played(gameOf(4, 1, 4, 0), {14, 0, 90, 0}, {14, 70, 80, 0}));
    folder.setSlot(1, 3, gameOf(5, 5, 1, -30));
    folder.setSlot(1, 4, gameOf(40, 1, 6));
    restart();
  }
};

TEST_F(ViewsTest, TheScheduleShowsEveryGameFromTheTeamsSideWithItsRecords) {
  console().key(keys::Enter).key(keys::Enter);  // this season, team 1
  ASSERT_TRUE(waits(teamSchedulesCommand));
  EXPECT_EQ(row(3, 34, 36), "\xB5" + blanks(5) + "1994 Schedule For Team 1" + blanks(5) + "\xC6");
  EXPECT_EQ(attrAt(3, 40), ctx().colours.box);
  // Ties are left out of the share, so one win and one loss give 50%. Against the spread the first
  // game is won, 27.5 to 17, the pick 'em is a tie and the game without a line does not count:
  // 1-0-1, or 100%. The totals are 24 + 10 + 14 = 48 and 17 + 20 + 14 = 51.
  EXPECT_EQ(row(4, 31, 24), "Record:  1- 1- 1  (50%) ");
  EXPECT_EQ(row(5, 31, 24), "A.T.S.:  1- 0- 1  (100%)");
  EXPECT_EQ(row(4, 60, 14), "Total PF:  48 ");
  EXPECT_EQ(row(5, 60, 14), "Total PA:  51 ");
  EXPECT_EQ(row(6, 30, 44), "Date    Opponent      PF   PA   Spread   ATS");
  EXPECT_EQ(row(8, 29, 44), "09/04  TEAM 2          24   17     3.5     W");
  EXPECT_EQ(row(9, 29, 44), "09/18  Team 3          10   20      NL      ");
  EXPECT_EQ(row(10, 29, 44), "09/25  TEAM 4          14   14    Pick     T");
  EXPECT_EQ(row(11, 29, 44), "10/02  Team 5           0    0      -3      ");
  EXPECT_EQ(row(12, 28, 47), blanks(47)) << "no game: a blank row";
  EXPECT_EQ(attrAt(8, 29), ctx().colours.item);
  EXPECT_EQ(charAt(13, 6), 0xC9) << "the season list stays on screen";
  EXPECT_EQ(ctx().currentTeam, 1);
}

TEST_F(ViewsTest, LastSeasonsScheduleComesWithItsOwnDates) {
  std::vector<std::uint8_t> last = folder.readFile(LAST_SEASON_FILE);
  std::string date = "940102";
  std::copy(date.begin(), date.end(), last.begin() + weekDateOffset(Season::Last, 18));
  folder.writeFile(LAST_SEASON_FILE, last);
  // The last argument puts the game into last season's file. Team 1 gives 2 at home, and 21 - 2 =
  // 19 stays below 20: a win in the record but a loss against the spread.
  folder.setSlot(1, 0, played(gameOf(18, 2, 1, -20), {20, 0, 0, 0}, {21, 0, 0, 0}), true);
  console().key(keys::Down).key(keys::Enter).key(keys::Enter);
  ASSERT_TRUE(waits(teamSchedulesCommand));
  EXPECT_EQ(row(3, 40, 24), "1993 Schedule For Team 1");
  EXPECT_EQ(row(8, 29, 44), "01/02  Team 2          21   20      -2     L");
  EXPECT_EQ(row(4, 39, 16), " 1- 0- 0  (100%)");
  EXPECT_EQ(row(5, 39, 14), " 0- 1- 0  (0%)");
  EXPECT_EQ(ctx().remembered.scheduleSeason, 2);
}

TEST(ScheduleRecord, TheShareOfTheDecidedGamesToOneDecimal) {
  EXPECT_EQ(recordText(5, 3, 0), " 5- 3- 0  (62.5%)");
  EXPECT_EQ(recordText(2, 1, 0), " 2- 1- 0  (66.7%)");
  // 6 of 15 decided games are 40%, written without a decimal. With no decided game at all, as in
  // the next line, the share is 0%.
  EXPECT_EQ(recordText(6, 9, 1), " 6- 9- 1  (40%)");
  EXPECT_EQ(recordText(0, 0, 2), " 0- 0- 2  (0%)");
}

TEST_F(ViewsTest, TheDatabaseShowsTheStoredFiguresFromTheTeamsSide) {
  console().key(keys::Enter);
  ASSERT_TRUE(waits(viewDatabaseCommand));
  EXPECT_EQ(row(5, 25, 30), "\xB5 Database For Team 1        \xC6");
  EXPECT_EQ(row(6, 9, 62), "Date    Opponent     Spread    PF-PA     Offense       Defense");
  EXPECT_EQ(row(8, 8, 65), "09/04  TEAM 2           3.5    24- 17   120- 250- 1    95- 180- 2");
  // Team 1 is at home here, so the home figures 60-140-2 are its offense and the visitors'
  // 100-200-1 its defense, in the order rushing, passing, turnovers.
  EXPECT_EQ(row(9, 8, 65), "09/18  Team 3            NL    10- 20    60- 140- 2   100- 200- 1");
  EXPECT_EQ(row(10, 8, 65), "09/25  TEAM 4          Pick    14- 14      0- 90- 0     70- 80- 0");
  EXPECT_EQ(row(11, 8, 65), "10/02  Team 5            -3      0- 0       0- 0- 0       0- 0- 0");
  EXPECT_EQ(row(12, 7, 67), blanks(67));
  EXPECT_EQ(attrAt(8, 8), ctx().colours.item);
}

TEST_F(ViewsTest, TheDatabaseGoesFromTeamToTeamUntilEsc) {
  ctx().mousePresent = true;
  Screen before = ctx().screen;
  // Three windows open in one call: team 1's closes on a key, team 2's on the click below and team
  // 3's on a key again, before Esc ends the command.
  console().key(keys::Enter).keys("x").key(keys::Down).key(keys::Enter);
  console().mousePress(15, 20).mouseRelease(15, 20);  // a click closes the window
  console().key(keys::Down).key(keys::Enter).keys("x").key(keys::Esc);
  viewDatabaseCommand(ctx());
  EXPECT_EQ(ctx().currentTeam, 3);
  EXPECT_EQ(ctx().screen.cells, before.cells);
}

struct TurnoversTest : ViewsTest {
  // Division 1 holds teams 1, 7, 13, 19 and 25.
  void SetUp() override {
    folder.setSlot(7, 0, played(gameOf(1, 7, 8), {10, 50, 100, 1}, {7, 40, 90, 2}));
    folder.setSlot(7, 1, played(gameOf(2, 9, 7), {0, 20, 50, 3}, {3, 30, 60, 2}));
    for (int s = 0; s < 4; ++s)
      folder.setSlot(13, s, played(gameOf(s + 1, 13, 14), {7, 10, 10, s == 0}, {0, 0, 0, 0}));
    // With no points on either side and no rushing yards for the visitors the game counts as not
    // entered, in spite of the passing yards, the hosts' 80 rushing yards and the turnovers.
    folder.setSlot(25, 0, played(gameOf(1, 25, 26), {0, 0, 100, 4}, {0, 80, 0, 3}));
    ViewsTest::SetUp();
  }
};

TEST_F(TurnoversTest, TheStandingsOfADivisionInTeamOrder) {
  console().key(keys::Enter);
  ASSERT_TRUE(waits(turnoversCommand));
  EXPECT_EQ(row(9, 28, 24), "American East Conference");
  EXPECT_EQ(row(11, 15, 51), "Team            GA  TA   +/-  Gms   Avg GA   Avg TA");
  EXPECT_EQ(row(13, 15, 50), "Team 1           3   3     0    3     1.0      1.0");
  EXPECT_EQ(row(14, 15, 50), "Team 7           3   5    +2    2     1.5      2.5");
  // One giveaway in four games is 0.25, which appears as 0.2.
  EXPECT_EQ(row(15, 15, 50), "Team 13          1   0    -1    4     0.2      0.0");
  EXPECT_EQ(row(16, 15, 50), "Team 19          0   0     0    0     0.0      0.0");
  EXPECT_EQ(row(17, 15, 50), "Team 25          0   0     0    0     0.0      0.0")
      << "turnovers of a game without data do not count";
  EXPECT_EQ(attrAt(13, 15), ctx().colours.bar);
  EXPECT_EQ(charAt(18, 12), 0xC8) << "the window's bottom on row 18";
}

TEST_F(TurnoversTest, ADivisionWithTooManyTeamsFillsOnlyItsRows) {
  // Division 2 holds teams 2, 8, 14, 20 and 26 in these files; its window has four rows.
  console().key(keys::Down).key(keys::Enter);
  // Teams 2, 8, 14 and 20 take rows 13 to 16. The fifth, team 26, gets no row, which keeps the
  // border on row 17 whole.
  ASSERT_TRUE(waits(turnoversCommand));
  EXPECT_EQ(row(9, 27, 27), "American Central Conference");
  EXPECT_EQ(row(16, 15, 7), "Team 20");
  EXPECT_EQ(charAt(17, 12), 0xC8) << "the frame is whole";
  EXPECT_EQ(row(17, 15, 7), std::string(7, '\xCD'));
}

TEST_F(TurnoversTest, TheListComesBackAfterTheWindowAndRemembersTheDivision) {
  console().key(keys::Down).key(keys::Down).key(keys::Enter).keys("x");
  ASSERT_TRUE(waits(turnoversCommand));
  EXPECT_EQ(charAt(5, 34), 0xC9) << "the list is back";
  EXPECT_EQ(attrAt(8, 36), ctx().colours.highlight) << "on American West";
  restart();
  // Copied after restart(), because that replaces the run and the screen with it.
  Screen before = ctx().screen;
  console().key(keys::Down).key(keys::Enter).keys("x").key(keys::Esc);
  turnoversCommand(ctx());
  EXPECT_EQ(ctx().remembered.division, 2);
  EXPECT_EQ(ctx().screen.cells, before.cells);
}

}  // namespace
}  // namespace tallyhawk
