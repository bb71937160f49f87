#include "ui/boxes.h"

#include "ui/cells.h"

namespace tallyhawk {

void drawFrame(Screen& screen, Rect box, const FrameGlyphs& glyphs, std::uint8_t attr) {
  for (int c = box.c1 + 1; c < box.c2; ++c) {
    putCell(screen, box.r1, c, glyphs.top, attr);
    putCell(screen, box.r2, c, glyphs.bottom, attr);
  }
  for (int r = box.r1 + 1; r < box.r2; ++r) {
    putCell(screen, r, box.c1, glyphs.side, attr);
    putCell(screen, r, box.c2, glyphs.side, attr);
  }
  // Corners last, the bottom ones after the top: a box squeezed into one row (a
  // message box cut at its lowest row) shows its bottom border.
  putCell(screen, box.r1, box.c1, glyphs.topLeft, attr);
  putCell(screen, box.r1, box.c2, glyphs.topRight, attr);
  putCell(screen, box.r2, box.c1, glyphs.bottomLeft, attr);
  putCell(screen, box.r2, box.c2, glyphs.bottomRight, attr);
}

void drawDivider(Screen& screen, int row, int c1, int c2, const DividerGlyphs& glyphs,
                 std::uint8_t attr) {
  for (int c = c1 + 1; c < c2; ++c) putCell(screen, row, c, glyphs.line, attr);
  putCell(screen, row, c1, glyphs.left, attr);
  putCell(screen, row, c2, glyphs.right, attr);
}

void paintShadow(Screen& screen, Rect box) {
  bool besideFits = box.c2 + 2 <= SCREEN_COLS;
  int belowEnd = besideFits ? box.c2 + 2 : box.c2;
  if (besideFits) paintRect(screen, {box.r1 + 1, box.c2 + 1, box.r2, box.c2 + 2}, ATTR_SHADOW);
  paintRect(screen, {box.r2 + 1, box.c1 + 2, box.r2 + 1, belowEnd}, ATTR_SHADOW);
}

}  // namespace tallyhawk
