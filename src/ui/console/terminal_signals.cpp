#include "ui/console/terminal_signals.h"

#include <array>
#include <cstddef>

namespace tallyhawk {
namespace {

constexpr std::array<int, 6> CAUGHT = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCONT, SIGTSTP};
// Blocked as well, but handled by curses.
constexpr int RESIZED = SIGWINCH;

volatile sig_atomic_t endingSignalSeen = 0;
volatile sig_atomic_t continuedSeen = 0;
volatile sig_atomic_t stopSeen = 0;
bool installed = false;
std::array<struct sigaction, CAUGHT.size()> previous{};
sigset_t previousMask;
sigset_t duringWait;

void noteSignal(int sig) {
  if (sig == SIGCONT) {
    continuedSeen = 1;
  } else if (sig == SIGTSTP) {
    stopSeen = 1;
  } else {
    endingSignalSeen = sig;
  }
}

sigset_t answeredSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : CAUGHT) sigaddset(&set, sig);
  sigaddset(&set, RESIZED);
  return set;
}

}  // namespace

void catchTerminalSignals() {
  if (installed) return;
  struct sigaction note {};
  note.sa_handler = noteSignal;
  sigemptyset(&note.sa_mask);
  note.sa_flags = 0;  // no SA_RESTART: a wait for input returns at once
  sigset_t answered = answeredSignals();
  sigprocmask(SIG_BLOCK, &answered, &previousMask);
  duringWait = previousMask;
  for (int sig : CAUGHT) sigdelset(&duringWait, sig);
  sigdelset(&duringWait, RESIZED);
  for (std::size_t i = 0; i < CAUGHT.size(); ++i) sigaction(CAUGHT[i], &note, &previous[i]);
  installed = true;
}

void releaseTerminalSignals() {
  if (!installed) return;
  for (std::size_t i = 0; i < CAUGHT.size(); ++i) sigaction(CAUGHT[i], &previous[i], nullptr);
  sigprocmask(SIG_SETMASK, &previousMask, nullptr);
  installed = false;
}

const sigset_t& waitSignalMask() {
  // Without the handlers a wait keeps whatever mask the program has.
  if (!installed) sigprocmask(SIG_SETMASK, nullptr, &duringWait);
  return duringWait;
}

int endingSignal() {
  return endingSignalSeen;
}

bool takeContinued() {
  bool seen = continuedSeen != 0;
  continuedSeen = 0;
  return seen;
}

bool takeStopRequest() {
  bool seen = stopSeen != 0;
  stopSeen = 0;
  return seen;
}

void stopProgram() {
  struct sigaction standard {};
  struct sigaction noting {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(SIGTSTP, &standard, &noting);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  raise(SIGTSTP);  // pending while blocked; taken when let through below
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  sigaction(SIGTSTP, &noting, nullptr);
}

void defaultSignalsForChild() {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  for (int sig = 1; sig < NSIG; ++sig) sigaction(sig, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace tallyhawk
