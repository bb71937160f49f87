#include "ui/console/terminal_signals.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>

#include "ui/console/terminal_session.h"

namespace tallyhawk {
namespace {

// Sent to end the program (abort's own SIGABRT and the kernel's SIGXFSZ at a write of
// the program's aside), and noted.
constexpr std::array ENDING = {
    SIGINT,    SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
    SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGIO,   SIGABRT,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
// Raised by the processor or the kernel for an instruction of the program's own; sent
// by another program, the same numbers are only asks to end.
constexpr std::array FAULTS = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};
constexpr int CONTINUED = SIGCONT;
constexpr int STOP_ASKED = SIGTSTP;
// Held back outside waits and handled by curses.
constexpr int RESIZED = SIGWINCH;
// A fault from a stack that overflowed is handled on a stack of its own.
constexpr std::size_t ALTERNATE_STACK_SIZE = 64 * 1024;

volatile sig_atomic_t endingSignalSeen = 0;
volatile sig_atomic_t continuedSeen = 0;
volatile sig_atomic_t stopSeen = 0;
volatile sig_atomic_t arrivals = 0;  // signals noted so far
sig_atomic_t arrivalsLooked = 0;     // ... of which a wait has looked at
bool installed = false;
std::array<struct sigaction, NSIG> previous{};
sigset_t previousMask;
sigset_t workingMask;  // while the program works: only SIGWINCH held back
sigset_t heldForWait;  // while a wait looks: every caught signal and SIGWINCH
alignas(16) char alternateStack[ALTERNATE_STACK_SIZE];

template <typename Act>
void forEachCaught(Act act) {
  for (int sig : ENDING) act(sig);
  for (int sig : FAULTS) act(sig);
  act(CONTINUED);
  act(STOP_ASKED);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) act(sig);
}

bool isFault(int sig) {
  for (int fault : FAULTS) {
    if (sig == fault) return true;
  }
  return false;
}

bool sentByThisProgram(const siginfo_t* info) {
  return info != nullptr && info->si_code <= 0 && info->si_pid == getpid();
}

// The terminal put back, the old disposition in place, and the signal taken as if it
// had never been caught: a fault comes again when its instruction runs again; a trap,
// a bad system call and abort are past their instruction, so they are raised again.
void endAsUncaught(int sig) {
  restoreTerminalFromHandler();
  sigaction(sig, &previous[static_cast<std::size_t>(sig)], nullptr);
  if (sig == SIGTRAP || sig == SIGSYS || sig == SIGABRT) raise(sig);
}

void note(int sig) {
  if (sig == CONTINUED) {
    continuedSeen = 1;
  } else if (sig == STOP_ASKED) {
    stopSeen = 1;
  } else {
    endingSignalSeen = sig;
  }
  arrivals = arrivals + 1;
}

void onSignal(int sig, siginfo_t* info, void*) {
  int savedErrno = errno;
  bool ownFault = isFault(sig) && info != nullptr && info->si_code > 0;
  if (ownFault || (sig == SIGABRT && sentByThisProgram(info))) {
    endAsUncaught(sig);
  } else if (sig != SIGXFSZ || !sentByThisProgram(info)) {
    note(sig);  // a SIGXFSZ of the program's own write is answered by the write's EFBIG
  }
  errno = savedErrno;
}

int flagsFor(int sig) {
  if (isFault(sig)) return SA_SIGINFO | SA_ONSTACK;
  // Asks to end interrupt whatever waits (an open on a hung mount); a stop or a
  // continue changes nothing there.
  if (sig == CONTINUED || sig == STOP_ASKED) return SA_SIGINFO | SA_RESTART;
  return SA_SIGINFO;
}

// Unless the program already has one (a sanitizer's).
void provideAlternateStack() {
  stack_t current{};
  if (sigaltstack(nullptr, &current) != 0 || (current.ss_flags & SS_DISABLE) == 0) return;
  stack_t own{};
  own.ss_sp = alternateStack;
  own.ss_size = sizeof alternateStack;
  sigaltstack(&own, nullptr);
}

}  // namespace

void catchTerminalSignals() {
  if (installed) return;
  provideAlternateStack();
  struct sigaction handler {};
  handler.sa_sigaction = onSignal;
  sigemptyset(&handler.sa_mask);
  sigprocmask(SIG_SETMASK, nullptr, &previousMask);
  workingMask = previousMask;
  sigemptyset(&heldForWait);
  forEachCaught([&](int sig) {
    handler.sa_flags = flagsFor(sig);
    sigaction(sig, &handler, &previous[static_cast<std::size_t>(sig)]);
    sigdelset(&workingMask, sig);
    sigaddset(&heldForWait, sig);
  });
  sigaddset(&workingMask, RESIZED);
  sigaddset(&heldForWait, RESIZED);
  sigprocmask(SIG_SETMASK, &workingMask, nullptr);
  installed = true;
}

void releaseTerminalSignals() {
  if (!installed) return;
  forEachCaught([](int sig) { sigaction(sig, &previous[static_cast<std::size_t>(sig)], nullptr); });
  sigprocmask(SIG_SETMASK, &previousMask, nullptr);
  installed = false;
}

void fileSizeLimitAsError() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

SignalsHeldForWait::SignalsHeldForWait() {
  // Without the handlers a wait keeps whatever mask the program has.
  sigset_t held;
  sigemptyset(&held);
  if (installed) held = heldForWait;
  sigprocmask(SIG_BLOCK, &held, &working_);
  duringWait_ = working_;
  if (!installed) return;
  forEachCaught([&](int sig) { sigdelset(&duringWait_, sig); });
  sigdelset(&duringWait_, RESIZED);
}

SignalsHeldForWait::~SignalsHeldForWait() {
  arrivalsLooked = arrivals;  // what came until now ended this wait, or would have
  sigprocmask(SIG_SETMASK, &working_, nullptr);
}

bool SignalsHeldForWait::arrived() {
  bool came = arrivals != arrivalsLooked;
  arrivalsLooked = arrivals;
  return came;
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
  raise(SIGTSTP);  // stops here, and returns once continued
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
