/*
 * Writes, copies and moves cells directly in the Screen passed in, keeping no state between calls.
 * Text goes through putTextAt, which treats the screen as one run of cells, while the rectangle
 * functions include both bounds. saveRect and restoreRect walk in the same order, so a saved block
 * fits only a rectangle of the same shape.
 */
#include "ui/cells.h"
#include "text/text_case.h"

#include <algorithm>

namespace tallyhawk {
namespace {

void writeCell(Cell& cell, std::uint8_t ch, std::uint8_t attr) {
  cell.ch = ch;
  if (attr != ATTR_KEEP) cell.attr = attr;
}

// Visits every cell of the rectangle, row by row; the visitors reach cells through
// Screen::at or Screen::find, so those off the screen come to no harm.
template <typename Visit>
void forEachCell(Rect rect, Visit visit) {
  for (int r = rect.r1; r <= rect.r2; ++r) {
    for (int c = rect.c1; c <= rect.c2; ++c) visit(r, c);
  }
}

}  // namespace

void putTextAt(Screen& screen, std::string_view text, int row, int column, std::uint8_t attr) {
  // From row 1, column 79 the index starts at 78, so the third character gets 80, which is row 2,
  // column 1. A negative index still counts up, so later characters land in their right cells.
  int index = (row - 1) * SCREEN_COLS + (column - 1);
  for (char ch : text) {
    if (index >= 0 && index < SCREEN_ROWS * SCREEN_COLS) {
      writeCell(screen.cells[static_cast<std::size_t>(index)], static_cast<std::uint8_t>(ch), attr);
    }
    ++index;
  }
}

void putCell(Screen& screen, int row, int column, std::uint8_t ch, std::uint8_t attr) {
  if (Cell* cell = screen.find(row, column)) writeCell(*cell, ch, attr);
}

void putText(Screen& screen, std::string_view text, std::uint8_t attr) {
  putTextAt(screen, text, screen.cursor.row, screen.cursor.column, attr);
}

void putTextColumn(Screen& screen, std::span<const std::string> entries, int first, int count,
                   int width, std::uint8_t attr) {
  for (int i = 0; i < count; ++i) {
    int index = first - 1 + i;
    // An entry number outside the list gives an empty string, so its row is still filled with
    // blanks.
    const std::string& entry = index >= 0 && index < static_cast<int>(entries.size())
                                   ? entries[static_cast<std::size_t>(index)]
                                   : std::string();
    std::string text = fitted(entry, static_cast<std::size_t>(std::max(width, 0)));
    putTextAt(screen, text, screen.cursor.row + i, screen.cursor.column, attr);
  }
}

void paintRect(Screen& screen, Rect rect, std::uint8_t attr) {
  // The loop stores the attribute without writeCell, so the marker itself would become a colour.
  if (attr == ATTR_KEEP) return;
  forEachCell(rect, [&](int r, int c) { screen.at(r, c).attr = attr; });
}

void clearRect(Screen& screen, Rect rect, std::uint8_t attr) {
  forEachCell(rect, [&](int r, int c) { writeCell(screen.at(r, c), ' ', attr); });
}

std::vector<Cell> saveRect(const Screen& screen, Rect rect) {
  std::vector<Cell> cells;
  cells.reserve(static_cast<std::size_t>(std::max(rect.rows() * rect.columns(), 0)));
  forEachCell(rect, [&](int r, int c) { cells.push_back(screen.at(r, c)); });
  return cells;
}

void restoreRect(Screen& screen, Rect rect, std::span<const Cell> cells) {
  std::size_t i = 0;
  forEachCell(rect, [&](int r, int c) {
    Cell* cell = screen.find(r, c);
    if (cell && i < cells.size()) *cell = cells[i];
    // Counts off-screen cells too, as saveRect does, to keep the rest aligned.
    ++i;
  });
}

void scrollUp(Screen& screen, Rect rect, int n) {
  n = std::clamp(n, 0, rect.rows());
  // Going down, each source row is read before it is overwritten: with n = 2 on rows 5-10, row 5
  // takes row 7, and rows 9 and 10 become blank.
  for (int r = rect.r1; r <= rect.r2; ++r) {
    for (int c = rect.c1; c <= rect.c2; ++c) {
      Cell* cell = screen.find(r, c);
      if (cell == nullptr) continue;
      *cell = r + n <= rect.r2 ? screen.at(r + n, c) : Cell{' ', cell->attr};
    }
  }
}

std::string readScreenText(const Screen& screen, int row, int column, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>(screen.at(row, column + i).ch);
  return text;
}

}  // namespace tallyhawk
