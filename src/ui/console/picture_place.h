// Where the 80x25 screen sits on a terminal of any size that can hold it: centred,
// with the terminal's own colours round it. A terminal of 24 rows shows rows 1-24;
// the banner row, the last, is left out until the window grows.
#pragma once

#include "ui/console/screen.h"

namespace tallyhawk {

inline constexpr int FEWEST_SHOWN_ROWS = SCREEN_ROWS - 1;

struct PicturePlace {
  int top = 0;             // terminal rows above the picture
  int left = 0;            // terminal columns to its left
  int rows = SCREEN_ROWS;  // screen rows shown, from row 1
  friend constexpr bool operator==(PicturePlace, PicturePlace) = default;
};

// The place on a terminal of `rows` by `columns`; one too small to hold the picture
// gets the top-left corner.
constexpr PicturePlace picturePlace(int rows, int columns) {
  int shown = rows >= SCREEN_ROWS ? SCREEN_ROWS : FEWEST_SHOWN_ROWS;
  int top = rows > shown ? (rows - shown) / 2 : 0;
  int left = columns > SCREEN_COLS ? (columns - SCREEN_COLS) / 2 : 0;
  return {top, left, shown};
}

// The picture covers the whole terminal: nothing of the terminal's own shows.
constexpr bool fillsTerminal(PicturePlace place, int rows, int columns) {
  return place.top == 0 && place.left == 0 && rows == place.rows && columns == SCREEN_COLS;
}

}  // namespace tallyhawk
