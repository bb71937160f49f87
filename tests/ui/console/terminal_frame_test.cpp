/*
 * Checks the bytes that bring a terminal from the picture it shows to the one in a Screen.
 * frameBytes compares the Screen with a TerminalPicture, the record of what was sent before,
 * returns the difference and updates the record. The order of calls in a test therefore matters,
 * as each expected string builds on the cells, colours and cursor left by earlier frames.
 * Forgetting the picture, showing a message or showing the shell banner voids the record, and the
 * next frame is drawn whole.
 */
#include "ui/console/terminal_frame.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyhawk {
namespace {

constexpr Palette SIXTEEN{ColourDepth::Sixteen, 256};
constexpr Palette EIGHT{ColourDepth::Eight, 64};
constexpr Palette MONOCHROME{ColourDepth::Monochrome, 0};

// The high digit is the background and the low one the foreground, in DOS order. Cyan is 3 there
// but 6 in the terminal's order, so 0x30 appears below as 30;46.
constexpr std::uint8_t BLACK_ON_CYAN = 0x30;
constexpr std::uint8_t WHITE_ON_BLUE = 0x1F;
constexpr std::uint8_t BLUE_ON_CYAN = 0x31;

// The sequences of an xterm-like terminal, written out here so a frame reads plainly.
TerminalCodes ansiCodes() {
  TerminalCodes codes;
  codes.moveTo = [](int row, int column) {
    return "<" + std::to_string(row) + "," + std::to_string(column) + ">";
  };
  codes.clearScreen = "<clear>";
  // A glyph in the last column leads on to the next row, but only when another glyph follows, so
  // the bottom right cell can be filled without scrolling.
  codes.autoMargins = true;
  codes.wrapDelayed = true;
  RenditionCodes& r = codes.rendition;
  // Combined codes are bare numbers, joined with semicolons into a single sequence that ends in m.
  r.combined = true;
  r.reset = "0";
  r.bold = "1";
  r.dim = "2";
  r.reverse = "7";
  r.blink = "5";
  for (int c = 0; c < 16; ++c) {
    // Colours 0-7 give 30-37 and 8-15 give 90-97: 15 becomes 90 + 15 - 8 = 97.
    r.foreground[static_cast<std::size_t>(c)] = std::to_string(c < 8 ? 30 + c : 90 + c - 8);
  }
  for (int c = 0; c < 8; ++c) r.background[static_cast<std::size_t>(c)] = std::to_string(40 + c);
  codes.hideCursor = "<hide>";
  codes.showCursor = "<show>";
  codes.strongCursor = "<strong>";
  return codes;
}

// Shows ESC as a caret, one character for one byte, so the length of the text is still the number
// of bytes sent.
std::string readable(const std::string& bytes) {
  std::string text;
  for (char c : bytes) text += c == '\033' ? std::string("^") : std::string(1, c);
  return text;
}

// Sets the cells directly, each byte being a CP437 code. Nothing wraps here, so the text must end
// by column 80.
void write(Screen& screen, int row, int column, const std::string& text, std::uint8_t attr) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.at(row, column + static_cast<int>(i)) = {static_cast<std::uint8_t>(text[i]), attr};
  }
}

// What one test carries from frame to frame. Tests change the codes, layout or screen between
// calls, and the picture remembers what went out.
struct Frames {
  TerminalCodes codes = ansiCodes();
  TerminalLayout layout{SCREEN_ROWS, SCREEN_COLS, true, SIXTEEN};
  TerminalPicture picture;
  Screen screen;

  // The first frame, whatever it holds, then the frame of the change asked for.
  std::string afterFirst() {
    frameBytes(picture, screen, codes, layout);
    return "";
  }
  std::string next() { return readable(frameBytes(picture, screen, codes, layout)); }
};

TEST(TerminalFrame, AnUnchangedScreenSendsNothing) {
  Frames f;
  f.afterFirst();
  EXPECT_EQ(f.next(), "");
  f.screen.cursor = {5, 5, false, false};
  EXPECT_EQ(f.next(), "") << "a hidden cursor is not moved";
}

TEST(TerminalFrame, AColourChangeIsOneSequenceAndOnlyWhenItDiffers) {
  Frames f;
  f.afterFirst();
  write(f.screen, 3, 11, "ab", BLACK_ON_CYAN);
  write(f.screen, 3, 13, "cd", BLACK_ON_CYAN);
  write(f.screen, 4, 11, "ef", WHITE_ON_BLUE);
  write(f.screen, 5, 11, "gh", BLUE_ON_CYAN);
  // "cd" follows "ab" with no move and no colour code, because the cursor already stands there and
  // the attribute is the same.
  EXPECT_EQ(f.next(), "<3,11>^[30;46mabcd<4,11>^[97;44mef<5,11>^[34;46mgh");
  write(f.screen, 6, 11, "ij", BLUE_ON_CYAN);
  EXPECT_EQ(f.next(), "<6,11>ij") << "the colours last sent are still in force";
  write(f.screen, 6, 11, "ij", BLACK_ON_CYAN);
  EXPECT_EQ(f.next(), "<6,11>^[30mij") << "only the foreground changed";
}

TEST(TerminalFrame, TheCursorMovesOnlyToDrawOrToShowIt) {
  Frames f;
  f.afterFirst();
  write(f.screen, 2, 1, "x", 7);
  write(f.screen, 2, 12, "y", 7);
  // Ten cells lie between x and y, more than the six characters of the move. Further down only one
  // cell lies between X and Z, less than a move, so it is sent again.
  EXPECT_EQ(f.next(), "<2,1>x<2,12>y") << "a jump where the cells between cost more";
  write(f.screen, 2, 1, "abc", 0x0E);
  // Attribute 0x0E is bright yellow, 93, on the black background already in force, so no
  // background code goes out.
  EXPECT_EQ(f.next(), "<2,1>^[93mabc");
  write(f.screen, 2, 1, "X", 0x0E);
  write(f.screen, 2, 3, "Z", 0x0E);
  EXPECT_EQ(f.next(), "<2,1>XbZ") << "the unchanged cell between is written again";

  f.screen.cursor = {10, 20, true, false};
  EXPECT_EQ(f.next(), "<10,20><show>");
  EXPECT_EQ(f.next(), "") << "already there and shown";
  write(f.screen, 1, 1, "q", 0x0E);
  EXPECT_EQ(f.next(), "<1,1>q<10,20>") << "put back after drawing";
  f.screen.cursor.visible = false;
  write(f.screen, 1, 2, "r", 0x0E);
  EXPECT_EQ(f.next(), "<hide><1,2>r") << "hidden first, then left where the drawing ends";
  f.screen.cursor = {10, 20, true, true};
  EXPECT_EQ(f.next(), "<10,20><show><strong>") << "a block without a style capability";
  // Once the terminal can set a style, leaving the block shape sends a style, and no move is
  // needed as the position is unchanged.
  f.codes.cursorStyle = [](int style) { return "<style " + std::to_string(style) + ">"; };
  f.screen.cursor.block = false;
  EXPECT_EQ(f.next(), "<show><style 3>");
  EXPECT_TRUE(f.picture.cursorShaped);
}

TEST(TerminalFrame, ARunOfOneAsciiCharacterGoesOutAsARepeatWhereTheTerminalHasOne) {
  Frames f;
  f.afterFirst();
  f.codes.repeat = [](char c, int count) {  // as xterm's: the character, then the rest
    return std::string(1, c) + "\033[" + std::to_string(count - 1) + "b";
  };
  write(f.screen, 3, 11, "ab      c", BLACK_ON_CYAN);
  // The six blanks go out as one blank and a four-byte sequence, five bytes in place of six. With
  // five blanks both ways cost five, and the plain text is kept.
  EXPECT_EQ(f.next(), "<3,11>^[30;46mab ^[5bc");
  write(f.screen, 4, 11, "xx     ", BLACK_ON_CYAN);
  EXPECT_EQ(f.next(), "<4,11>xx     ") << "five blanks cost no more written out";
  write(f.screen, 5, 11, std::string(10, '\xB0'), BLACK_ON_CYAN);
  // The letter b ends a repeat sequence and occurs nowhere else in this frame, so its absence
  // means that there was no repeat.
  EXPECT_EQ(f.next().find("b"), std::string::npos) << "shading: some terminals repeat ASCII only";
  write(f.screen, 6, 70, std::string(11, '-'), BLACK_ON_CYAN);
  // The run covers columns 70-80: the repeat takes the ten cells up to 79, and the last dash is
  // written by itself.
  EXPECT_EQ(f.next(), "<6,70>-^[9b-") << "the last column is never part of a repeat";
  f.codes.repeat = nullptr;
  write(f.screen, 7, 11, std::string(8, '='), BLACK_ON_CYAN);
  EXPECT_EQ(f.next(), "<7,11>========");
}

TEST(TerminalFrame, TheFirstFrameClearsAndFillsEveryRowByWrapping) {
  Frames f;
  std::string first = f.next();
  EXPECT_EQ(first.substr(0, 16), "^[0;37;40m<clear") << "cleared in light grey on black";
  EXPECT_EQ(first.find("<2,1>"), std::string::npos) << "the last column wraps to the next row";
  // Each of the 2000 blank cells is one byte, so a single extra move or colour code would make the
  // frame longer.
  EXPECT_EQ(first.size(), std::string("^[0;37;40m<clear><hide>").size() + 80 * 25);

  // Such a terminal fills the cleared screen with the current background, so blanks in that colour
  // need not be sent.
  f.codes.clearKeepsBackground = true;
  forgetPicture(f.picture);
  EXPECT_EQ(f.next(), "^[0;37;40m<clear><hide>") << "the clear itself paints the blanks";
}

TEST(TerminalFrame, TheLastCellIsLeftAloneWhereAGlyphThereWouldScroll) {
  struct Case {
    bool wrapDelayed;
    int rows;
    const char* frame;
  };
  // Without a delayed wrap, a glyph in the bottom right corner would scroll the terminal, so the
  // cell is not sent. With 30 rows the picture starts two rows down, and its last cell, on row 27,
  // is no longer in that corner.
  for (Case c : {Case{true, 25, "<25,80>z"}, {false, 25, ""}, {false, 30, "<27,80>z"}}) {
    Frames f;
    f.codes.wrapDelayed = c.wrapDelayed;
    f.layout.rows = c.rows;
    f.afterFirst();
    write(f.screen, 25, 80, "z", 7);
    EXPECT_EQ(f.next(), c.frame) << c.wrapDelayed << " " << c.rows;
  }
}

TEST(TerminalFrame, ALargerTerminalShowsThePictureInItsMiddleInItsOwnColoursRoundIt) {
  Frames f;
  f.layout.rows = 40;
  f.layout.columns = 120;
  f.codes.clearKeepsBackground = true;
  std::string first = f.next();
  EXPECT_EQ(first.substr(0, 17), "^[0m<clear><hide>") << "cleared in the terminal's own colours";
  // The margins are (40 - 25) / 2 = 7 rows, rounded down, and (120 - 80) / 2 = 20 columns. The
  // picture's right edge is not the terminal's, so no wrap leads to the next row and each row
  // needs its own move.
  EXPECT_NE(first.find("<8,21>^[0;37;40m" + std::string(80, ' ') + "<9,21>"), std::string::npos)
      << "every cell of the picture drawn, rows 8-32 and columns 21-100";
  EXPECT_NE(first.find("<32,21>"), std::string::npos);
  EXPECT_EQ(first.find("<33,"), std::string::npos);

  write(f.screen, 2, 1, "ab", 7);
  write(f.screen, 2, 5, "c", 7);
  EXPECT_EQ(f.next(), "<9,21>ab  c") << "moves and rewrites in the terminal's cells";
  f.screen.cursor = {25, 80, true, false};
  EXPECT_EQ(f.next(), "<32,100><show>");
}

TEST(TerminalFrame, ATerminalOf24RowsShowsRows1To24AndNoCursorBelowThem) {
  Frames f;
  f.layout.rows = 24;
  std::string first = f.next();
  // A terminal that is too short loses row 25, and the rows above keep their places.
  EXPECT_EQ(first.size(), std::string("^[0;37;40m<clear><hide>").size() + 80 * 24)
      << "rows 1-24, every cell";
  write(f.screen, 25, 1, "banner", 7);
  EXPECT_EQ(f.next(), "") << "the banner row is not sent";
  write(f.screen, 24, 1, "clock", 7);
  f.screen.cursor = {25, 1, true, false};
  EXPECT_EQ(f.next(), "<24,1>clock") << "a cursor on row 25 stays hidden";
  // The banner was never sent, so the record is dropped together with the change of size to have
  // everything drawn.
  f.layout.rows = 25;
  forgetPicture(f.picture);
  EXPECT_NE(f.next().find("banner"), std::string::npos) << "drawn again when the window grows";
}

TEST(TerminalFrame, GlyphsAreCp437OrTheirAsciiStandIns) {
  struct Case {
    std::uint8_t code;
    const char* utf8;
    const char* ascii;
  };
  for (Case c : {Case{0, " ", " "},
                 {1, "\u263A", "\x01"},
                 {0x19, "\u2193", "\x19"},
                 {'A', "A", "A"},
                 {127, "\u2302", "\x7F"},
                 {0xB0, "\u2591", "#"},
                 {0xCD, "\u2550", "="}}) {
    for (bool utf8 : {true, false}) {
      Frames f;
      f.layout.utf8 = utf8;
      f.afterFirst();
      f.screen.at(1, 1) = {c.code, 7};
      std::string expected = std::string("<1,1>") + (utf8 ? c.utf8 : c.ascii);
      // In UTF-8, and for printable ASCII, the exact bytes are compared. For other codes without
      // UTF-8 the ascii column is not used: one printable character will do, because a raw control
      // byte would act on the terminal.
      if (utf8 || (c.code >= 32 && c.code < 127)) {
        EXPECT_EQ(f.next(), expected) << int(c.code) << (utf8 ? " utf-8" : " ascii");
      } else {
        // Skips the five characters of the move <1,1>.
        std::string shown = f.next().substr(5);
        ASSERT_EQ(shown.size(), 1u) << int(c.code);
        EXPECT_TRUE(shown[0] >= 32 && shown[0] < 127) << int(c.code) << " is printable";
      }
    }
  }
}

TEST(TerminalFrame, BrightIsBoldOnEightColoursAndMonochromeUsesAttributesOnly) {
  struct Case {
    Palette palette;
    std::uint8_t first, second;
    const char* frame;
  };
  // Bold, dim, reverse and blink are ended by a reset, which also drops the colours, so those are
  // sent again: 0x1F then 0x17 on eight colours gives 0;37;44. On sixteen colours the same step
  // changes only the foreground and needs no reset.
  for (Case c : {
           Case{SIXTEEN, 0x1F, 0x17, "<1,1>^[97;44mx^[37my"},
           {EIGHT, 0x1F, 0x17, "<1,1>^[1;44mx^[0;37;44my"},
           {MONOCHROME, 0x70, 0x0F, "<1,1>^[7mx^[0;1my"},
           {MONOCHROME, 0x08, 0x07, "<1,1>^[2mx^[0my"},
           {SIXTEEN, 0x9E, 0x1E, "<1,1>^[5;93;44mx^[0;93;44my"},
       }) {
    Frames f;
    f.layout.palette = c.palette;
    // The first frame is drawn with the palette of the case, so the second holds nothing but the
    // two changed cells.
    f.afterFirst();
    f.screen.at(1, 1) = {'x', c.first};
    f.screen.at(1, 2) = {'y', c.second};
    std::string frame = f.next();
    EXPECT_EQ(frame, c.frame) << int(c.first) << " then " << int(c.second);
  }
}

TEST(TerminalFrame, WholeSequencesGoOneAfterAnotherWhereTheyCannotBeCombined) {
  Frames f;
  RenditionCodes& r = f.codes.rendition;
  // Each code is now a complete sequence of its own. The change starts with a reset and sets both
  // colours, where the combined form sent them without one.
  r.combined = false;
  r.reset = "<reset>";
  r.reverse = "<rev>";
  r.foreground[0] = "<fg0>";
  r.background[6] = "<bg6>";  // cyan
  f.afterFirst();
  f.screen.at(1, 1) = {'x', BLACK_ON_CYAN};
  EXPECT_EQ(f.next(), "<1,1><reset><fg0><bg6>x");
}

TEST(TerminalFrame, TheSizeRequestLeavesNothingKnown) {
  Frames f;
  // A frame is drawn first so that the picture is known, and the message is what makes it unknown
  // again.
  f.afterFirst();
  std::string message = readable(messageBytes(f.picture, "Please", f.codes, f.layout));
  EXPECT_EQ(message, "^[0;37;40m<clear>Please<hide>");
  EXPECT_FALSE(f.picture.cellsKnown);
  EXPECT_EQ(f.next().substr(0, 17), "^[0;37;40m<clear>") << "the next frame starts afresh";
}

TEST(TerminalFrame, TheShellBannerGoesOnTheTerminalsLastRowAndTheShellStartsBelowIt) {
  // Green is 2 in both colour orders, hence 32 in the expected bytes.
  constexpr std::uint8_t GREEN = 2;
  struct Case {
    int rows, columns;
    Palette palette;
    const char* text;
    const char* bytes;
  };
  // The row is the terminal's own last one, 40 in the second case, not the picture's. Text is cut
  // to the width, "Type e" in six columns, and its bytes are shown as CP437 glyphs, so 0x1B comes
  // out as an arrow and not as ESC. The colours are reset before the line break, which scrolls the
  // banner up and leaves the shell a fresh row.
  for (Case c : {
           Case{25, 80, SIXTEEN, "Type exit", "^[0m<clear><25,1>^[0;32;40mType exit^[0m\r\n"},
           {40, 100, SIXTEEN, "Type", "^[0m<clear><40,1>^[0;32;40mType^[0m\r\n"},
           {25, 80, MONOCHROME, "Type", "^[0m<clear><25,1>^[0mType^[0m\r\n"},
           {25, 6, SIXTEEN, "Type exit", "^[0m<clear><25,1>^[0;32;40mType e^[0m\r\n"},
           {25, 80, SIXTEEN, "\x10\x1b", "^[0m<clear><25,1>^[0;32;40m\u25BA\u2190^[0m\r\n"},
       }) {
    Frames f;
    f.layout = {c.rows, c.columns, true, c.palette};
    f.afterFirst();
    std::string bytes = readable(shellBannerBytes(f.picture, c.text, GREEN, f.codes, f.layout));
    EXPECT_EQ(bytes, c.bytes) << c.rows << "x" << c.columns << " " << c.text;
    EXPECT_FALSE(f.picture.cellsKnown) << "the picture is drawn whole afterwards";
  }
}

}  // namespace
}  // namespace tallyhawk
