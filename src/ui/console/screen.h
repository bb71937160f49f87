// The 80x25 text screen as one record: CP437 character codes with DOS attribute
// bytes, and the cursor. Rows and columns count from 1 at the top-left, as on screen.
// Every drawing of the system writes into this record; the console shows it.
#pragma once

#include <array>
#include <cstdint>

namespace tallyhawk {

inline constexpr int SCREEN_ROWS = 25;
inline constexpr int SCREEN_COLS = 80;

// Attribute bytes: bits 0-3 foreground, 4-6 background, 7 blink.
inline constexpr std::uint8_t ATTR_SHADOW = 8;  // dark grey on black
inline constexpr std::uint8_t ATTR_BLACK_ON_WHITE = 112;
inline constexpr std::uint8_t ATTR_DOS_DEFAULT = 7;  // light grey on black
inline constexpr std::uint8_t ATTR_KEEP = 255;       // write characters only
inline constexpr std::uint8_t ATTR_BLINK = 128;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = ATTR_DOS_DEFAULT;
  friend bool operator==(Cell, Cell) = default;
};

struct Cursor {
  int row = 1;
  int column = 1;
  bool visible = false;
  bool block = false;  // a full-cell cursor instead of the underline
};

struct Screen {
  std::array<Cell, SCREEN_ROWS * SCREEN_COLS> cells{};
  Cursor cursor;
  Cell offScreen;  // writes outside the screen land here and are never shown

  static constexpr bool contains(int row, int column) {
    return row >= 1 && row <= SCREEN_ROWS && column >= 1 && column <= SCREEN_COLS;
  }
  Cell& at(int row, int column) {
    if (!contains(row, column)) return offScreen = Cell{};
    return cells[static_cast<std::size_t>((row - 1) * SCREEN_COLS + column - 1)];
  }
  // The cell itself, or nothing outside the screen.
  Cell* find(int row, int column) {
    if (!contains(row, column)) return nullptr;
    return &cells[static_cast<std::size_t>((row - 1) * SCREEN_COLS + column - 1)];
  }
  Cell at(int row, int column) const {
    if (!contains(row, column)) return Cell{};
    return cells[static_cast<std::size_t>((row - 1) * SCREEN_COLS + column - 1)];
  }
};

// An inclusive rectangle of cells.
struct Rect {
  int r1 = 1, c1 = 1, r2 = 1, c2 = 1;
  constexpr int rows() const { return r2 - r1 + 1; }
  constexpr int columns() const { return c2 - c1 + 1; }
  friend constexpr bool operator==(Rect, Rect) = default;
};

}  // namespace tallyhawk
