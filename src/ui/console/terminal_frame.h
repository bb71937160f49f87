// One frame of output: the bytes that bring the terminal from what it shows to the
// next screen record. The terminal's picture is kept as a front copy of the cells
// and two caches, the rendition last sent and where the cursor is, so a frame sends
// only the cells that changed, a colour change as one sequence and only when it
// differs from the last, and moves the cursor only to draw or to show it. Nothing
// here writes: the caller sends a frame in one write.
//
// Every cell is its CP437 glyph in one column (an ASCII stand-in where the locale is
// not UTF-8). Rows and columns count from 1, as on the screen record; the terminal
// may be larger than 80 x 25, and the cells then sit in its middle (picture_place.h)
// with the rest in the terminal's own colours. On a terminal of 24 rows the last
// row is not sent.
#pragma once

#include <optional>
#include <string>

#include "ui/console/screen.h"
#include "ui/console/terminal_codes.h"
#include "ui/console/terminal_colours.h"

namespace tallyhawk {

enum class CursorLook { Hidden, Underline, Block };

// What the program knows the terminal shows; anything not known is sent afresh.
struct TerminalPicture {
  Screen front;             // the cells as last sent
  bool cellsKnown = false;  // false: the next frame clears the terminal and sends all
  std::optional<CellLook> rendition;
  int row = 0;     // the terminal's cursor, in the terminal's rows and columns; 0 when
  int column = 0;  // not known. A column past the last one is a glyph in the last
                   // column waiting to wrap.
  std::optional<CursorLook> cursorLook;
  bool cursorShaped = false;  // a cursor style was sent (the terminal's own is due at the end)
};

struct TerminalLayout {
  int rows = SCREEN_ROWS;  // the terminal's size
  int columns = SCREEN_COLS;
  bool utf8 = true;
  Palette palette;
};

// Forgets what the terminal shows, after something else drew on it.
void forgetPicture(TerminalPicture& picture);

std::string frameBytes(TerminalPicture& picture, const Screen& next, const TerminalCodes& codes,
                       const TerminalLayout& layout);

// A clear terminal with one line of text at the top, the cursor hidden; the cells
// are not known afterwards.
std::string messageBytes(TerminalPicture& picture, const std::string& text,
                         const TerminalCodes& codes, const TerminalLayout& layout);

// For a program that takes the terminal next: the terminal cleared in its own
// colours and one line of text in `attr` on its last row, then a new line (the
// terminal scrolls by one) where that program starts to write. The cells are not
// known afterwards.
std::string shellBannerBytes(TerminalPicture& picture, const std::string& text, std::uint8_t attr,
                             const TerminalCodes& codes, const TerminalLayout& layout);

}  // namespace tallyhawk
