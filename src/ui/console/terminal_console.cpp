// The Console on a real terminal, through curses. Curses mode, the picture, the
// input, the clock, the printer and the shell each live in their own terminal_*
// file; this one answers the Console's calls with them.
//
// Waiting never spins and never polls: a read for a key blocks on the terminal until
// input arrives, a signal comes or the caller's limit has passed, and a wait for a
// tick sleeps until it is due.
#include "ui/console/terminal_console.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include <curses.h>

#include "ui/console/terminal_clock.h"
#include "ui/console/terminal_input.h"
#include "ui/console/terminal_printer.h"
#include "ui/console/terminal_screen.h"
#include "ui/console/terminal_session.h"
#include "ui/console/terminal_shell.h"
#include "ui/console/terminal_signals.h"
#include "ui/console/terminal_wait.h"

namespace tallyhawk {
namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

bool quietWanted() {
  const char* quiet = std::getenv("TALLYHAWK_QUIET");
  return quiet != nullptr && std::strcmp(quiet, "1") == 0;
}

Nanoseconds until(SteadyTime deadline) {
  return std::chrono::duration_cast<Nanoseconds>(deadline - std::chrono::steady_clock::now());
}

class TerminalConsole final : public Console {
 public:
  explicit TerminalConsole(bool monochrome)
      : printer_(printerDestination(std::getenv("TALLYHAWK_PRINTER")),
                 printerCharset(std::getenv("TALLYHAWK_PRINTER_CHARSET"))),
        quiet_(quietWanted()) {
    screen_.start(monochrome);
    mouse_.moveTo(1, 1);
  }
  ~TerminalConsole() override {
    restoreTerminal();
    releaseTerminalSignals();
  }
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void present(const Screen& screen) override {
    checkSignals();
    waitForRoom();
    if (pictureLost_) screen_.redrawAll();
    pictureLost_ = false;
    screen_.present(screen);
  }
  int displayKind() override { return screen_.colour() ? DISPLAY_EGA_COLOUR : DISPLAY_MONOCHROME; }

  Key readKey(WaitLimit limit) override;
  bool keyPending() override { return input_.keyWaiting(); }
  bool altKeyDown() override { return altDown_; }

  bool mousePresent() override { return terminalHasMouse(); }
  MouseTracker& mouse() override { return mouse_; }

  std::uint32_t tickCount() override { return clock_.ticks(); }
  void waitForTick() override;
  CalendarDate today() override { return clock_.today(); }
  int secondsSinceMidnight() override { return clock_.secondsSinceMidnight(); }

  void speaker(int frequency, bool ring) override {
    if (ring && frequency > 0 && !quiet_) beep();
  }

  void printerStartJob() override { printer_.startJob(); }
  std::uint8_t printerSend(std::uint8_t byte) override { return printer_.send(byte); }
  std::uint8_t printerEndJob() override { return printer_.endJob(); }
  void printerCancelJob() override { printer_.cancelJob(); }
  int printerTimeout() override { return printer_.timeout; }
  void setPrinterTimeout(int count) override { printer_.timeout = count; }

  bool runShell(const std::string& banner, std::uint8_t attr) override;

  bool fileExists(const std::string& name) override { return fileExistsOnDisk(name); }
  bool driveWritable() override { return currentDirectoryWritable(); }

 private:
  void checkSignals();
  WaitEnd waitForInputUntil(SteadyTime deadline);
  bool awaitEvent(SteadyTime deadline);
  void waitForRoom();
  void repaintIfLost();

  TerminalScreen screen_;
  TerminalInput input_;
  TerminalClock clock_;
  TerminalPrinter printer_;
  MouseTracker mouse_;
  bool quiet_;
  bool altDown_ = false;
  bool hungUp_ = false;       // the terminal went away: no input will ever come
  bool pictureLost_ = false;  // the terminal's picture is gone (a stop and resume)
};

// A signal that ends the run unwinds the program from here, and so does a terminal
// that hung up (but not again while it is already unwinding). Ctrl-Z lends the
// terminal back and stops the program here; after any stop the modes curses forgets
// are put back and the picture is drawn anew.
void TerminalConsole::checkSignals() {
  bool unwinding = std::uncaught_exceptions() > 0;
  if (int sig = endingSignal(); sig != 0 && !unwinding) throw ConsoleSignal(sig);
  if (hungUp_ && !unwinding) throw ConsoleSignal(SIGHUP);
  if (takeStopRequest() && !unwinding) {
    suspendTerminal();
    stopProgram();
    resumeTerminal();
    pictureLost_ = true;
  }
  if (takeContinued()) {
    renewTerminalModes();
    pictureLost_ = true;
  }
}

// One wait on the terminal, and what it says at once: a hang-up, or a signal to act on.
WaitEnd TerminalConsole::waitForInputUntil(SteadyTime deadline) {
  WaitEnd end = waitForInput(STDIN_FILENO, until(deadline));
  if (end == WaitEnd::HungUp) hungUp_ = true;
  if (end != WaitEnd::TimedOut) checkSignals();
  return end;
}

// A terminal that went away has no room to wait for: that ends the wait too. Keys
// and clicks that come while the window is too small were aimed at a picture the
// user could not see: they are dropped, never acted on later.
void TerminalConsole::waitForRoom() {
  while (!screen_.roomy() && !hungUp_) {
    screen_.showSizeRequest();
    pictureLost_ = false;
    // A resume after Ctrl-Z wipes the request: it is shown again.
    while (!pictureLost_ && !hungUp_) {
      WaitEnd end = waitForInputUntil(std::chrono::steady_clock::now() + KEY_WAIT_CAP);
      if (end != WaitEnd::TimedOut && input_.takeResize()) break;
    }
  }
}

void TerminalConsole::repaintIfLost() {
  if (!pictureLost_) return;
  pictureLost_ = false;
  waitForRoom();
  screen_.repaint();
}

// Waits until an event has been read or the deadline has passed; false at the
// deadline, and on a terminal that went away (when the program is already on its way
// out, and a throw is no answer).
bool TerminalConsole::awaitEvent(SteadyTime deadline) {
  while (!input_.hasEvent()) {
    WaitEnd end = waitForInputUntil(deadline);
    if (end == WaitEnd::TimedOut || end == WaitEnd::HungUp) return false;
    // A wait that saw input before a read that found none: the input is at its end.
    if (!input_.readArrived() && end == WaitEnd::Input && inputAtEnd(STDIN_FILENO)) {
      hungUp_ = true;
      checkSignals();
      return false;
    }
    repaintIfLost();
  }
  return true;
}

Key TerminalConsole::readKey(WaitLimit limit) {
  checkSignals();
  repaintIfLost();
  bool altPending = altDown_;
  altDown_ = false;
  SteadyTime deadline =
      std::chrono::steady_clock::now() +
      keyWaitBudget(limit, altPending, clock_.untilNextTick(), clock_.untilNextSecond());
  if (!awaitEvent(deadline)) return keys::None;
  InputEvent event = input_.next();
  switch (event.kind) {
    case InputEvent::Kind::KeyPress:
      altDown_ = event.alt;
      return event.key;
    case InputEvent::Kind::Pointer:
      feedPointer(mouse_, event.pointer, screen_.place());
      break;
    case InputEvent::Kind::Resize:
      waitForRoom();
      screen_.repaint();
      break;
    case InputEvent::Kind::Nothing:
      break;
  }
  return keys::None;
}

void TerminalConsole::waitForTick() {
  checkSignals();
  std::uint32_t start = clock_.ticks();
  while (clock_.ticks() == start) {
    if (sleepFor(clock_.untilNextTick()) == WaitEnd::Signal) checkSignals();
  }
}

bool TerminalConsole::runShell(const std::string& banner, std::uint8_t attr) {
  suspendTerminal();
  screen_.showShellBanner(banner, attr);
  bool started = runInForeground({userShell()}).has_value();
  resumeTerminal();
  screen_.redrawAll();
  return started;
}

}  // namespace

// The signals are caught before curses mode begins, so none of them can end the
// program between the terminal's change of modes and the handlers that undo it.
std::unique_ptr<Console> makeTerminalConsole(bool monochrome) {
  catchTerminalSignals();
  if (!startTerminal()) {
    releaseTerminalSignals();
    std::fputs("ERROR:  Tallyhawk cannot use the terminal (TERM)\n", stderr);
    std::exit(EXIT_FAILURE);
  }
  return std::make_unique<TerminalConsole>(monochrome);
}

}  // namespace tallyhawk
