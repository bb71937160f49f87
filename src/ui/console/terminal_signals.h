// The signals a terminal program must answer. SIGINT, SIGTERM, SIGHUP and SIGQUIT end
// the run: their handlers only note the signal, and the console throws ConsoleSignal
// from its next call so the program unwinds and restores the terminal. SIGCONT (after
// a stop with Ctrl-Z) is noted so the console can put its terminal modes back.
#pragma once

namespace tallyhawk {

void catchTerminalSignals();    // installs the handlers, keeping the old ones
void releaseTerminalSignals();  // puts the old handlers back

int endingSignal();    // the signal that asked the run to end; 0 when none did
bool takeContinued();  // true once after each SIGCONT

}  // namespace tallyhawk
