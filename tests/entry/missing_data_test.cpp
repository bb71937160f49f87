/*
 * Checks which teams still lack figures for the week before the current one, first as plain team
 * numbers, then through the list and the data entry it opens, and last through the main menu item.
 * The set-up writes week 1 to the season files and then starts a run over them. The tests feed
 * scripted keys and afterwards look at the screen, the context and the files. Since restart()
 * replaces the context, the menu has to be built again after it.
 */
#include "entry/missing_data.h"

#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "app/main_menu.h"
#include "app/opening_screen.h"
#include "entry/data_entry.h"
#include "entry/entry_fixture.h"

namespace tallyhawk {
namespace {

using testing::gameOf;
using testing::played;

constexpr int LIST_TEXT_COLUMN = 36;  // the chooser's texts

struct MissingDataTest : testing::EntryTest {
  // Week 1: team 1 at 2 and team 5 at 6 without data, team 3 at 4 entered by team 3
  // only; every other team on its bye.
  void SetUp() override {
    setGame(0, 0, gameOf(1, 1, 2));
    setGame(0, 0, gameOf(1, 5, 6));
    // Teams 3 and 4 hold different copies of the same game, so a lookup has to go by the team's
    // own block: 3 counts as entered, 4 as missing.
    folder.setSlot(3, 0, played(gameOf(1, 3, 4), {10, 80, 150, 1}, {13, 90, 160, 2}));
    folder.setSlot(4, 0, gameOf(1, 3, 4));
    restart();
  }
  void setPostGame(int game, const GameRecord& record) {
    std::vector<std::uint8_t> post = folder.readFile(POST_SEASON_FILE);
    GameBytes bytes = encodeGame(record);
    std::copy(bytes.begin(), bytes.end(), post.begin() + postGameOffset(game));
    folder.writeFile(POST_SEASON_FILE, post);
  }
  // Opens the files anew on each call, so it sees what a command has written to them in the
  // meantime.
  std::vector<int> missing(int week) {
    SeasonFile season = openSeason(classicLayout(), Season::This);
    DataFile post(POST_SEASON_FILE, FileAccess::ReadOnly);
    return teamsMissingData(ctx().shape, season, &post, week);
  }
};

TEST_F(MissingDataTest, TeamsWhoseGameOfTheWeekHasNoDataInTeamOrder) {
  EXPECT_EQ(missing(1), (std::vector<int>{1, 2, 4, 5, 6}));
  EXPECT_EQ(missing(0), std::vector<int>{});
  EXPECT_EQ(missing(2), std::vector<int>{}) << "everybody's bye";
}

TEST_F(MissingDataTest, InThePostSeasonThePreviousRoundsGamesWithTheirTeams) {
  setPostGame(1, gameOf(0, 9, 8));
  setPostGame(2, played(gameOf(0, 11, 12), {3, 0, 0, 0}, {0, 0, 0, 0}));
  setPostGame(3, gameOf(0, 0, 14));  // teams not entered
  EXPECT_EQ(missing(18), (std::vector<int>{8, 9}));
  EXPECT_EQ(missing(19), std::vector<int>{});
}

TEST_F(MissingDataTest, TheListStartsOnTheEntryAtCurrentTeamAndEndsOnTeamOne) {
  struct Case {
    int currentTeam;
    int highlightedRow;
  };
  // currentTeam is taken as a position in the list, not as a team number. Teams 1, 2, 4, 5 and 6
  // stand on rows 4 to 8, so 3 highlights the third entry, team 4 on row 6; 0 and 9 fall outside
  // the five entries and give the first row.
  for (Case c : {Case{0, 4}, Case{3, 6}, Case{9, 4}}) {
    restart();
    ctx().currentTeam = c.currentTeam;
    ASSERT_TRUE(waits([](Context& x) { missingDataCommand(x); }));
    EXPECT_EQ(row(4, LIST_TEXT_COLUMN, 6), "Team 1");
    EXPECT_EQ(row(6, LIST_TEXT_COLUMN, 6), "Team 4");
    EXPECT_EQ(row(8, LIST_TEXT_COLUMN, 6), "Team 6");
    EXPECT_EQ(attrAt(c.highlightedRow, LIST_TEXT_COLUMN), ctx().colours.highlight)
        << "currentTeam " << c.currentTeam;
    EXPECT_EQ(ctx().helpTopic, 33);
  }

  restart();
  console().key(keys::Down).key(keys::Down).key(keys::Enter).key(keys::Enter);  // team 4
  // The prompts run from team 4's side, the home team: its rushing and passing yards, the
  // visitors' yards, then points and turnovers with its own first. So 90, 160, 13 and 2 end up in
  // the home fields.
  for (int f : {90, 160, 80, 150, 13, 10, 2, 1}) console().keys(std::to_string(f)).key(keys::Enter);
  console().keys("y");
  EXPECT_EQ(missingDataCommand(ctx()), MissingData::Listed);
  EXPECT_EQ(slot(4, 0), played(gameOf(1, 3, 4), {10, 80, 150, 1}, {13, 90, 160, 2}));
  EXPECT_EQ(ctx().currentTeam, 1);
  EXPECT_EQ(missing(1), (std::vector<int>{1, 2, 5, 6}));

  console().key(keys::Esc);
  EXPECT_EQ(missingDataCommand(ctx()), MissingData::Listed);
  EXPECT_EQ(ctx().currentTeam, 0);
}

struct MissingDataMenuTest : MissingDataTest {
  void SetUp() override {
    MissingDataTest::SetUp();
    // The menu is held by the context that the base set-up has just created, so it can only be
    // built after that call.
    buildMainMenu(ctx());
    paintWorkAreaAndBanner(ctx());
  }
  bool unavailable() { return ctx().menu.isUnavailable(MISSING_DATA_ROW, DATA_MENU); }
  void runLoop() {
    console().pause();
    ASSERT_TRUE(session->runUntilWaiting([&] { runMainLoop(ctx()); }));
  }
};

TEST_F(MissingDataMenuTest, AllEnteredLeavesTheItemUnavailableUntilTheWeekChanges) {
  // With week 1 current the week looked at is 0, for which no team is missing, so the message box
  // comes up instead of the list.
  ctx().currentWeek = 1;
  console().alt('d').key(keys::Down).key(keys::Enter);
  ASSERT_TRUE(session->runUntilWaiting([&] { runMainLoop(ctx()); }));
  EXPECT_EQ(row(17, 25, 29), "All Data Entered For Week # 0");
  EXPECT_EQ(attrAt(17, 25), ctx().colours.item);
  EXPECT_EQ(charAt(16, 23), 0xC9) << "the box over rows 16-18, columns 23-56";
  EXPECT_EQ(charAt(18, 56), 0xBC);

  restart();
  buildMainMenu(ctx());
  ctx().currentWeek = 1;
  console().alt('d').key(keys::Down).key(keys::Enter).keys("x");
  runLoop();
  EXPECT_TRUE(unavailable());
  EXPECT_EQ(charAt(16, 23), ' ') << "the box is gone";

  console().alt('s').key(keys::Enter).key(keys::Down).key(keys::Enter);  // week 2
  runLoop();
  EXPECT_EQ(ctx().currentWeek, 2);
  EXPECT_FALSE(unavailable());
  console().alt('d').key(keys::Down).key(keys::Enter);
  runLoop();
  EXPECT_EQ(row(4, LIST_TEXT_COLUMN, 6), "Team 1") << "week 1's missing teams";
}

}  // namespace
}  // namespace tallyhawk
