#include "ui/console/terminal_screen.h"

#include <curses.h>
#include <langinfo.h>

#include <cstring>

#include "text/cp437.h"
#include "ui/console/terminal_session.h"

namespace tallyhawk {
namespace {

constexpr const char* SIZE_REQUEST = "Please make the window at least 80 x 25";
constexpr int ALL_ATTRIBUTES = 128;  // the blink bit does not change the colours

bool sameCursor(const Cursor& a, const Cursor& b) {
  return a.row == b.row && a.column == b.column && a.visible == b.visible && a.block == b.block;
}

CursorLook lookOf(const Cursor& cursor) {
  if (!cursor.visible) return CursorLook::Hidden;
  return cursor.block ? CursorLook::Block : CursorLook::Underline;
}

attr_t videoAttributes(const CellLook& look) {
  attr_t attrs = A_NORMAL;
  if (look.bold) attrs |= A_BOLD;
  if (look.dim) attrs |= A_DIM;
  if (look.reverse) attrs |= A_REVERSE;
  if (look.blink) attrs |= A_BLINK;
  return attrs;
}

void moveCursor(const Cursor& cursor) {
  if (Screen::contains(cursor.row, cursor.column)) wmove(stdscr, cursor.row - 1, cursor.column - 1);
}

}  // namespace

void TerminalScreen::start() {
  bool colours = has_colors() && start_color() == OK;
  palette_ = paletteFor(colours, COLORS, COLOR_PAIRS);
  if (colour()) {
    // Pair 0 may stand for light grey on black (see cellLook), and it fills the
    // area beyond the 80 x 25 cells.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int attr = 0; attr < ALL_ATTRIBUTES; ++attr) {
      CellLook look = cellLook(static_cast<std::uint8_t>(attr), palette_);
      if (look.pair != 0) {
        init_pair(static_cast<short>(look.pair), static_cast<short>(look.fg),
                  static_cast<short>(look.bg));
      }
    }
  }
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

bool TerminalScreen::roomy() const {
  return LINES >= SCREEN_ROWS && COLS >= SCREEN_COLS;
}

void TerminalScreen::drawCell(int row, int column, Cell cell) {
  CellLook look = cellLook(cell.attr, palette_);
  wchar_t text[2] = {utf8_ ? static_cast<wchar_t>(cp437Glyph(cell.ch))
                           : static_cast<wchar_t>(asciiStandIn(cell.ch)),
                     L'\0'};
  cchar_t shown;
  setcchar(&shown, text, videoAttributes(look), static_cast<short>(look.pair), nullptr);
  // The bottom-right cell answers ERR (the cursor cannot move past it) but is drawn.
  mvwadd_wch(stdscr, row - 1, column - 1, &shown);
}

void TerminalScreen::drawAll(const Screen& screen) {
  werase(stdscr);
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    for (int column = 1; column <= SCREEN_COLS; ++column)
      drawCell(row, column, screen.at(row, column));
  }
  clearok(curscr, TRUE);
}

void TerminalScreen::present(const Screen& screen) {
  bool changed = stale_;
  if (stale_) {
    drawAll(screen);
    front_.cells = screen.cells;
  } else {
    for (std::size_t i = 0; i < screen.cells.size(); ++i) {
      if (screen.cells[i] == front_.cells[i]) continue;
      front_.cells[i] = screen.cells[i];
      int index = static_cast<int>(i);
      drawCell(index / SCREEN_COLS + 1, index % SCREEN_COLS + 1, screen.cells[i]);
      changed = true;
    }
  }
  if (!changed && sameCursor(screen.cursor, frontCursor_)) return;
  stale_ = false;
  frontCursor_ = screen.cursor;
  moveCursor(screen.cursor);
  wrefresh(stdscr);
  showCursor(lookOf(screen.cursor));  // after the refresh, which flushed what curses sent
}

void TerminalScreen::repaint() {
  Screen last = front_;
  last.cursor = frontCursor_;
  stale_ = true;
  present(last);
}

void TerminalScreen::showSizeRequest() {
  werase(stdscr);
  mvwaddnstr(stdscr, 0, 0, SIZE_REQUEST, COLS);
  wrefresh(stdscr);
  showCursor(CursorLook::Hidden);
  stale_ = true;
}

}  // namespace tallyhawk
