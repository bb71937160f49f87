// The terminal's picture of the 80x25 screen, in the middle of the terminal. Each
// present sends one frame (see terminal_frame.h) in one write: the cells that differ from
// those last sent, then the cursor. Curses sets the terminal up and reads the keys;
// the picture is written here.
#pragma once

#include "ui/console/picture_place.h"
#include "ui/console/screen.h"
#include "ui/console/terminal_codes.h"
#include "ui/console/terminal_frame.h"

namespace tallyhawk {

class TerminalScreen {
 public:
  // After curses mode began: the colours (none when monochrome) and glyphs to use.
  void start(bool monochrome);
  bool colour() const { return layout_.palette.depth != ColourDepth::Monochrome; }
  bool roomy() const;          // the terminal holds 80 x 24 cells or more
  PicturePlace place() const;  // where the picture sits on it now

  void present(const Screen& screen);
  void redrawAll() { forgetPicture(picture_); }  // the next present sends every cell
  void repaint();                                // shows the last screen again, every cell
  void showSizeRequest();                        // the one line asking for a larger window
  // After curses mode ended: the cleared terminal with `text` in `attr` on its last row.
  void showShellBanner(const std::string& text, std::uint8_t attr);

 private:
  void send(const std::string& bytes);

  TerminalPicture picture_;
  Screen last_;  // as last presented
  TerminalCodes codes_;
  TerminalLayout layout_;
};

}  // namespace tallyhawk
