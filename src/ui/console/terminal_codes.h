// The control sequences this terminal understands, read once from its terminfo
// entry into a plain record, so the frame writer needs no terminal to be tested.
// Padding marks ("$<5>") are dropped: nothing here is slow enough to need them.
//
// Renditions: when every colour and attribute sequence is a plain "Esc [ n m", the
// record holds only their parameters, so one change goes out as one sequence
// ("Esc [ 30;46 m"); otherwise it holds the whole sequences, sent one after another.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace tallyhawk {

struct RenditionCodes {
  bool combined = false;                  // the fields below are parameters of one "Esc [ ... m"
  std::string reset;                      // every attribute off and the terminal's own colours
  std::string bold, dim, reverse, blink;  // empty: the terminal has none
  std::array<std::string, 16> foreground;
  std::array<std::string, 8> background;
};

struct TerminalCodes {
  std::function<std::string(int row, int column)> moveTo;  // rows and columns from 1
  std::string clearScreen;                                 // leaves the cursor top-left
  bool autoMargins = false;           // a glyph in the last column moves on to the next row
  bool wrapDelayed = false;           // ... only when the next glyph comes
  bool clearKeepsBackground = false;  // a clear paints in the current background
  RenditionCodes rendition;
  std::string hideCursor;
  std::string showCursor;
  std::string strongCursor;                     // a block where it has one; empty: none
  std::function<std::string(int)> cursorStyle;  // empty when the terminal has none
  // `count` copies of one character; empty when the terminal cannot repeat.
  std::function<std::string(char character, int count)> repeat;
};

// The codes of the terminal curses has set up.
TerminalCodes terminalCodes();

// A string capability of that terminal without padding; empty when it has none.
std::string capabilityText(const char* name);

}  // namespace tallyhawk
