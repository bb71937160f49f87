// The rows of a view that waits for a key, such as a team's games: written one to a
// screen row from the top, and, when there are more of them than the view has
// rows, scrolled by Up, Down, PgUp, PgDn, Home and End, with an arrow in the frame
// beside the top or bottom row while rows lie above or below. Any other key or a
// mouse button ends the wait, as it ends the wait of a view that fits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/display.h"

namespace tallyhawk {

struct RowsPlace {
  int top = 0;             // the first row's screen row
  int column = 0;          // where each row's text starts
  int rows = 0;            // screen rows for the rows
  int width = 0;           // cells each row covers, blanks after its text
  int markColumn = 0;      // the frame's column for the arrows
  std::uint8_t text = 0;   // the rows' attribute
  std::uint8_t frame = 0;  // the arrows'
};

// Shows `lines` at the place and waits as above.
void showRowsUntilKey(Display& display, const std::vector<std::string>& lines,
                      const RowsPlace& place);

}  // namespace tallyhawk
