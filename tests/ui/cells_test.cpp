#include "ui/cells.h"

#include <gtest/gtest.h>

#include "support/test_run.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

std::string text(const Screen& s, int row, int column, int length) {
  return readScreenText(s, row, column, length);
}

TEST(Cells, TextRunsOnIntoTheNextRowAndStopsAtTheLastCell) {
  Screen s;
  putTextAt(s, "abcd", 1, 79, 0x17);
  EXPECT_EQ(text(s, 1, 79, 2), "ab");
  EXPECT_EQ(text(s, 2, 1, 2), "cd");
  putTextAt(s, "xyz", 25, 79, 0x17);  // the "z" falls off the screen
  EXPECT_EQ(text(s, 25, 79, 2), "xy");
  EXPECT_EQ(s.at(1, 1).ch, ' ');
}

TEST(Cells, KeepAttributeWritesCharactersOnly) {
  Screen s;
  paintRect(s, {3, 1, 3, 10}, 31);
  putTextAt(s, "hi", 3, 2, ATTR_KEEP);
  EXPECT_EQ(s.at(3, 2).ch, 'h');
  EXPECT_EQ(s.at(3, 2).attr, 31);
}

TEST(Cells, FrameStylesUseTheirGlyphs) {
  struct Case {
    int style;
    std::uint8_t topLeft, horizontal, vertical, bottomRight;
  };
  for (Case c :
       {Case{1, 218, 196, 179, 217}, Case{2, 201, 205, 186, 188}, Case{3, 213, 205, 179, 190},
        Case{4, 214, 196, 186, 189}, Case{42, 42, 42, 42, 42}}) {
    Screen s;
    drawFrame(s, {2, 2, 5, 8}, c.style, 7);
    EXPECT_EQ(s.at(2, 2).ch, c.topLeft) << c.style;
    EXPECT_EQ(s.at(2, 5).ch, c.horizontal) << c.style;
    EXPECT_EQ(s.at(3, 8).ch, c.vertical) << c.style;
    EXPECT_EQ(s.at(5, 8).ch, c.bottomRight) << c.style;
    EXPECT_EQ(s.at(3, 5).ch, ' ') << "the inside is untouched";
  }
}

TEST(Cells, ScrollUpMovesContentAndBlanksTheFreedRowsKeepingTheirColours) {
  Screen s;
  putTextAt(s, "one", 6, 17, 0x31);
  putTextAt(s, "two", 7, 17, 0x31);
  putTextAt(s, "six", 8, 17, 0x42);
  scrollUp(s, {6, 17, 8, 20}, 2);
  EXPECT_EQ(text(s, 6, 17, 3), "six");
  EXPECT_EQ(text(s, 7, 17, 3), "   ");
  EXPECT_EQ(text(s, 8, 17, 3), "   ");
  EXPECT_EQ(s.at(8, 17).attr, 0x42);
}

TEST(Cells, SaveAndRestoreGiveBackEveryCell) {
  Screen s;
  putTextAt(s, "keep me", 10, 10, 0x1F);
  std::vector<Cell> saved = saveRect(s, {10, 10, 11, 20});
  clearRect(s, {1, 1, 25, 80}, 0);
  restoreRect(s, {10, 10, 11, 20}, saved);
  EXPECT_EQ(text(s, 10, 10, 7), "keep me");
  EXPECT_EQ(s.at(10, 10).attr, 0x1F);
}

struct WindowTest : ::testing::Test {
  testing::TestRun run;
  Context& ctx = run.ctx;
  void SetUp() override {
    ctx.colours = *schemeColours(3);
    for (int r = 1; r <= 25; ++r)
      putTextAt(ctx.screen, std::string(80, static_cast<char>('a' + r % 26)), r, 1, 7);
  }
};

TEST_F(WindowTest, WindowHasFrameShadowAndComesBackOnClose) {
  Screen before = ctx.screen;
  openWindow(ctx, {7, 13, 15, 68});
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
