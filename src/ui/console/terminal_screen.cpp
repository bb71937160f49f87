/*
 * Keeps what the terminal last received in picture_ and has each output built against it, then
 * sent through one private method. start() must run first, because it fills the palette, character
 * set and codes that the other output depends on.
 */
#include "ui/console/terminal_screen.h"

#include <curses.h>
#include <langinfo.h>

#include <cstring>

#include "ui/console/terminal_session.h"

namespace tallyhawk {
namespace {

constexpr const char* SIZE_REQUEST = "Please make the window at least 80 x 25";

}  // namespace

void TerminalScreen::start(bool monochrome) {
  // COLORS and COLOR_PAIRS are set by start_color(), so this line has to precede the palette
  // choice.
  bool colours = !monochrome && has_colors() && start_color() == OK;
  layout_.palette = paletteFor(colours, COLORS, COLOR_PAIRS);
  layout_.utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  codes_ = terminalCodes();
}

bool TerminalScreen::roomy() const {
  return LINES >= FEWEST_SHOWN_ROWS && COLS >= SCREEN_COLS;
}

PicturePlace TerminalScreen::place() const {
  return picturePlace(LINES, COLS);
}

void TerminalScreen::send(const std::string& bytes) {
  writeToTerminal(bytes);
  // Noted after every send, so that leaving curses mode also restores the cursor's shape.
  if (picture_.cursorShaped) noteCursorShaped();
}

void TerminalScreen::present(const Screen& screen) {
  // Read again for each frame, since curses changes LINES and COLS when the window is resized.
  layout_.rows = LINES;
  layout_.columns = COLS;
  last_ = screen;
  send(frameBytes(picture_, screen, codes_, layout_));
}

void TerminalScreen::repaint() {
  redrawAll();
  present(last_);
}

void TerminalScreen::showSizeRequest() {
  layout_.rows = LINES;
  layout_.columns = COLS;
  send(messageBytes(picture_, SIZE_REQUEST, codes_, layout_));
}

void TerminalScreen::showShellBanner(const std::string& text, std::uint8_t attr) {
  layout_.rows = LINES;
  layout_.columns = COLS;
  send(shellBannerBytes(picture_, text, attr, codes_, layout_));
}

}  // namespace tallyhawk
