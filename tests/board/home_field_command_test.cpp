#include "board/home_field_command.h"

#include "board/board_fixture.h"
#include "season/file_layout.h"

namespace tallyhawk {
namespace {

using testing::Bytes;
using testing::HIGHLIGHT;

// The team list: box at row 3, column 4, entries from row 4, column 6. The values:
// box at row 7, column 26, "0" on row 8 and "9" on row 17, in column 28.
constexpr int VALUE_COLUMN = 28;

struct HomeFieldTest : testing::BoardTest {
  int highlightedValue() const {
    for (int r = 8; r <= 17; ++r)
      if (ctx.screen.at(r, VALUE_COLUMN).attr == HIGHLIGHT) return r - 8;
    return -1;
  }
  Bytes schedule() const { return folder.readFile(SCHEDULE_FILE); }
};

TEST_F(HomeFieldTest, TheValueListOpensOnTheStoredAdvantageAndEnterKeepsIt) {
  setHomeField(2, 3);
  ctx.currentTeam = 2;
  run.console.key(keys::Enter);
  ASSERT_TRUE(waits(homeFieldCommand));
  EXPECT_EQ(picture(5, 6, 13), "Team 2       ") << "the team list on the current team";
  EXPECT_EQ(ctx.screen.at(5, 6).attr, HIGHLIGHT);
  EXPECT_EQ(highlightedValue(), 3);

  Bytes before = schedule();
  ctx.screen = Screen{};
  Screen screen = ctx.screen;
  run.console.key(keys::Enter).key(keys::Enter);
  homeFieldCommand(ctx);
  EXPECT_EQ(schedule(), before) << "nothing written";
  EXPECT_EQ(ctx.screen.cells, screen.cells) << "both lists gone";
}

TEST_F(HomeFieldTest, EnterOrEscTakesTheHighlightedValueForTheChosenTeamAlone) {
  setHomeField(2, 3);
  setHomeField(5, 1);
  struct Case {
    Key last;
    int downs;
    std::uint8_t stored;
  };
  for (Case c : {Case{keys::Esc, 4, 5}, Case{keys::Enter, 1, 6}}) {
    Bytes expected = schedule();
    expected[homeFieldOffset(5)] = c.stored;
    ctx.currentTeam = 2;
    run.console.key(keys::Down).key(keys::Down).key(keys::Down).key(keys::Enter);  // team 5
    for (int k = 0; k < c.downs; ++k) run.console.key(keys::Down);
    run.console.key(c.last);
    homeFieldCommand(ctx);
    EXPECT_EQ(ctx.currentTeam, 5);
    EXPECT_EQ(schedule(), expected) << int(c.stored);
  }
}

TEST_F(HomeFieldTest, EscInTheTeamListChangesNothingButTheCurrentTeamFollows) {
  Bytes before = schedule();
  ctx.currentTeam = 0;
  Screen screen = ctx.screen;
  run.console.key(keys::Down).key(keys::Esc);
  homeFieldCommand(ctx);
  EXPECT_EQ(ctx.currentTeam, 2);
  EXPECT_EQ(schedule(), before);
  EXPECT_EQ(ctx.screen.cells, screen.cells);
}

TEST_F(HomeFieldTest, AStoredAdvantageOutsideNoughtToNineOpensOnNought) {
  for (int stored : {12, -1}) {
    setHomeField(1, stored);
    ctx.currentTeam = 1;
    run.console.key(keys::Enter);
    ASSERT_TRUE(waits(homeFieldCommand));
    EXPECT_EQ(highlightedValue(), 0) << stored;
    ctx.screen = Screen{};
    run.console.key(keys::Enter).key(keys::Enter);
    homeFieldCommand(ctx);
    EXPECT_EQ(bytes(SCHEDULE_FILE, homeFieldOffset(1), 2), (Bytes{0, 0})) << stored;
  }
}

}  // namespace
}  // namespace tallyhawk
