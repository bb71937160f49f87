// The terminal's picture of the 80x25 screen, at its top-left corner. It keeps a copy
// of the cells last sent (the front copy) and sends only the cells that differ, then
// the cursor, then one refresh. Every cell is drawn at its own position with its
// CP437 glyph, one column each, so a glyph a font draws wide never shifts the rest.
#pragma once

#include "ui/console/screen.h"
#include "ui/console/terminal_colours.h"

namespace tallyhawk {

class TerminalScreen {
 public:
  void start();  // after curses mode began: colours and glyphs the terminal can show
  bool colour() const { return palette_.depth != ColourDepth::Monochrome; }
  bool roomy() const;  // the terminal holds 80 x 25 cells

  void present(const Screen& screen);
  void redrawAll() { stale_ = true; }  // the next present sends every cell
  void repaint();                      // shows the last screen again, every cell
  void showSizeRequest();              // the one line asking for a larger window

 private:
  void drawCell(int row, int column, Cell cell);
  void drawAll(const Screen& screen);

  Screen front_;
  Cursor frontCursor_;
  bool stale_ = true;
  bool utf8_ = true;
  Palette palette_;
};

}  // namespace tallyhawk
