/*
 * Draws frames, dividers and shadows on a Screen and compares them with pictures written out as
 * text. Two helpers read a rectangle back, one as UTF-8 glyphs and one as a map of shadow cells,
 * so that a failure shows the box as a whole. Rectangles are given as top row, left column, bottom
 * row, right column, counted from 1 with both ends included. Each drawing case starts from its own
 * blank Screen, so no case depends on another.
 */
#include "ui/boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "text/cp437.h"
#include "ui/cells.h"

namespace tallyhawk {
namespace {

// The rectangle's characters as glyphs, one line per row.
std::string glyphs(const Screen& screen, Rect rect) {
  std::string picture;
  for (int r = rect.r1; r <= rect.r2; ++r) {
    // The break goes before each row but the first, so the picture has no newline at its end and
    // can equal a literal.
    if (r > rect.r1) picture += '\n';
    for (int c = rect.c1; c <= rect.c2; ++c) picture += encodeUtf8(cp437Glyph(screen.at(r, c).ch));
  }
  return picture;
}

// The rectangle's shadow cells as '#', every other cell as '.'.
std::string shadows(const Screen& screen, Rect rect) {
  std::string picture;
  for (int r = rect.r1; r <= rect.r2; ++r) {
    if (r > rect.r1) picture += '\n';
    // A shadow is told by its attribute alone, since it recolours a cell and leaves the character.
    for (int c = rect.c1; c <= rect.c2; ++c)
      picture += screen.at(r, c).attr == ATTR_SHADOW ? '#' : '.';
  }
  return picture;
}

TEST(Frames, EachStyleDrawsItsGlyphsAndLeavesTheInside) {
  struct Case {
    const char* name;
    FrameGlyphs style;
    const char* picture;
  };
  for (Case c : {Case{"single", SINGLE_FRAME, "┌──┐\n│..│\n└──┘"},
                 Case{"double", DOUBLE_FRAME, "╔══╗\n║..║\n╚══╝"},
                 Case{"double across", DOUBLE_ACROSS_FRAME, "╒══╕\n│..│\n╘══╛"},
                 Case{"double down", DOUBLE_DOWN_FRAME, "╓──╖\n║..║\n╙──╜"}}) {
    Screen s;
    // The dots lie in columns 3-4 of row 3 with attribute 7 before the frame comes in 0x1E, so a
    // frame that filled its inside would change them.
    putTextAt(s, "..", 3, 3, 7);
    drawFrame(s, {2, 2, 4, 5}, c.style, 0x1E);
    EXPECT_EQ(glyphs(s, {2, 2, 4, 5}), c.picture) << c.name;
    EXPECT_EQ(s.at(2, 2).attr, 0x1E);
    EXPECT_EQ(s.at(3, 3).attr, 7) << "the inside is untouched";
  }
}

// A menu box is double under the bar only; each divider joins the sides of its frame.
TEST(Frames, AMenuBoxIsDoubleUnderTheBarAndADividerJoinsTheSidesOfItsFrame) {
  struct Case {
    const char* name;
    FrameGlyphs frame;
    DividerGlyphs divider;
    const char* picture;
  };
  for (Case c :
       {Case{"the menu's separator", MENU_FRAME, SINGLE_SIDED_DIVIDER, "╒══╕\n│  │\n├──┤\n└──┘"},
        Case{"a window's rule", DOUBLE_FRAME, DOUBLE_SIDED_DIVIDER, "╔══╗\n║  ║\n╟──╢\n╚══╝"}}) {
    Screen s;
    drawFrame(s, {2, 1, 5, 4}, c.frame, 7);
    // The divider covers columns 1-4, the frame's own side columns included, so its ends replace
    // the side characters with junctions and carry the divider's attribute.
    drawDivider(s, 4, 1, 4, c.divider, 0x1E);
    EXPECT_EQ(glyphs(s, {2, 1, 5, 4}), c.picture) << c.name;
    EXPECT_EQ(s.at(4, 1).attr, 0x1E) << c.name;
    EXPECT_EQ(s.at(4, 4).attr, 0x1E) << c.name;
  }
}

TEST(Frames, ABoxSqueezedIntoOneRowShowsItsBottomBorder) {
  Screen s;
  // Top and bottom are both row 22 and share their cells, so the border that remains is the one
  // expected to win.
  drawFrame(s, {22, 1, 22, 4}, DOUBLE_FRAME, 7);
  EXPECT_EQ(glyphs(s, {22, 1, 22, 4}), "╚══╝");
}

TEST(Frames, NothingIsWrittenOffTheScreen) {
  Screen s;
  // Of rows 24-26 and columns 78-82 only rows 24-25 and columns 78-80 exist on the screen.
  drawFrame(s, {24, 78, 26, 82}, DOUBLE_FRAME, 7);
  EXPECT_EQ(glyphs(s, {24, 78, 25, 80}), "╔══\n║  ");
  EXPECT_EQ(glyphs(s, {1, 1, 1, 3}), "   ") << "no wrap into the first row";
}

TEST(Shadows, OneRowBelowAndTwoColumnsRightUnlessTheyWouldPassColumn80) {
  struct Case {
    Rect box;
    const char* picture;  // rows 2-5, columns 70-80
  };
  // A box in columns 70-76 gets columns 77-78 on rows 3-5 and, on row 5, columns 72-78. With the
  // right border at 78 the shadow just fits, in 79-80. At 79 the side shadow is dropped whole, not
  // cut to one column, and the bottom one ends at the box's own right border.
  for (Case c : {Case{{2, 70, 4, 76},
                      "...........\n"
                      ".......##..\n"
                      ".......##..\n"
                      "..#######.."},
                 Case{{2, 72, 4, 78},
                      "...........\n"
                      ".........##\n"
                      ".........##\n"
                      "....#######"},
                 Case{{2, 73, 4, 79},
                      "...........\n"
                      "...........\n"
                      "...........\n"
                      ".....#####."},
                 Case{{2, 74, 4, 80},
                      "...........\n"
                      "...........\n"
                      "...........\n"
                      "......#####"}}) {
    Screen s;
    paintShadow(s, c.box);
    EXPECT_EQ(shadows(s, {2, 70, 5, 80}), c.picture) << "right border " << c.box.c2;
    EXPECT_EQ(s.at(3, 75).ch, ' ') << "characters stay";
  }
}

TEST(Shadows, TheSavedAreaTakesInTheShadow) {
  // The shadow falls down and right only, so the top left corner stays while 15 becomes 16 and 68
  // becomes 70.
  EXPECT_EQ(withShadow({7, 13, 15, 68}), (Rect{7, 13, 16, 70}));
}

}  // namespace
}  // namespace tallyhawk
