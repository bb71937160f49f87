#include "ui/console/terminal_colours.h"

#include <array>

namespace tallyhawk {
namespace {

constexpr std::array<int, 8> DOS_TO_ANSI = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr int BASE_COLOURS = 8;
constexpr int ALL_COLOURS = 16;
constexpr int BRIGHT = 8;
constexpr int DARK_GREY = 8;
constexpr int LIGHT_GREY = 7;
constexpr int ANSI_WHITE = 7;
constexpr int FG_MASK = 0x0F;
constexpr int BG_SHIFT = 4;
constexpr int BG_MASK = 0x07;
constexpr int BLINK_BIT = 0x80;

// Pair numbers run (fg ^ 7) * 8 + bg, so light grey on black, the commonest cell,
// is pair 0: a terminal with only 64 pairs still has one for every combination,
// with pair 0 set to that colour. With pairs to spare, pair 0 is left alone.
int pairNumber(int fg, int bg, const Palette& palette) {
  int combinations = (palette.depth == ColourDepth::Sixteen ? ALL_COLOURS : BASE_COLOURS) * 8;
  int spare = palette.pairs > combinations ? 1 : 0;
  return (fg ^ ANSI_WHITE) * BASE_COLOURS + bg + spare;
}

CellLook monochromeLook(int fg, int bg) {
  CellLook look;
  look.reverse = bg == LIGHT_GREY;
  look.bold = fg > BRIGHT;
  look.dim = fg == DARK_GREY;
  return look;
}

}  // namespace

int ansiColour(int dosColour) {
  return DOS_TO_ANSI[static_cast<std::size_t>(dosColour & BG_MASK)];
}

Palette paletteFor(bool hasColours, int colours, int pairs) {
  if (hasColours && colours >= ALL_COLOURS && pairs >= ALL_COLOURS * BASE_COLOURS) {
    return {ColourDepth::Sixteen, pairs};
  }
  if (hasColours && colours >= BASE_COLOURS && pairs >= BASE_COLOURS * BASE_COLOURS) {
    return {ColourDepth::Eight, pairs};
  }
  return {ColourDepth::Monochrome, pairs};
}

CellLook cellLook(std::uint8_t attr, Palette palette) {
  int dosFg = attr & FG_MASK;
  int dosBg = (attr >> BG_SHIFT) & BG_MASK;
  CellLook look;
  if (palette.depth == ColourDepth::Monochrome) {
    look = monochromeLook(dosFg, dosBg);
  } else {
    look.bg = ansiColour(dosBg);
    look.fg = ansiColour(dosFg);
    bool bright = (dosFg & BRIGHT) != 0;
    if (palette.depth == ColourDepth::Sixteen && bright) look.fg += BRIGHT;
    look.bold = palette.depth == ColourDepth::Eight && bright;
    look.pair = pairNumber(look.fg, look.bg, palette);
  }
  look.blink = (attr & BLINK_BIT) != 0;
  return look;
}

}  // namespace tallyhawk
