// Curses mode on the terminal, and everything that must be undone when it ends: the
// alternate screen, the keyboard modes, mouse reports and the cursor's shape. Curses
// has one terminal per program, so this state is the program's too. Leaving restores
// the terminal whichever way the program ends (the console, an exit, a signal).
#pragma once

#include <string_view>

namespace tallyhawk {

// Enters curses mode; false when the terminal named by TERM cannot be used.
bool startTerminal();
// Mouse reports are coming: presses, releases and moves while a button is held.
bool terminalHasMouse();

// Sends bytes of our own straight to the terminal, whole.
void writeToTerminal(std::string_view bytes);
// A cursor style was sent: the terminal's own comes back on the way out.
void noteCursorShaped();

// Hands the terminal over to a child program in its normal mode, and takes it back.
void suspendTerminal();
void resumeTerminal();
// Puts back the modes curses forgets when it resumes by itself (after Ctrl-Z).
void renewTerminalModes();

// Ends curses mode for good; safe to call more than once.
void restoreTerminal();

// The same from a signal handler, for a program that cannot unwind (a fault): the
// normal screen, the cursor, mouse reports off, the keyboard's modes as the shell had
// them. Async-signal-safe: the bytes are made ready whenever curses mode changes.
void restoreTerminalFromHandler();

}  // namespace tallyhawk
