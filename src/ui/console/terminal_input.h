// What the terminal sends, one event at a time: a key, a mouse report or a change of
// window size. Events read ahead (to answer whether a key is waiting) are kept in
// order and come first; what arrives while the window is too small is dropped.
// Nothing here waits for input to arrive: the console waits first (see
// terminal_wait.h), then reads.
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

  // Reads what has arrived and keeps what it decodes to (none, one or more events);
  // false when the read found nothing at all.
  bool readArrived();
  bool hasEvent() const { return !kept_.empty(); }
  // The next event kept; Nothing when none is.
  InputEvent next();
  // The next event is a key; reads what has arrived, waits for nothing.
  bool keyWaiting();
  // Reads all that has arrived and answers whether the window size changed. Keys and
  // mouse reports are dropped: they were typed blind, at the size request.
  bool takeResize();

 private:
  void skipControlSequence();
  void keep(const InputEvent& event);

  std::deque<InputEvent> kept_;
};

}  // namespace tallyhawk
