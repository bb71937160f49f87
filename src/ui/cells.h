// Writing, painting and saving cells of the screen record. Positions are absolute
// (row 1-25, column 1-80); nothing here moves the cursor or scrolls, except
// scrollUp, which moves a rectangle's content. Attribute ATTR_KEEP writes
// characters only. Frames and shadows are in ui/boxes.h.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/console/screen.h"

namespace tallyhawk {

// Consecutive cells from (row, column); past column 80 the text goes on in the next
// row, past the last cell of the screen it is dropped.
void putTextAt(Screen& screen, std::string_view text, int row, int column, std::uint8_t attr);
// The same from the cursor cell; the cursor stays where it is.
void putText(Screen& screen, std::string_view text, std::uint8_t attr);
// One cell; outside the screen nothing is written.
void putCell(Screen& screen, int row, int column, std::uint8_t ch, std::uint8_t attr);
// From the cursor down, one row per entry: `count` entries from `first` (1-based),
// each cut or padded with blanks to `width`.
void putTextColumn(Screen& screen, std::span<const std::string> entries, int first, int count,
                   int width, std::uint8_t attr);

void paintRect(Screen& screen, Rect rect, std::uint8_t attr);
void clearRect(Screen& screen, Rect rect, std::uint8_t attr);
std::vector<Cell> saveRect(const Screen& screen, Rect rect);
void restoreRect(Screen& screen, Rect rect, std::span<const Cell> cells);
// Moves the rectangle's content up n rows; the freed rows become blanks, attributes kept.
void scrollUp(Screen& screen, Rect rect, int n);
std::string readScreenText(const Screen& screen, int row, int column, int length);

}  // namespace tallyhawk
