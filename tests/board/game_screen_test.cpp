#include "board/game_screen.h"

#include "board/board_fixture.h"
#include "board/game_board.h"

namespace tallyhawk {
namespace {

using testing::BOX;
using testing::ITEM;

// Rows 7-10 as the figures leave them, read from column 8 to the window's last
// inner column, 73.
constexpr int FROM = 8;
constexpr int WIDTH = 66;

struct GameScreenTest : testing::BoardTest {
  std::string row(int r) const { return picture(r, FROM, WIDTH); }
  static std::string line(std::initializer_list<std::pair<int, std::string>> texts) {
    return placed(FROM, WIDTH, texts);
  }
};

TEST_F(GameScreenTest, TheWindowHasTheGameItsRulesAndTheWeek) {
  addGame(6, 4, 2, NO_LINE);
  run.console.key(keys::Enter);
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(picture(4, 6, 1), "╔");
  EXPECT_EQ(picture(24, 74, 1), "╝");
  EXPECT_EQ(ctx.screen.at(25, 76).attr, ATTR_SHADOW) << "the shadow";
  EXPECT_EQ(picture(5, 24, 38), "Team 4        vs. TEAM 2          NL  ");
  EXPECT_EQ(ctx.screen.at(5, 24).attr, ITEM);
  std::string rule = "╟" + [] {
    std::string s;
    for (int i = 0; i < 67; ++i) s += "─";
    return s;
  }() + "╢";
  EXPECT_EQ(picture(6, 6, 69), rule);
  EXPECT_EQ(picture(22, 6, 69), rule);
  EXPECT_EQ(ctx.screen.at(6, 6).attr, BOX);
  EXPECT_EQ(row(7), line({{8, " Gm Date:  10/09/94"}, {47, "Week #:  6"}}));
  EXPECT_EQ(row(10), line({{8, "  Bet(s):"}}));
  EXPECT_EQ(picture(23, 8, 30), "Enter The Spread For TEAM 2:  ");
  EXPECT_EQ(ctx.helpTopic, 170);
}

TEST_F(GameScreenTest, TheFiguresAreShownOnRowsEightAndNine) {
  addGame(6, 4, 2, NO_LINE);
  struct Case {
    const char* spread;
    const char* totals;
    const char* vigorish;  // nullptr: automatic at 10 %
    const char* homeSide;
    const char* totalsText;
    const char* vigText;
  };
  for (Case c : {Case{"-3.", "", nullptr, "TEAM 2 ∅-3.5", " No Line", "Vig:  10%  (Auto Vig)"},
                 Case{"3.", "41.", "5", "TEAM 2 + 3.5", " 41.5", "Vig:  5%  (Manual Vig)"},
                 Case{"", "4", "", "TEAM 2 ∅Pick 'em", " 4", "Vig:  0%  (Manual Vig)"},
                 Case{"-7", ".", "10", "TEAM 2 ∅-7", " .5", "Vig:  10%  (Manual Vig)"}}) {
    ctx.settings.autoVigorish = c.vigorish ? FLAG_OFF : FLAG_ON;
    fresh();
    run.console.key(keys::Enter);
    type(c.spread);
    type(c.totals);
    if (c.vigorish) type(c.vigorish);
    ASSERT_TRUE(waits(runGameBoard));
    EXPECT_EQ(row(8), line({{8, "  Spread:"}, {19, c.homeSide}, {50, c.vigText}})) << c.spread;
    EXPECT_EQ(row(9), line({{8, "U/O Line:"}, {18, c.totalsText}, {50, "BTW:  $ 0"}})) << c.totals;
    EXPECT_EQ(picture(23, 8, 53), "Information Correct?  (Y/N)                          ");
  }
}

TEST_F(GameScreenTest, ManualVigorishIsAskedForAfterTheTotals) {
  addGame(6, 4, 2, NO_LINE);
  ctx.settings.autoVigorish = FLAG_OFF;
  run.console.key(keys::Enter);
  type("-3.");
  type("");
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(picture(23, 8, 44), "Enter Vigorish:                             ");
  EXPECT_EQ(ctx.screen.cursor.row, 23);
  EXPECT_EQ(ctx.screen.cursor.column, 26);
  EXPECT_FALSE(ctx.screen.cursor.visible);
}

TEST_F(GameScreenTest, APostSeasonGameShowsItsTitleForTheDate) {
  setPostTitle(5, "Divisional #1");
  setPostGame(5, 3, 7, NO_LINE);
  ctx.currentWeek = 19;
  run.console.key(keys::Enter);
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(row(7), line({{8, " Gm Date:  Divisional #1"}, {47, "Week #:  19"}}));
}

}  // namespace
}  // namespace tallyhawk
