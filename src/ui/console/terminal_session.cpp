#include "ui/console/terminal_session.h"

#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

namespace tallyhawk {
namespace {

constexpr int ESCAPE_DELAY_MS = 25;
// Curses asks the terminal for presses and releases only; these add moves while a
// button is held, and switch every mouse mode off again.
constexpr const char* DRAG_REPORTS_ON = "\033[?1002h";
constexpr const char* MOUSE_REPORTS_OFF = "\033[?1002l\033[?1000l\033[?1006l";
// The keypad's keys send what they show (digits with NumLock on, cursor keys with it
// off) instead of sequences of their own, as on a PC.
constexpr const char* APPLICATION_KEYPAD = "\033=";
constexpr const char* NUMERIC_KEYPAD = "\033>";
// The cursor-shape capability's styles: 1 a blinking block, 3 a blinking underline.
constexpr int BLINKING_BLOCK = 1;
constexpr int BLINKING_UNDERLINE = 3;
constexpr int CURSOR_HIDDEN = 0;
constexpr int CURSOR_NORMAL = 1;
constexpr int CURSOR_VERY_VISIBLE = 2;

struct SessionState {
  bool active = false;     // curses mode started and not ended for good
  bool suspended = false;  // the terminal is lent to a child program
  bool mouse = false;
  bool xtermMouse = false;  // reports come as xterm sequences we may extend
  bool shapeChanged = false;
  CursorLook look = CursorLook::Hidden;
};
SessionState state;

const char* stringCapability(const char* name) {
  char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

// Sequences of our own go straight to the terminal, each right after curses flushed
// its output, so they arrive after what curses sent before them.
void writeRaw(const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    ssize_t n = ::write(STDOUT_FILENO, text, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a terminal that is gone: nothing more to restore
    text += n;
    left -= static_cast<std::size_t>(n);
  }
}

// Ctrl-S and Ctrl-Q are keys here, not flow control that would freeze the picture.
void keysNotFlowControl() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

void mouseOn() {
  mouseinterval(0);  // every press and release as it happens, no clicks made of them
  state.mouse = mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr) != 0;
  state.xtermMouse = stringCapability("kmous") != nullptr;
}

void mouseOff() {
  if (state.mouse) mousemask(0, nullptr);
}

void applyLook(CursorLook look) {
  if (look == CursorLook::Hidden) {
    curs_set(CURSOR_HIDDEN);
    return;
  }
  bool block = look == CursorLook::Block;
  if (const char* shape = stringCapability("Ss")) {
    curs_set(CURSOR_NORMAL);
    writeRaw(tiparm(shape, block ? BLINKING_BLOCK : BLINKING_UNDERLINE));
    state.shapeChanged = true;
  } else if (!block || curs_set(CURSOR_VERY_VISIBLE) == ERR) {
    curs_set(CURSOR_NORMAL);
  }
}

// What curses leaves out of its modes; called after it has flushed its output.
void addOwnModes() {
  if (state.mouse && state.xtermMouse) writeRaw(DRAG_REPORTS_ON);
  const char* keypadOn = stringCapability("smkx");
  if (keypadOn != nullptr && std::strstr(keypadOn, APPLICATION_KEYPAD) != nullptr) {
    writeRaw(NUMERIC_KEYPAD);
  }
  applyLook(state.look);
}

// The terminal's own cursor shape and a visible cursor, for whoever has it next.
void plainCursor() {
  curs_set(CURSOR_NORMAL);
  const char* reset = stringCapability("Se");
  if (state.shapeChanged && reset != nullptr) writeRaw(reset);
  state.shapeChanged = false;
}

void leaveCurses() {
  plainCursor();
  mouseOff();
  endwin();
  if (state.mouse && state.xtermMouse) writeRaw(MOUSE_REPORTS_OFF);
}

}  // namespace

bool startTerminal() {
  if (state.active) return true;
  std::setlocale(LC_ALL, "");       // for the terminal's character set
  std::setlocale(LC_NUMERIC, "C");  // numbers are written with a decimal point everywhere
  if (newterm(nullptr, stdout, stdin) == nullptr) return false;
  state.active = true;
  std::atexit(restoreTerminal);
  cbreak();  // Ctrl-C still signals, so it ends the program cleanly
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(ESCAPE_DELAY_MS);
  keysNotFlowControl();
  def_prog_mode();
  curs_set(CURSOR_HIDDEN);
  mouseOn();
  refresh();
  addOwnModes();
  return true;
}

bool terminalHasMouse() {
  return state.mouse;
}

void showCursor(CursorLook look) {
  if (look == state.look) return;
  state.look = look;
  applyLook(look);
}

void suspendTerminal() {
  if (!state.active || state.suspended) return;
  def_prog_mode();
  leaveCurses();
  state.suspended = true;
}

void resumeTerminal() {
  if (!state.active || !state.suspended) return;
  state.suspended = false;
  reset_prog_mode();
  mouseOn();
  refresh();
  addOwnModes();
}

void renewTerminalModes() {
  if (!state.active || state.suspended) return;
  addOwnModes();
}

void restoreTerminal() {
  if (!state.active) return;
  state.active = false;
  if (!state.suspended) leaveCurses();
  state.suspended = false;
}

}  // namespace tallyhawk
