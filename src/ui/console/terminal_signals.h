// The signals a terminal program must answer: every one whose default would end the
// program is caught, so the terminal is put back whichever ends it.
//
// A signal sent to end the run (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM and
// the rest, the real-time ones too, and a fault's number sent by kill) is only noted:
// the console throws ConsoleSignal from its next call, so the program unwinds,
// restores the terminal and ends with 128 + the signal's number. A fault of the
// program's own (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP or SIGSYS from the processor
// or the kernel, SIGABRT from abort) cannot be unwound: the handler puts the terminal
// back itself (terminal_session.h) and lets the signal end the program as it would
// have, core dump and all. SIGXFSZ that the kernel raises at one of the program's
// own writes changes nothing: the write fails with EFBIG, and the program reports that
// as its own error.
//
// SIGTSTP (Ctrl-Z) is noted too: the console then lends the terminal back and stops
// the program itself, from its own code rather than a handler. SIGCONT is noted so the
// console can put its terminal modes and picture back after any stop, and SIGWINCH is
// curses' own, which turns it into a change of window size.
//
// While the program works none of them is held back, so an open() or a read that
// waits is interrupted at once; only SIGWINCH waits for the console's next wait. A wait
// holds them all back while it looks whether one came since the last wait, and lets
// them through only inside the wait itself (ppoll): one that comes just before the
// wait still ends it at once.
#pragma once

#include <signal.h>

namespace tallyhawk {

void catchTerminalSignals();    // installs the handlers and sets the working mask
void releaseTerminalSignals();  // puts the old handlers and the old mask back

// Before the console: a write past the file size limit fails (EFBIG) instead of
// ending the program.
void fileSizeLimitAsError();

// One wait's view of the signals, from the look to the end of the wait; the mask the
// program had comes back when it goes.
class SignalsHeldForWait {
 public:
  SignalsHeldForWait();
  ~SignalsHeldForWait();
  SignalsHeldForWait(const SignalsHeldForWait&) = delete;
  SignalsHeldForWait& operator=(const SignalsHeldForWait&) = delete;

  // A caught signal arrived since the last wait looked: the wait ends at once.
  bool arrived();
  // The mask for the wait itself: the caught signals and SIGWINCH let through.
  const sigset_t& duringWait() const { return duringWait_; }

 private:
  sigset_t working_;
  sigset_t duringWait_;
};

int endingSignal();      // the signal that asked the run to end; 0 when none did
bool takeContinued();    // true once after each SIGCONT
bool takeStopRequest();  // true once after each SIGTSTP
// Stops the program as Ctrl-Z would have, and returns once it is continued (at once
// where the system does not stop it, as in an orphaned process group).
void stopProgram();

// In a child between fork and exec (async-signal-safe): every signal back to its
// default and none blocked, so the program it becomes starts as from a shell.
void defaultSignalsForChild();

}  // namespace tallyhawk
