#include "ui/console/terminal_input.h"

#include <curses.h>

#include <array>

#include "ui/console/terminal_keys.h"

namespace tallyhawk {
namespace {

constexpr wint_t ESCAPE = 27;
// A control sequence is Esc [, parameters and intermediates (0x20-0x3F), and one
// final character (0x40-0x7E); a single-shift sequence is Esc O and one character.
constexpr wint_t CONTROL_SEQUENCE = '[';
constexpr wint_t SINGLE_SHIFT = 'O';
constexpr wint_t SEQUENCE_PARAMETER_FIRST = 0x20;
constexpr wint_t SEQUENCE_FINAL_FIRST = 0x40;
constexpr wint_t SEQUENCE_FINAL_LAST = 0x7E;

struct ButtonMasks {
  mmask_t down;
  mmask_t up;
  int bit;  // as in MouseState
};

// Curses numbers the buttons left, middle, right; a DOS driver left, right, middle.
constexpr std::array<ButtonMasks, 3> BUTTONS = {{
    {BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED,
     BUTTON1_RELEASED | BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED,
     1 << MOUSE_LEFT},
    {BUTTON2_PRESSED | BUTTON2_CLICKED | BUTTON2_DOUBLE_CLICKED | BUTTON2_TRIPLE_CLICKED,
     BUTTON2_RELEASED | BUTTON2_CLICKED | BUTTON2_DOUBLE_CLICKED | BUTTON2_TRIPLE_CLICKED,
     1 << MOUSE_MIDDLE},
    {BUTTON3_PRESSED | BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED | BUTTON3_TRIPLE_CLICKED,
     BUTTON3_RELEASED | BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED | BUTTON3_TRIPLE_CLICKED,
     1 << MOUSE_RIGHT},
}};

// The wheel reports each notch as a press of button 4 (up) or 5 (down); the
// releases some terminals add are no notches.
constexpr mmask_t WHEEL_UP = BUTTON4_PRESSED;
constexpr mmask_t WHEEL_DOWN = BUTTON5_PRESSED;
constexpr mmask_t WHEEL = WHEEL_UP | WHEEL_DOWN | BUTTON4_RELEASED | BUTTON5_RELEASED;

// Sequences common terminals send for these keys, taught to curses where the
// terminal description lacks them (as when TERM names another terminal). A sequence
// the description already has is left to it.
struct CommonSequence {
  const char* sequence;
  int code;
};
constexpr CommonSequence COMMON_SEQUENCES[] = {
    {"\033[1~", KEY_HOME},  {"\033[7~", KEY_HOME},  {"\033[H", KEY_HOME},   {"\033OH", KEY_HOME},
    {"\033[4~", KEY_END},   {"\033[8~", KEY_END},   {"\033[F", KEY_END},    {"\033OF", KEY_END},
    {"\033[A", KEY_UP},     {"\033[B", KEY_DOWN},   {"\033[C", KEY_RIGHT},  {"\033[D", KEY_LEFT},
    {"\033OA", KEY_UP},     {"\033OB", KEY_DOWN},   {"\033OC", KEY_RIGHT},  {"\033OD", KEY_LEFT},
    {"\033[2~", KEY_IC},    {"\033[3~", KEY_DC},    {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},
    {"\033OM", KEY_ENTER},  {"\033OP", KEY_F(1)},   {"\033OQ", KEY_F(2)},   {"\033OR", KEY_F(3)},
    {"\033OS", KEY_F(4)},   {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)},
    {"\033[14~", KEY_F(4)}, {"\033[[A", KEY_F(1)},  {"\033[[B", KEY_F(2)},  {"\033[[C", KEY_F(3)},
    {"\033[[D", KEY_F(4)},  {"\033[[E", KEY_F(5)},  {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)},
    {"\033[18~", KEY_F(7)}, {"\033[19~", KEY_F(8)}, {"\033[20~", KEY_F(9)}, {"\033[21~", KEY_F(10)},
};

// What one read from curses gave: a character (OK), a key code (KEY_CODE_YES) or
// nothing (ERR).
struct RawInput {
  int got = ERR;
  wint_t c = 0;
};

RawInput readRaw() {
  RawInput raw;
  raw.got = wget_wch(stdscr, &raw.c);
  return raw;
}

bool isCharacter(const RawInput& raw, wint_t c) {
  return raw.got == OK && raw.c == c;
}

InputEvent keyEvent(Key key, bool alt = false) {
  if (key.empty()) return {};
  return {InputEvent::Kind::KeyPress, key, alt, {}};
}

InputEvent pointerEvent() {
  MEVENT event{};
  if (getmouse(&event) != OK) return {};
  if ((event.bstate & WHEEL) != 0) {
    int notches = (event.bstate & WHEEL_UP) != 0 ? -1 : (event.bstate & WHEEL_DOWN) != 0 ? 1 : 0;
    if (notches == 0) return {};
    PointerReport turn{event.y, event.x, 0, 0, false, notches};
    return {InputEvent::Kind::Pointer, keys::None, false, turn};
  }
  PointerReport report{event.y, event.x, 0, 0, (event.bstate & REPORT_MOUSE_POSITION) != 0};
  for (const ButtonMasks& b : BUTTONS) {
    if ((event.bstate & b.down) != 0) report.pressed |= b.bit;
    if ((event.bstate & b.up) != 0) report.released |= b.bit;
  }
  if (report.pressed == 0 && report.released == 0 && !report.motion) return {};
  return {InputEvent::Kind::Pointer, keys::None, false, report};
}

InputEvent functionKeyEvent(wint_t code) {
  if (code == KEY_RESIZE) {
    // Curses marks its own (empty) window for drawing after a resize and would draw
    // it at the next read, over the picture sent in between: it is drawn now instead.
    refresh();
    return {InputEvent::Kind::Resize, keys::None, false, {}};
  }
  if (code == KEY_MOUSE) return pointerEvent();
  const char* name = keyname(static_cast<int>(code));
  return name != nullptr ? keyEvent(namedKey(name)) : InputEvent{};
}

InputEvent decode(const RawInput& raw) {
  if (raw.got == KEY_CODE_YES) return functionKeyEvent(raw.c);
  if (raw.got != OK) return {};
  return keyEvent(characterKey(static_cast<char32_t>(raw.c)));
}

}  // namespace

TerminalInput::TerminalInput() {
  nodelay(stdscr, TRUE);  // a read takes what has arrived; the console does the waiting
  for (const CommonSequence& k : COMMON_SEQUENCES) {
    if (key_defined(k.sequence) == 0) define_key(k.sequence, k.code);
  }
}

void TerminalInput::keep(const InputEvent& event) {
  if (event.kind != InputEvent::Kind::Nothing) kept_.push_back(event);
}

// Curses has already waited the escape delay for a sequence after an Esc: whatever
// followed it is there now or never was. A sequence curses does not know is dropped
// whole rather than read as Esc and characters.
bool TerminalInput::readArrived() {
  RawInput raw = readRaw();
  if (raw.got == ERR) return false;
  while (isCharacter(raw, ESCAPE)) {
    RawInput behind = readRaw();
    if (isCharacter(behind, CONTROL_SEQUENCE)) {
      skipControlSequence();
      return true;
    }
    if (isCharacter(behind, SINGLE_SHIFT)) {
      RawInput final = readRaw();
      if (final.got == OK) return true;
      keep(keyEvent(altKey(SINGLE_SHIFT), true));
      keep(decode(final));
      return true;
    }
    Key alt = behind.got == OK ? altKey(static_cast<char32_t>(behind.c)) : keys::None;
    if (!alt.empty()) {
      keep(keyEvent(alt, true));
      return true;
    }
    keep(keyEvent(keys::Esc));
    raw = behind;
  }
  keep(decode(raw));
  return true;
}

void TerminalInput::skipControlSequence() {
  for (;;) {
    RawInput raw = readRaw();
    if (raw.got != OK) return keep(decode(raw));
    if (raw.c >= SEQUENCE_FINAL_FIRST && raw.c <= SEQUENCE_FINAL_LAST) return;
    if (raw.c < SEQUENCE_PARAMETER_FIRST || raw.c > SEQUENCE_FINAL_LAST) {
      return keep(decode(raw));
    }
  }
}

InputEvent TerminalInput::next() {
  if (kept_.empty()) return {};
  InputEvent event = kept_.front();
  kept_.pop_front();
  return event;
}

bool TerminalInput::keyWaiting() {
  if (kept_.empty()) readArrived();
  return !kept_.empty() && kept_.front().kind == InputEvent::Kind::KeyPress;
}

bool TerminalInput::takeResize() {
  bool resized = false;
  auto firstNew = static_cast<std::ptrdiff_t>(kept_.size());
  while (readArrived()) {
    for (auto it = kept_.begin() + firstNew; it != kept_.end(); ++it) {
      resized = resized || it->kind == InputEvent::Kind::Resize;
    }
    kept_.erase(kept_.begin() + firstNew, kept_.end());
  }
  return resized;
}

}  // namespace tallyhawk
