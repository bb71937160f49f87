#include "ui/console/terminal_session.h"

#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/console/terminal_codes.h"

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
constexpr int CURSOR_HIDDEN = 0;
constexpr int CURSOR_NORMAL = 1;

struct SessionState {
  bool active = false;     // curses mode started and not ended for good
  bool suspended = false;  // the terminal is lent to a child program
  bool mouse = false;
  bool xtermMouse = false;  // reports come as xterm sequences we may extend
  bool shapeChanged = false;
};
SessionState state;

// What a signal handler sends to leave curses mode, made ready beforehand: a handler
// may only copy bytes out.
constexpr std::size_t MOST_RESCUE_BYTES = 512;
struct Rescue {
  volatile sig_atomic_t needed = 0;  // curses mode is on the terminal
  char bytes[MOST_RESCUE_BYTES] = {};
  std::size_t length = 0;
  termios shellModes{};
  bool haveShellModes = false;
};
Rescue rescue;

const char* stringCapability(const char* name) {
  char* value = tigetstr(name);
  return value == nullptr || value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

// Sequences of our own go straight to the terminal, each right after curses flushed
// its output, so they arrive after what curses sent before them.
void writeRaw(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a terminal that is gone: nothing more to show or restore
    text.remove_prefix(static_cast<std::size_t>(n));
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

// What curses leaves out of its modes; called after it has flushed its output.
void addOwnModes() {
  if (state.mouse && state.xtermMouse) writeRaw(DRAG_REPORTS_ON);
  const char* keypadOn = stringCapability("smkx");
  if (keypadOn != nullptr && std::strstr(keypadOn, APPLICATION_KEYPAD) != nullptr) {
    writeRaw(NUMERIC_KEYPAD);
  }
}

// Plain text, a visible cursor of the terminal's own shape, for whoever has the
// terminal next; curses is told too, so it does not hide the cursor again.
void plainTerminal() {
  std::string plain = capabilityText("sgr0") + capabilityText("cnorm");
  if (state.shapeChanged) plain += capabilityText("Se");
  writeRaw(plain);
  state.shapeChanged = false;
  curs_set(CURSOR_NORMAL);
}

void leaveCurses() {
  rescue.needed = 0;
  plainTerminal();
  mouseOff();
  endwin();
  if (state.mouse && state.xtermMouse) writeRaw(MOUSE_REPORTS_OFF);
}

// The way out of curses mode as it stands now, for restoreTerminalFromHandler.
void prepareRescue() {
  rescue.needed = 0;
  std::string bytes = capabilityText("sgr0") + capabilityText("cnorm");
  if (state.shapeChanged) bytes += capabilityText("Se");
  if (state.mouse) bytes += MOUSE_REPORTS_OFF;
  bytes += capabilityText("rmkx") + capabilityText("rmcup");
  rescue.length = std::min(bytes.size(), MOST_RESCUE_BYTES);
  std::memcpy(rescue.bytes, bytes.data(), rescue.length);
  rescue.needed = 1;
}

}  // namespace

bool startTerminal() {
  if (state.active) return true;
  std::setlocale(LC_ALL, "");       // for the terminal's character set
  std::setlocale(LC_NUMERIC, "C");  // numbers are written with a decimal point everywhere
  rescue.haveShellModes = tcgetattr(STDIN_FILENO, &rescue.shellModes) == 0;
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
  prepareRescue();
  return true;
}

bool terminalHasMouse() {
  return state.mouse;
}

void writeToTerminal(std::string_view bytes) {
  writeRaw(bytes);
}

void noteCursorShaped() {
  state.shapeChanged = true;
  if (state.active && !state.suspended) prepareRescue();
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
  curs_set(CURSOR_HIDDEN);  // until the next picture shows it
  addOwnModes();
  prepareRescue();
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

void restoreTerminalFromHandler() {
  if (rescue.needed == 0) return;  // the terminal is not ours just now
  rescue.needed = 0;
  const char* rest = rescue.bytes;
  std::size_t left = rescue.length;
  while (left > 0) {
    ssize_t n = ::write(STDOUT_FILENO, rest, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    rest += n;
    left -= static_cast<std::size_t>(n);
  }
  if (rescue.haveShellModes) tcsetattr(STDIN_FILENO, TCSANOW, &rescue.shellModes);
}

}  // namespace tallyhawk
