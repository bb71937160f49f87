// Boxes on the screen record: the frame styles as one table of glyphs, the frame
// drawer and the shadow painter that windows, message boxes, the menu bar and the
// pick list all draw with. A box is the rectangle its frame runs round (absolute
// rows and columns, inclusive); its shadow lies one row below it and two columns
// to its right, in attribute 8. Cells outside the screen are never written.
#pragma once

#include <cstdint>

#include "ui/console/screen.h"

namespace tallyhawk {

struct FrameGlyphs {
  std::uint8_t top, bottom, side;  // the top row, the bottom row, both side columns
  std::uint8_t topLeft, topRight, bottomLeft, bottomRight;
};

inline constexpr FrameGlyphs SINGLE_FRAME{196, 196, 179, 218, 191, 192, 217};  // ─ │ ┌ ┐ └ ┘
inline constexpr FrameGlyphs DOUBLE_FRAME{205, 205, 186, 201, 187, 200, 188};  // ═ ║ ╔ ╗ ╚ ╝
inline constexpr FrameGlyphs DOUBLE_ACROSS_FRAME{205, 205, 179, 213, 184, 212, 190};  // ═ │ ╒ ╕ ╘ ╛
inline constexpr FrameGlyphs DOUBLE_DOWN_FRAME{196, 196, 186, 214, 183, 211, 189};  // ─ ║ ╓ ╖ ╙ ╜
// A pull-down menu: double across the top, under the bar; single everywhere else.
inline constexpr FrameGlyphs MENU_FRAME{205, 196, 179, 213, 184, 192, 217};  // ═ ─ │ ╒ ╕ └ ┘

// The ends of a gap in a double frame's top row that a title stands in: ╡ title ╞.
inline constexpr char FRAME_GAP_LEFT = '\xB5';
inline constexpr char FRAME_GAP_RIGHT = '\xC6';

// The border of the box in the glyphs; the inside is left as it is.
void drawFrame(Screen& screen, Rect box, const FrameGlyphs& glyphs, std::uint8_t attr);

// A single line across a frame, from column c1 to c2 of the row, its ends joined to
// the frame's sides.
struct DividerGlyphs {
  std::uint8_t left, line, right;
};
inline constexpr DividerGlyphs SINGLE_SIDED_DIVIDER{195, 196, 180};  // ├─┤ the menu's separator
inline constexpr DividerGlyphs DOUBLE_SIDED_DIVIDER{199, 196, 182};  // ╟─╢ a window's rule
void drawDivider(Screen& screen, int row, int c1, int c2, const DividerGlyphs& glyphs,
                 std::uint8_t attr);

// The cells a box and its shadow cover: what is saved under it and put back.
constexpr Rect withShadow(Rect box) {
  return {box.r1, box.c1, box.r2 + 1, box.c2 + 2};
}
// Darkens the cells of the shadow; their characters stay. A box whose two shadow
// columns would not both fit on the screen (one against column 80) has no shadow
// beside it, and the one below it then ends under its right border.
void paintShadow(Screen& screen, Rect box);

}  // namespace tallyhawk
