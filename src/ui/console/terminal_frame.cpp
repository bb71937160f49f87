#include "ui/console/terminal_frame.h"

#include <algorithm>

#include "text/cp437.h"
#include "ui/console/picture_place.h"

namespace tallyhawk {
namespace {

// Unchanged cells up to this many are written again rather than jumped over, when
// that costs no more than the jump.
constexpr int LONGEST_REWRITE = 6;
// The cursor-style capability's styles: 1 a blinking block, 3 a blinking underline.
constexpr int BLINKING_BLOCK = 1;
constexpr int BLINKING_UNDERLINE = 3;
// A run of one character goes out as a repeat from this length on, where it is shorter.
constexpr int SHORTEST_REPEAT = 5;

bool sameLook(const CellLook& a, const CellLook& b) {
  return a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.dim == b.dim &&
         a.reverse == b.reverse && a.blink == b.blink;
}

CursorLook lookOf(const Cursor& cursor) {
  if (!cursor.visible) return CursorLook::Hidden;
  return cursor.block ? CursorLook::Block : CursorLook::Underline;
}

class FrameWriter {
 public:
  FrameWriter(TerminalPicture& picture, const TerminalCodes& codes, const TerminalLayout& layout)
      : picture_(picture),
        codes_(codes),
        layout_(layout),
        place_(picturePlace(layout.rows, layout.columns)) {}

  const PicturePlace& place() const { return place_; }
  bool fills() const { return fillsTerminal(place_, layout_.rows, layout_.columns); }

  std::string take() { return std::move(out_); }
  CellLook look(std::uint8_t attr) const { return cellLook(attr, layout_.palette); }

  void clear() {
    rendition(look(ATTR_DOS_DEFAULT));
    out_ += codes_.clearScreen;
    picture_.row = 1;
    picture_.column = 1;
  }

  // The whole terminal in its own colours, round a picture that does not fill it.
  void clearToOwnColours() {
    plainRendition();
    out_ += codes_.clearScreen;
    picture_.row = 1;
    picture_.column = 1;
  }

  void text(const std::string& plain) {
    out_ += plain;
    picture_.row = 0;
    picture_.column = 0;
  }

  // Cells' codes as their glyphs, from wherever the cursor is.
  void glyphs(const std::string& cells) {
    for (char c : cells) appendGlyph(out_, static_cast<std::uint8_t>(c));
    picture_.row = 0;
    picture_.column = 0;
  }

  void jump(int row, int column) {
    if (codes_.moveTo) out_ += codes_.moveTo(row, column);
    picture_.row = row;
    picture_.column = column;
  }

  // Every attribute off: the terminal's own colours.
  void plainRendition() {
    const RenditionCodes& r = codes_.rendition;
    out_ += r.combined ? "\033[" + r.reset + "m" : r.reset;
    picture_.rendition.reset();
  }

  void raw(const std::string& bytes) {
    out_ += bytes;
    picture_.row = 0;
    picture_.column = 0;
  }

  // The last cell of the terminal is left alone where a glyph there would scroll it.
  bool drawable(int row, int column) const {
    bool last = row + place_.top == layout_.rows && column + place_.left == layout_.columns;
    return !(last && codes_.autoMargins && !codes_.wrapDelayed);
  }

  void put(int row, int column, Cell cell, const Screen& next) {
    moveTo(row, column, next);
    rendition(look(cell.attr));
    appendGlyph(out_, cell.ch);
    stepOn(row + place_.top, column + place_.left);
  }

  // The glyph of a cell when it is one plain ASCII character, which every terminal
  // that repeats can repeat (some repeat nothing else); 0 otherwise.
  char asciiGlyph(std::uint8_t code) const {
    std::string glyph;
    appendGlyph(glyph, code);
    bool plain = glyph.size() == 1 && glyph[0] >= ' ' && glyph[0] <= '~';
    return plain ? glyph[0] : '\0';
  }

  // Writes `count` copies of the cell from (row, column) as one repeat, when the
  // terminal has one and it is shorter; answers whether it did.
  bool putRun(int row, int column, Cell cell, int count, const Screen& next) {
    char glyph = asciiGlyph(cell.ch);
    if (!codes_.repeat || count < SHORTEST_REPEAT || glyph == '\0') return false;
    std::string repeated = codes_.repeat(glyph, count);
    if (repeated.size() >= static_cast<std::size_t>(count)) return false;
    moveTo(row, column, next);
    rendition(look(cell.attr));
    out_ += repeated;
    picture_.column = column + place_.left + count;  // runs stop short of the last column
    return true;
  }

  // To a cell of the screen, wherever the picture sits on the terminal.
  void moveTo(int screenRow, int screenColumn, const Screen& next) {
    int row = screenRow + place_.top;
    int column = screenColumn + place_.left;
    if (picture_.row == row && picture_.column == column) return;
    // A glyph in the last column left the cursor waiting: the next glyph wraps.
    bool wraps = picture_.column == layout_.columns + 1 && row == picture_.row + 1 && column == 1;
    if (wraps) {
      picture_.row = row;
      picture_.column = column;
      return;
    }
    std::string jump = codes_.moveTo(row, column);
    if (!rewriteUpTo(row, column, next, jump.size())) out_ += jump;
    picture_.row = row;
    picture_.column = column;
  }

  void rendition(const CellLook& look) {
    if (picture_.rendition && sameLook(*picture_.rendition, look)) return;
    const RenditionCodes& r = codes_.rendition;
    if (r.combined) {
      std::string parameters = changedParameters(look);
      if (!parameters.empty()) out_ += "\033[" + parameters + "m";
    } else {
      out_ += r.reset;
      if (look.bold) out_ += r.bold;
      if (look.dim) out_ += r.dim;
      if (look.reverse) out_ += r.reverse;
      if (look.blink) out_ += r.blink;
      if (colour()) out_ += foreground(look) + background(look);
    }
    picture_.rendition = look;
  }

  void cursorLook(CursorLook look) {
    if (picture_.cursorLook == look) return;
    picture_.cursorLook = look;
    if (look == CursorLook::Hidden) {
      out_ += codes_.hideCursor;
      return;
    }
    out_ += codes_.showCursor;
    if (codes_.cursorStyle) {
      out_ += codes_.cursorStyle(look == CursorLook::Block ? BLINKING_BLOCK : BLINKING_UNDERLINE);
      picture_.cursorShaped = true;
    } else if (look == CursorLook::Block) {
      out_ += codes_.strongCursor;
    }
  }

 private:
  bool colour() const { return layout_.palette.depth != ColourDepth::Monochrome; }
  const std::string& foreground(const CellLook& look) const {
    return codes_.rendition.foreground[static_cast<std::size_t>(look.fg & 0x0F)];
  }
  const std::string& background(const CellLook& look) const {
    return codes_.rendition.background[static_cast<std::size_t>(look.bg & 0x07)];
  }

  void appendGlyph(std::string& out, std::uint8_t code) const {
    if (layout_.utf8) {
      out += encodeUtf8(cp437Glyph(code));
    } else {
      out += asciiStandIn(code);
    }
  }

  // An attribute going off starts again from the reset; otherwise only what changed.
  std::string changedParameters(const CellLook& look) const {
    const RenditionCodes& r = codes_.rendition;
    const std::optional<CellLook>& was = picture_.rendition;
    bool fresh = !was || (was->bold && !look.bold) || (was->dim && !look.dim) ||
                 (was->reverse && !look.reverse) || (was->blink && !look.blink);
    std::string parameters;
    auto add = [&parameters](const std::string& p) {
      if (p.empty()) return;
      if (!parameters.empty()) parameters += ';';
      parameters += p;
    };
    if (fresh) add(r.reset);
    if (look.bold && (fresh || !was->bold)) add(r.bold);
    if (look.dim && (fresh || !was->dim)) add(r.dim);
    if (look.reverse && (fresh || !was->reverse)) add(r.reverse);
    if (look.blink && (fresh || !was->blink)) add(r.blink);
    if (colour() && (fresh || was->fg != look.fg)) add(foreground(look));
    if (colour() && (fresh || was->bg != look.bg)) add(background(look));
    return parameters;
  }

  // A short way forward on the same row of the picture: the unchanged cells between,
  // written again in the rendition already set. Rows and columns are the terminal's.
  bool rewriteUpTo(int row, int column, const Screen& next, std::size_t budget) {
    int from = picture_.column;
    if (picture_.row != row || from <= place_.left || from > place_.left + SCREEN_COLS ||
        column <= from || column - from > LONGEST_REWRITE || !picture_.rendition) {
      return false;
    }
    std::string cells;
    for (int c = from; c < column; ++c) {
      Cell cell = next.at(row - place_.top, c - place_.left);
      if (!sameLook(look(cell.attr), *picture_.rendition)) return false;
      appendGlyph(cells, cell.ch);
    }
    if (cells.size() > budget) return false;
    out_ += cells;
    return true;
  }

  void stepOn(int row, int column) {
    if (column < layout_.columns) {
      picture_.column = column + 1;
    } else if (!codes_.autoMargins) {
      picture_.column = layout_.columns;  // stays in the last column
    } else if (codes_.wrapDelayed) {
      picture_.column = layout_.columns + 1;
    } else {
      picture_.row = row + 1;
      picture_.column = 1;
    }
  }

  TerminalPicture& picture_;
  const TerminalCodes& codes_;
  const TerminalLayout& layout_;
  PicturePlace place_;
  std::string out_;
};

}  // namespace

void forgetPicture(TerminalPicture& picture) {
  picture.cellsKnown = false;
  picture.rendition.reset();
  picture.row = 0;
  picture.column = 0;
  picture.cursorLook.reset();
}

std::string frameBytes(TerminalPicture& picture, const Screen& next, const TerminalCodes& codes,
                       const TerminalLayout& layout) {
  FrameWriter writer(picture, codes, layout);
  const PicturePlace& place = writer.place();
  bool everyCell = !picture.cellsKnown;
  if (everyCell) {
    picture.cellsKnown = true;
    if (!writer.fills()) {
      writer.clearToOwnColours();
    } else {
      writer.clear();
      // Where a clear paints in the current colours, the blanks it leaves are drawn.
      if (codes.clearKeepsBackground) {
        picture.front.cells.fill(Cell{' ', ATTR_DOS_DEFAULT});
        everyCell = false;
      }
    }
  }
  // A cursor on a row the terminal does not show is not shown either.
  CursorLook cursor = next.cursor.row <= place.rows ? lookOf(next.cursor) : CursorLook::Hidden;
  if (cursor == CursorLook::Hidden) writer.cursorLook(cursor);
  auto changed = [&](int row, int column) {
    return everyCell || next.at(row, column) != picture.front.at(row, column);
  };
  for (int row = 1; row <= place.rows; ++row) {
    for (int column = 1; column <= SCREEN_COLS; ++column) {
      Cell cell = next.at(row, column);
      if (!changed(row, column)) continue;
      // A run of one changed cell, kept off the last column so no repeat wraps.
      int count = 1;
      while (column + count < SCREEN_COLS && next.at(row, column + count) == cell &&
             changed(row, column + count)) {
        ++count;
      }
      for (int c = column; c < column + count; ++c) picture.front.at(row, c) = cell;
      if (writer.putRun(row, column, cell, count, next)) {
        column += count - 1;
        continue;
      }
      for (int c = column; c < column + count; ++c) {
        if (writer.drawable(row, c)) writer.put(row, c, cell, next);
      }
      column += count - 1;
    }
  }
  if (cursor != CursorLook::Hidden) {
    if (Screen::contains(next.cursor.row, next.cursor.column)) {
      writer.moveTo(next.cursor.row, next.cursor.column, next);
    }
    writer.cursorLook(cursor);
  }
  return writer.take();
}

std::string messageBytes(TerminalPicture& picture, const std::string& text,
                         const TerminalCodes& codes, const TerminalLayout& layout) {
  forgetPicture(picture);
  FrameWriter writer(picture, codes, layout);
  writer.clear();
  writer.text(text.substr(0, static_cast<std::size_t>(std::max(layout.columns, 0))));
  writer.cursorLook(CursorLook::Hidden);
  std::string bytes = writer.take();
  forgetPicture(picture);
  picture.cursorLook = CursorLook::Hidden;
  return bytes;
}

std::string shellBannerBytes(TerminalPicture& picture, const std::string& text, std::uint8_t attr,
                             const TerminalCodes& codes, const TerminalLayout& layout) {
  constexpr const char* NEXT_LINE = "\r\n";
  forgetPicture(picture);
  FrameWriter writer(picture, codes, layout);
  writer.plainRendition();
  writer.raw(codes.clearScreen);
  writer.jump(layout.rows, 1);
  writer.rendition(writer.look(attr));
  writer.glyphs(text.substr(0, static_cast<std::size_t>(std::max(layout.columns, 0))));
  writer.plainRendition();
  writer.raw(NEXT_LINE);
  std::string bytes = writer.take();
  forgetPicture(picture);
  return bytes;
}

}  // namespace tallyhawk
