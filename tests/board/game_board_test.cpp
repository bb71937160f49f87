#include "board/game_board.h"

#include "board/board_fixture.h"
#include "season/file_layout.h"

namespace tallyhawk {
namespace {

using testing::Bytes;
using testing::HIGHLIGHT;

// The list: its box at row 3, column 31; entry k on row 3 + k, its text from column 33.
constexpr int LIST_TEXT_COLUMN = 33;
constexpr int LIST_WIDTH = 38;

struct GameBoardTest : testing::BoardTest {
  std::string listRow(int k) const { return picture(3 + k, LIST_TEXT_COLUMN, LIST_WIDTH); }
  // Chooses the first game and types the spread and the totals line (auto vigorish).
  void confirmGame(const std::string& spread, const std::string& totals) {
    run.console.key(keys::Enter);
    type(spread);
    type(totals);
    run.console.keys("Y");
  }
  Bytes lineBytes(int team, int slot) const {
    return bytes(SCHEDULE_FILE, slotOffset(Season::This, team, slot) + 22, 2);
  }
};

TEST_F(GameBoardTest, TheWeeksGamesAreListedOnceByTheVisitorsNumberWithTheirLines) {
  addGame(6, 5, 2, NO_LINE);
  addGame(6, 1, 9, 0);
  addGame(6, 3, 4, -35);
  addGame(6, 6, 7, -NO_LINE);
  GameRecord stray;  // a slot naming a team outside 1-28 is left out
  stray.week = 6;
  stray.awayTeam = 40;
  stray.homeTeam = 8;
  folder.setSlot(8, 5, stray);
  Screen before = ctx.screen;

  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(picture(3, 31, 1), "╔");
  EXPECT_EQ(listRow(1), "Team 1        vs. TEAM 9          Pick");
  EXPECT_EQ(listRow(2), "Team 3        vs. TEAM 4          -3.5");
  EXPECT_EQ(listRow(3), "Team 5        vs. TEAM 2          NL  ");
  EXPECT_EQ(listRow(4), "Team 6        vs. TEAM 7          NL  ");
  EXPECT_EQ(picture(8, 31, 1), "╚") << "four games, no more";
  EXPECT_EQ(ctx.screen.at(4, LIST_TEXT_COLUMN).attr, HIGHLIGHT);
  EXPECT_EQ(ctx.helpTopic, 220);

  ctx.screen = before;
  run.console.key(keys::Esc);
  runGameBoard(ctx);
  EXPECT_EQ(ctx.screen.cells, before.cells) << "Esc ends the command and the list goes";
}

TEST_F(GameBoardTest, PostSeasonWeeksListTheirOwnGamesByTitleUntilTheTeamsAreIn) {
  for (int g = 1; g <= POST_GAME_COUNT; ++g) setPostTitle(g, "Game " + std::to_string(g));
  setPostGame(2, 3, 7, NO_LINE);
  setPostGame(3, 40, 7, 0);  // a team outside 1-28: no teams yet
  struct Case {
    int week;
    std::vector<std::string> rows;
  };
  for (const Case& c :
       {Case{18, {"Game 1", "Team 3        vs. TEAM 7          NL  ", "Game 3", "Game 4"}},
        Case{19, {"Game 5", "Game 6", "Game 7", "Game 8"}}, Case{20, {"Game 9", "Game 10"}},
        Case{21, {"Game 11"}}}) {
    ctx.currentWeek = c.week;
    ctx.helpTopic = 0;
    ASSERT_TRUE(waits(runGameBoard));
    for (std::size_t k = 1; k <= c.rows.size(); ++k) {
      std::string expected = c.rows[k - 1];
      expected.resize(LIST_WIDTH, ' ');
      EXPECT_EQ(listRow(static_cast<int>(k)), expected) << "week " << c.week << " entry " << k;
    }
    EXPECT_EQ(picture(4 + static_cast<int>(c.rows.size()), 31, 1), "╚") << c.week;
    EXPECT_EQ(ctx.helpTopic, 223) << c.week;
  }
}

TEST_F(GameBoardTest, AWeekWithoutGamesOpensNoGameScreenAndEscLeaves) {
  auto files = allFiles();
  run.console.key(keys::Enter).key(keys::Enter).key(keys::Esc);
  runGameBoard(ctx);
  EXPECT_EQ(run.console.scriptLeft(), 0u);
  EXPECT_TRUE(ctx.ui.windows.empty());
  EXPECT_EQ(allFiles(), files);
}

TEST_F(GameBoardTest, AConfirmedSpreadIsStoredInBothCopiesAndTheListShowsIt) {
  addGame(6, 1, 9, 0);
  addGame(6, 4, 2, NO_LINE);
  run.console.key(keys::Down).key(keys::Enter);
  type("-3.");
  type("");
  run.console.keys("x3y").keys("N");  // keys outside Y and N are ignored; y is Y
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(lineBytes(2, 5), (Bytes{0xDD, 0xFF}));
  EXPECT_EQ(lineBytes(4, 5), (Bytes{0xDD, 0xFF}));
  EXPECT_EQ(slot(9, 5).homeLine, 0) << "the other game keeps its line";
  EXPECT_EQ(listRow(2), "Team 4        vs. TEAM 2          -3.5");
  EXPECT_EQ(ctx.screen.at(5, LIST_TEXT_COLUMN).attr, HIGHLIGHT) << "back on the game chosen";
  EXPECT_EQ(ctx.helpTopic, 220);
}

TEST_F(GameBoardTest, AnEmptySpreadIsPickEmAndStoredAsZero) {
  addGame(6, 4, 2, NO_LINE);
  confirmGame("", "");
  run.console.keys("N");
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(lineBytes(2, 5), (Bytes{0, 0}));
  EXPECT_EQ(listRow(1), "Team 4        vs. TEAM 2          Pick");
}

TEST_F(GameBoardTest, TheLineGoesToTheSlotOfTheWeekSearchedDownFromItsOwn) {
  struct Case {
    int week, awaySlot, homeSlot;
  };
  for (Case c : {Case{17, 15, 15}, Case{3, 2, 1}, Case{16, 15, 14}}) {
    ctx.currentWeek = c.week;
    addGame(c.week, 4, 2, NO_LINE, c.awaySlot, c.homeSlot);
    confirmGame("-7", "");
    run.console.keys("N").key(keys::Esc);
    runGameBoard(ctx);
    EXPECT_EQ(lineBytes(4, c.awaySlot), (Bytes{0xBA, 0xFF})) << "week " << c.week;
    EXPECT_EQ(lineBytes(2, c.homeSlot), (Bytes{0xBA, 0xFF})) << "week " << c.week;
  }
}

TEST_F(GameBoardTest, AGameWithoutItsCopyInOneBlockLeavesThatBlockAlone) {
  GameRecord game;
  game.week = 6;
  game.awayTeam = 4;
  game.homeTeam = 2;
  game.homeLine = NO_LINE;
  folder.setSlot(2, 5, game);  // team 4's block has no week 6
  Bytes before = bytes(SCHEDULE_FILE, slotOffset(Season::This, 4, 0), 384);
  confirmGame("-7", "");
  run.console.keys("N").key(keys::Esc);
  runGameBoard(ctx);
  EXPECT_EQ(lineBytes(2, 5), (Bytes{0xBA, 0xFF}));
  EXPECT_EQ(bytes(SCHEDULE_FILE, slotOffset(Season::This, 4, 0), 384), before);
}

TEST_F(GameBoardTest, NoOrEscAtTheQuestionClearsTheFiguresAndWritesNothing) {
  addGame(6, 4, 2, NO_LINE);
  auto files = allFiles();
  run.console.key(keys::Enter);
  type("-3.");
  type("41.");
  run.console.keys("N");
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(picture(8, 8, 66), placed(8, 66, {{8, "  Spread:"}, {50, "Vig:"}}));
  EXPECT_EQ(picture(9, 8, 66), placed(8, 66, {{8, "U/O Line:"}, {50, "BTW:  $ 0"}}));
  EXPECT_EQ(picture(23, 8, 30), "Enter The Spread For TEAM 2:  ");
  EXPECT_EQ(ctx.helpTopic, 170);

  fresh();
  run.console.key(keys::Enter);
  type("-3.");
  type("41.");
  run.console.keys("N");
  type("7");
  type("");
  run.console.key(keys::Esc).key(keys::Esc);  // Esc at the question, then in the spread
  runGameBoard(ctx);
  EXPECT_EQ(allFiles(), files);
}

TEST_F(GameBoardTest, EscInTheSecondGamesSpreadKeepsTheFirstGamesLineAndPick) {
  addGame(6, 4, 2, NO_LINE);
  addGame(6, 5, 3, NO_LINE);
  confirmGame("-3.", "");
  run.console.keys("N").key(keys::Down).key(keys::Enter).keys("1").key(keys::Esc);
  runGameBoard(ctx);
  EXPECT_EQ(slot(2, 5).homeLine, -35);
  EXPECT_EQ(slot(3, 5).homeLine, NO_LINE);
  // Nothing played yet: both margins are the spread, below 0, so the visitors.
  EXPECT_EQ(folder.readFile(PICKS_FILE), testing::fieldBytes({6, 0, 4, 2, 35, 0, 0, 11, 0, 0}));
  EXPECT_TRUE(ctx.ui.windows.empty());
}

TEST_F(GameBoardTest, SpreadsOfAHundredAndTotalsOfAThousandAreAskedForAgain) {
  addGame(6, 4, 2, NO_LINE);
  run.console.key(keys::Enter);
  type("100");
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(picture(23, 8, 35), "Enter The Spread For TEAM 2:       ") << "an empty field";
  EXPECT_EQ(picture(8, 19, 6), "      ") << "nothing taken";

  fresh();
  run.console.key(keys::Enter);
  type("100");
  type("-100");
  type("99.");
  type("5000");
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(picture(8, 19, 13), "TEAM 2 + 99.5");
  EXPECT_EQ(picture(23, 8, 42), "Enter The Under/Over (Totals) Line:       ");
  EXPECT_EQ(picture(9, 18, 8), "        ");

  fresh();
  run.console.key(keys::Enter);
  type("99.");
  type("999.");
  run.console.keys("YN").key(keys::Esc);
  runGameBoard(ctx);
  EXPECT_EQ(lineBytes(2, 5), (Bytes{0xE3, 0x03})) << "995";
}

}  // namespace
}  // namespace tallyhawk
