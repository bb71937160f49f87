#include "board/vigorish_command.h"

#include "board/board_fixture.h"

namespace tallyhawk {
namespace {

using testing::HIGHLIGHT;

// The mode list: box at row 13, column 45, entries on rows 14-15 from column 47. The
// rate list: box at row 13, column 64, entries on rows 14-20 from column 66.
constexpr int MODE_TEXT = 47;
constexpr int RATE_TEXT = 66;

struct VigorishTest : testing::BoardTest {
  int highlightedRow(int column, int top, int bottom) const {
    for (int r = top; r <= bottom; ++r)
      if (ctx.screen.at(r, column).attr == HIGHLIGHT) return r;
    return 0;
  }
  void settings(std::int16_t autoVigorish, std::int16_t rate) {
    ctx.settings.autoVigorish = autoVigorish;
    ctx.settings.autoVigRate = rate;
  }
};

TEST_F(VigorishTest, TheModeInForceIsMarked) {
  settings(FLAG_OFF, 100);
  ASSERT_TRUE(waits(vigorishCommand));
  EXPECT_EQ(picture(14, MODE_TEXT, 12), "Auto Vig   ∅");
  EXPECT_EQ(picture(15, MODE_TEXT, 12), "Manual Vig √");
  settings(FLAG_ON, 100);
  ASSERT_TRUE(waits(vigorishCommand));
  EXPECT_EQ(picture(14, MODE_TEXT, 12), "Auto Vig   √");
  EXPECT_EQ(picture(15, MODE_TEXT, 12), "Manual Vig ∅");
}

TEST_F(VigorishTest, TheRateListOpensOnTheRateInForce) {
  struct Case {
    std::int16_t rate;
    int row;  // of the highlighted entry
    const char* text;
  };
  for (Case c : {Case{100, 14, "10%"}, Case{50, 19, " 5%"}, Case{70, 17, " 7%"}, Case{0, 20, " 0%"},
                 Case{120, 14, "10%"}, Case{5, 20, " 0%"}}) {
    settings(FLAG_ON, c.rate);
    ctx.remembered.vigorishMode = 1;
    run.console.key(keys::Enter);
    ASSERT_TRUE(waits(vigorishCommand));
    EXPECT_EQ(highlightedRow(RATE_TEXT, 14, 20), c.row) << c.rate;
    EXPECT_EQ(picture(c.row, RATE_TEXT, 3), c.text) << c.rate;
  }
}

TEST_F(VigorishTest, EnterOnARateSetsAutomaticModeAtThatRate) {
  struct Case {
    std::vector<Key> keys;
    std::int16_t autoVigorish, rate;
  };
  for (const Case& c : {Case{{keys::Enter, keys::End, keys::Enter}, FLAG_ON, 0},
                        Case{{keys::Enter, keys::Up, keys::Enter}, FLAG_ON, 80},
                        Case{{keys::Down, keys::Enter}, FLAG_OFF, 70},
                        Case{{keys::Enter, keys::Esc, keys::Esc}, FLAG_OFF, 70},
                        Case{{keys::Enter, keys::Esc, keys::Down, keys::Enter}, FLAG_OFF, 70},
                        Case{{keys::Esc}, FLAG_OFF, 70}}) {
    settings(FLAG_OFF, 70);
    ctx.remembered.vigorishMode = 1;
    Screen before = ctx.screen;
    for (Key k : c.keys) run.console.key(k);
    vigorishCommand(ctx);
    EXPECT_EQ(ctx.settings.autoVigorish, c.autoVigorish) << c.keys.size();
    EXPECT_EQ(ctx.settings.autoVigRate, c.rate) << c.keys.size();
    EXPECT_EQ(ctx.screen.cells, before.cells) << "both lists gone";
  }
}

TEST_F(VigorishTest, TheRateListKeepsItsHighlightAfterEscAndTheModeListIsRemembered) {
  settings(FLAG_ON, 100);
  run.console.key(keys::Enter).key(keys::Down).key(keys::Down).key(keys::Esc).key(keys::Enter);
  ASSERT_TRUE(waits(vigorishCommand));
  EXPECT_EQ(highlightedRow(RATE_TEXT, 14, 20), 16) << "still on 8 %";

  ctx.screen = Screen{};
  run.console.key(keys::Down).key(keys::Esc);
  vigorishCommand(ctx);
  EXPECT_EQ(ctx.remembered.vigorishMode, 2);
  ASSERT_TRUE(waits(vigorishCommand));
  EXPECT_EQ(highlightedRow(MODE_TEXT, 14, 15), 15) << "opens on Manual Vig";
}

}  // namespace
}  // namespace tallyhawk
