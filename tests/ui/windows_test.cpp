/*
 * Checks that windows and message boxes draw their frames in the right cells and put back what
 * they covered. The fixture fills the screen with known text, and the tests compare single cells
 * or whole snapshots taken before opening and after closing. Message boxes take their top row from
 * the cursor and close in reverse order of opening.
 */
#include "ui/windows.h"

#include <gtest/gtest.h>

#include "support/test_run.h"
#include "ui/cells.h"

namespace tallyhawk {
namespace {

struct WindowTest : ::testing::Test {
  testing::TestRun run;
  // Refers into run, so run has to be declared first.
  Context& ctx = run.ctx;
  void SetUp() override {
    ctx.colours = *schemeColours(3);
    // Each row repeats its own letter, from b in row 1 to z in row 25, so text restored to the
    // wrong row would show.
    for (int r = 1; r <= 25; ++r)
      putTextAt(ctx.screen, std::string(80, static_cast<char>('a' + r % 26)), r, 1, 7);
  }
};

TEST_F(WindowTest, WindowHasFrameShadowAndComesBackOnClose) {
  Screen before = ctx.screen;
  openWindow(ctx, {7, 13, 15, 68});
  // 201, 187, 200 and 188 are the CP437 double-line corners: top left, top right, bottom left and
  // bottom right.
  EXPECT_EQ(ctx.screen.at(7, 13).ch, 201);
  EXPECT_EQ(ctx.screen.at(15, 68).ch, 188);
  EXPECT_EQ(ctx.screen.at(10, 20).attr, ctx.colours.box);
  EXPECT_EQ(ctx.screen.at(8, 69).attr, ATTR_SHADOW);
  EXPECT_EQ(ctx.screen.at(16, 15).attr, ATTR_SHADOW);
  EXPECT_EQ(ctx.screen.at(16, 14).attr, 7) << "the shadow starts two columns in";
  closeWindow(ctx, {7, 13, 15, 68});
  EXPECT_EQ(ctx.screen.cells, before.cells);
}

TEST_F(WindowTest, MessageBoxGeometry) {
  struct Case {
    int row, lines, width, left, right, bottom;
  };
  // The frame is four columns wider than the text: width 52 spans columns 12 to 67, which is 56.
  // The bottom is row + lines + 1, as in 16 + 1 + 1 = 18, except in the last case, where 25 would
  // result and the box ends at 22.
  for (Case c : {Case{16, 1, 52, 12, 67, 18}, Case{2, 1, 28, 24, 55, 4},
                 Case{15, 1, 19, 29, 51, 17}, Case{18, 6, 30, 23, 56, 22}}) {
    ctx.screen.cursor.row = c.row;
    openMessageBox(ctx, c.lines, c.width, ctx.colours.box);
    EXPECT_EQ(ctx.screen.at(c.row, c.left).ch, 201) << c.width;
    EXPECT_EQ(ctx.screen.at(c.row, c.right).ch, 187) << c.width;
    EXPECT_EQ(ctx.screen.at(c.bottom, c.left).ch, 200) << c.width;
    EXPECT_EQ(ctx.screen.cursor.row, c.row + 1);
    EXPECT_EQ(ctx.screen.cursor.column, c.left + 2);
    closeMessageBox(ctx);
  }
}

TEST_F(WindowTest, NestedBoxesEachPutBackWhatTheyCovered) {
  Screen before = ctx.screen;
  ctx.screen.cursor.row = 16;
  openMessageBox(ctx, 1, 30, ctx.colours.box);
  Screen withFirst = ctx.screen;
  // Twelve lines from row 9 reach row 22 and cover the first box entirely, so the second close has
  // to bring that box back, not the bare text.
  ctx.screen.cursor.row = 9;
  openMessageBox(ctx, 12, 58, ctx.colours.box);
  closeMessageBox(ctx);
  EXPECT_EQ(ctx.screen.cells, withFirst.cells) << "one close restores what the second saved";
  closeMessageBox(ctx);
  EXPECT_EQ(ctx.screen.cells, before.cells) << "and the first still closes properly";
  closeMessageBox(ctx);  // none open: nothing happens
  EXPECT_EQ(ctx.screen.cells, before.cells);
}

}  // namespace
}  // namespace tallyhawk
