// DOS attribute bytes as a curses terminal shows them. The DOS colour order (1 blue,
// 2 green, 3 cyan, 4 red, ...) maps through one table to the ANSI order (1 red,
// 2 green, 3 yellow, 4 blue, ...). Bright foregrounds are colours 8-15 where the
// terminal has sixteen, bold where it has eight; a monochrome terminal gets reverse
// video for a light background, bold for bright and dim for the dark-grey shadow.
#pragma once

#include <cstdint>

namespace tallyhawk {

enum class ColourDepth { Monochrome, Eight, Sixteen };

struct Palette {
  ColourDepth depth = ColourDepth::Monochrome;
  int pairs = 0;  // colour pairs the terminal has
};

// The palette a terminal of `colours` colours and `pairs` pairs can show faithfully.
Palette paletteFor(bool hasColours, int colours, int pairs);

struct CellLook {
  int pair = 0;  // the colour pair, whose colours are fg on bg (ANSI numbers)
  int fg = 0;
  int bg = 0;
  bool bold = false;
  bool dim = false;
  bool reverse = false;
  bool blink = false;
};

CellLook cellLook(std::uint8_t attr, Palette palette);

// The ANSI number of a DOS colour 0-7.
int ansiColour(int dosColour);

}  // namespace tallyhawk
