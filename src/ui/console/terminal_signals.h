// The signals a terminal program must answer. SIGINT, SIGTERM, SIGHUP and SIGQUIT end
// the run: their handlers only note the signal, and the console throws ConsoleSignal
// from its next call so the program unwinds and restores the terminal. SIGCONT (after
// a stop with Ctrl-Z) is noted so the console can put its terminal modes back, and
// SIGWINCH is curses' own, which turns it into a change of window size.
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

int endingSignal();    // the signal that asked the run to end; 0 when none did
bool takeContinued();  // true once after each SIGCONT

}  // namespace tallyhawk
