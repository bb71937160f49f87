// What the terminal sends, one event at a time: a key, a mouse report or a change of
// window size. Events read ahead (to answer whether a key is waiting, or while the
// window is too small) are kept in order and come first.
//
// Alt with a letter or digit arrives as Esc followed at once by the character: when
// curses hands over an Esc, a character already behind it makes the pair one key.
// An escape sequence curses does not know is dropped, never read as an Esc.
#pragma once

#include <deque>

#include "ui/console/key.h"
#include "ui/console/terminal_pointer.h"

namespace tallyhawk {

struct InputEvent {
  enum class Kind { Nothing, KeyPress, Pointer, Resize };
  Kind kind = Kind::Nothing;
  Key key;
  bool alt = false;  // the key was an Alt combination
  PointerReport pointer;
};

class TerminalInput {
 public:
  TerminalInput();  // after curses mode began

  // The next event, waiting at most `waitMs` for one to arrive.
  InputEvent next(int waitMs);
  // The next event is a key; reads what has arrived, waits for nothing.
  bool keyWaiting();
  // Waits at most `waitMs` for a change of window size. Keys arriving meanwhile are
  // kept for later; mouse reports, meaningless on the size request, are dropped.
  bool awaitResize(int waitMs);
  // The terminal went away (without a SIGHUP): no input will ever come.
  bool hungUp() const { return hungUp_; }

 private:
  void readInto(int waitMs);  // keeps what one read decodes to (none, one or more events)
  void skipControlSequence();
  void keep(const InputEvent& event);

  std::deque<InputEvent> kept_;
  bool hungUp_ = false;
};

}  // namespace tallyhawk
