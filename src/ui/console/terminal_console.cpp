// The Console on a real terminal, through curses. Curses mode, the picture, the
// input, the clock, the printer and the shell each live in their own terminal_*
// file; this one answers the Console's calls with them.
//
// Waiting never spins: a read for a key blocks on the terminal until input arrives
// or the next tick is due, and a wait for a tick sleeps.
#include "ui/console/terminal_console.h"

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>

#include <curses.h>

#include "text/cp437.h"
#include "ui/console/terminal_clock.h"
#include "ui/console/terminal_input.h"
#include "ui/console/terminal_printer.h"
#include "ui/console/terminal_screen.h"
#include "ui/console/terminal_session.h"
#include "ui/console/terminal_shell.h"
#include "ui/console/terminal_signals.h"

namespace tallyhawk {
namespace {

constexpr long NANOS_PER_MILLI = 1'000'000;
constexpr long NANOS_PER_SECOND = 1'000'000'000;

bool quietWanted() {
  const char* quiet = std::getenv("TALLYHAWK_QUIET");
  return quiet != nullptr && std::strcmp(quiet, "1") == 0;
}

// Text for the normal screen, every byte a printable character.
std::string plainText(const std::string& text) {
  std::string plain;
  for (char c : text) plain += asciiStandIn(static_cast<std::uint8_t>(c));
  return plain;
}

int roundedUpMillis(Nanoseconds wait) {
  auto millis = (wait.count() + NANOS_PER_MILLI - 1) / NANOS_PER_MILLI;
  return millis < 1 ? 1 : static_cast<int>(millis);
}

class TerminalConsole final : public Console {
 public:
  TerminalConsole()
      : printer_(printerDestination(std::getenv("TALLYHAWK_PRINTER")),
                 printerCharset(std::getenv("TALLYHAWK_PRINTER_CHARSET"))),
        quiet_(quietWanted()) {
    catchTerminalSignals();
    screen_.start();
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
    screen_.present(screen);
  }
  int displayKind() override { return screen_.colour() ? DISPLAY_EGA_COLOUR : DISPLAY_MONOCHROME; }

  Key readKey() override;
  bool keyPending() override { return input_.keyWaiting(); }
  bool altKeyDown() override { return altDown_; }
  void setNumLock(bool) override {}
  void setPrintScreen(bool) override {}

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

  bool runShell(const std::string& banner) override;

  bool fileExists(const std::string& name) override { return fileExistsOnDisk(name); }
  bool driveWritable() override { return currentDirectoryWritable(); }

 private:
  void checkSignals();
  void waitForRoom();
  int millisToNextTick() const { return roundedUpMillis(clock_.untilNextTick()); }

  TerminalScreen screen_;
  TerminalInput input_;
  TerminalClock clock_;
  TerminalPrinter printer_;
  MouseTracker mouse_;
  bool quiet_;
  bool altDown_ = false;
};

// A signal that ends the run unwinds the program from here, and so does a terminal
// that hung up (but not again while it is already unwinding); after Ctrl-Z and a
// resume the modes curses forgets are put back and the picture drawn anew.
void TerminalConsole::checkSignals() {
  bool unwinding = std::uncaught_exceptions() > 0;
  if (int sig = endingSignal(); sig != 0 && !unwinding) throw ConsoleSignal(sig);
  if (input_.hungUp() && !unwinding) throw ConsoleSignal(SIGHUP);
  if (takeContinued()) {
    renewTerminalModes();
    screen_.redrawAll();
  }
}

void TerminalConsole::waitForRoom() {
  while (!screen_.roomy()) {
    screen_.showSizeRequest();
    while (!input_.awaitResize(millisToNextTick())) checkSignals();
  }
}

Key TerminalConsole::readKey() {
  checkSignals();
  altDown_ = false;
  InputEvent event = input_.next(millisToNextTick());
  checkSignals();
  switch (event.kind) {
    case InputEvent::Kind::KeyPress:
      altDown_ = event.alt;
      return event.key;
    case InputEvent::Kind::Pointer:
      feedPointer(mouse_, event.pointer);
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
    long wait = clock_.untilNextTick().count();
    timespec pause{wait / NANOS_PER_SECOND, wait % NANOS_PER_SECOND};
    if (nanosleep(&pause, nullptr) != 0 && errno == EINTR) checkSignals();
  }
}

bool TerminalConsole::runShell(const std::string& banner) {
  suspendTerminal();
  std::printf("%s\n", plainText(banner).c_str());
  std::fflush(stdout);
  bool started = runInForeground({userShell()}).has_value();
  resumeTerminal();
  screen_.redrawAll();
  return started;
}

}  // namespace

std::unique_ptr<Console> makeTerminalConsole() {
  if (!startTerminal()) {
    const char* term = std::getenv("TERM");
    std::fprintf(stderr, "tallyhawk: cannot use the terminal \"%s\" (TERM)\n",
                 term != nullptr ? term : "");
    std::exit(EXIT_FAILURE);
  }
  return std::make_unique<TerminalConsole>();
}

}  // namespace tallyhawk
