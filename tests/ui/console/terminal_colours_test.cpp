/*
 * Checks how a text-mode attribute byte becomes something a terminal can show. paletteFor chooses
 * one of three colour depths from what the terminal offers, and cellLook turns an attribute and
 * such a palette into colours, a pair number and the bold, dim, reverse and blink flags. In the
 * attribute the low four bits are the foreground, the next three the background and the top bit
 * blink.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "ui/console/terminal_colours.h"

namespace tallyhawk {
namespace {

// The second value is the number of colour pairs the terminal offers, and pair numbers must stay
// below it.
constexpr Palette SIXTEEN{ColourDepth::Sixteen, 256};
constexpr Palette EIGHT{ColourDepth::Eight, 64};
constexpr Palette MONOCHROME{ColourDepth::Monochrome, 0};

// attr(15, 1) is 0x1F. A background of 8 or more would run into the blink bit, so the tests pass 0
// to 7.
constexpr std::uint8_t attr(int fg, int bg) {
  return static_cast<std::uint8_t>(bg << 4 | fg);
}

TEST(TerminalColours, DosOrderMapsToAnsiOrderForForegroundAndBackground) {
  enum Dos { BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, GREY };
  enum Ansi {
    ANSI_BLACK,
    ANSI_RED,
    ANSI_GREEN,
    ANSI_YELLOW,
    ANSI_BLUE,
    ANSI_MAGENTA,
    ANSI_CYAN,
    ANSI_WHITE
  };
  // The two orders swap the red and blue bits: blue goes from 1 to 4 and brown from 6 to 3, while
  // green stays 2. Bright colours are 8 higher in both, so bright blue goes from 9 to 12.
  for (auto [dos, ansi] : std::map<int, int>{{BLACK, ANSI_BLACK},
                                             {BLUE, ANSI_BLUE},
                                             {GREEN, ANSI_GREEN},
                                             {CYAN, ANSI_CYAN},
                                             {RED, ANSI_RED},
                                             {MAGENTA, ANSI_MAGENTA},
                                             {BROWN, ANSI_YELLOW},
                                             {GREY, ANSI_WHITE}}) {
    EXPECT_EQ(cellLook(attr(dos, 0), SIXTEEN).fg, ansi) << "fg " << dos;
    EXPECT_EQ(cellLook(attr(dos + 8, 0), SIXTEEN).fg, ansi + 8) << "bright fg " << dos;
    EXPECT_EQ(cellLook(attr(0, dos), SIXTEEN).bg, ansi) << "bg " << dos;
  }
}

TEST(TerminalColours, BrightAndBlinkOnEachKindOfTerminal) {
  struct Case {
    std::uint8_t attr;
    Palette palette;
    int fg, bg;
    bool bold, dim, reverse, blink;
  };
  // Eight colours have no bright half, so 15 becomes 7 with bold. In monochrome a light grey
  // background turns into reverse, but the blue one of 0x1F does not, and dark grey on black turns
  // into dim.
  for (Case c : {
           Case{attr(15, 1), SIXTEEN, 15, 4, false, false, false, false},
           Case{attr(15, 1), EIGHT, 7, 4, true, false, false, false},
           Case{8, SIXTEEN, 8, 0, false, false, false, false},  // the shadow: dark grey
           Case{8, EIGHT, 0, 0, true, false, false, false},     // black, bold where that is grey
           Case{0x8F, SIXTEEN, 15, 0, false, false, false, true},
           Case{112, MONOCHROME, 0, 0, false, false, true, false},  // black on light grey
           Case{15, MONOCHROME, 0, 0, true, false, false, false},
           Case{7, MONOCHROME, 0, 0, false, false, false, false},
           Case{8, MONOCHROME, 0, 0, false, true, false, false},
           Case{0xF0, MONOCHROME, 0, 0, false, false, true, true},
           Case{0x1F, MONOCHROME, 0, 0, true, false, false, false},
       }) {
    CellLook look = cellLook(c.attr, c.palette);
    SCOPED_TRACE("attribute " + std::to_string(c.attr));
    // The colours in the monochrome rows are only fillers and are not compared.
    if (c.palette.depth != ColourDepth::Monochrome) {
      EXPECT_EQ(look.fg, c.fg);
      EXPECT_EQ(look.bg, c.bg);
    }
    EXPECT_EQ(look.bold, c.bold);
    EXPECT_EQ(look.dim, c.dim);
    EXPECT_EQ(look.reverse, c.reverse);
    EXPECT_EQ(look.blink, c.blink);
  }
}

TEST(TerminalColours, EveryColourCombinationHasItsOwnPairWithinTheTerminalsPairs) {
  // Sixteen foregrounds on eight backgrounds make 128 pairs, and eight on eight make 64. One extra
  // palette has just enough pairs, the other more than it needs.
  for (Palette palette :
       {SIXTEEN, Palette{ColourDepth::Sixteen, 128}, EIGHT, Palette{ColourDepth::Eight, 256}}) {
    std::map<int, std::pair<int, int>> coloursOfPair;
    for (int a = 0; a < 256; ++a) {
      CellLook look = cellLook(static_cast<std::uint8_t>(a), palette);
      ASSERT_GE(look.pair, 0);
      ASSERT_LT(look.pair, palette.pairs);
      // emplace keeps the first colours seen for a pair, so a later attribute with other colours
      // under the same number fails the next check.
      auto [it, added] = coloursOfPair.emplace(look.pair, std::pair{look.fg, look.bg});
      EXPECT_EQ(it->second, std::pair(look.fg, look.bg)) << "pair " << look.pair << " shared";
      if (look.pair == 0) {
        EXPECT_EQ(std::pair(look.fg, look.bg), std::pair(7, 0)) << "pair 0 is grey on black";
      }
    }
    // Blink, and bold on eight colours, must not use up pairs of their own, or the count would be
    // higher.
    EXPECT_EQ(coloursOfPair.size(), palette.depth == ColourDepth::Sixteen ? 128u : 64u);
  }
}

TEST(TerminalColours, PaletteFollowsWhatTheTerminalHas) {
  struct Case {
    bool hasColours;
    int colours, pairs;
    ColourDepth depth;
  };
  // Too few pairs lower the depth even where the colours would do: 16 colours with 64 pairs count
  // as eight, and 8 with 16 pairs as monochrome.
  for (Case c : {Case{true, 256, 65536, ColourDepth::Sixteen},
                 {true, 16, 256, ColourDepth::Sixteen},
                 {true, 16, 64, ColourDepth::Eight},
                 {true, 8, 64, ColourDepth::Eight},
                 {true, 8, 16, ColourDepth::Monochrome},
                 {false, 256, 256, ColourDepth::Monochrome},
                 {true, 0, 0, ColourDepth::Monochrome}}) {
    EXPECT_EQ(paletteFor(c.hasColours, c.colours, c.pairs).depth, c.depth)
        << c.colours << " colours, " << c.pairs << " pairs";
  }
}

}  // namespace
}  // namespace tallyhawk
