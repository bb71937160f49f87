// The signals a terminal program must answer. SIGINT, SIGTERM, SIGHUP and SIGQUIT end
// the run: their handlers only note the signal, and the console throws ConsoleSignal
// from its next call so the program unwinds and restores the terminal. SIGTSTP (Ctrl-Z)
// is noted too: the console then lends the terminal back and stops the program itself,
// from its own code rather than a handler. SIGCONT is noted so the console can put its
// terminal modes and picture back after any stop, and SIGWINCH is curses' own, which
// turns it into a change of window size.
//
// All of them are blocked except during the console's waits, which let them through:
// a signal that comes while the program is busy waits for the next wait and ends it
// at once.
#pragma once

#include <signal.h>

namespace tallyhawk {

void catchTerminalSignals();    // installs the handlers and blocks the signals
void releaseTerminalSignals();  // puts the old handlers and the old mask back

// The signal mask for the time of a wait: the caught signals let through.
const sigset_t& waitSignalMask();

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
