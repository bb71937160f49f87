#include "ui/console/terminal_keys.h"

#include "text/cp437.h"

namespace tallyhawk {
namespace {

constexpr char32_t LINE_FEED = 10;
constexpr char32_t CARRIAGE_RETURN = 13;
constexpr char32_t BACKSPACE = 8;
constexpr char32_t DELETE = 127;
constexpr char32_t LAST_ASCII = 127;
constexpr Key SHIFT_TAB = Key::scanCode(15);

struct NamedKey {
  std::string_view name;
  Key key;
};

// The keypad is read the way curses lays it out (A1 up A3 / left B2 right / C1
// down C3): its cursor functions, as on a PC keyboard with NumLock off. The centre
// key has none.
constexpr NamedKey NAMED_KEYS[] = {
    {"KEY_F(1)", functionKey(1)},
    {"KEY_F(2)", functionKey(2)},
    {"KEY_F(3)", functionKey(3)},
    {"KEY_F(4)", functionKey(4)},
    {"KEY_F(5)", functionKey(5)},
    {"KEY_F(6)", functionKey(6)},
    {"KEY_F(7)", functionKey(7)},
    {"KEY_F(8)", functionKey(8)},
    {"KEY_F(9)", functionKey(9)},
    {"KEY_F(10)", functionKey(10)},
    {"KEY_UP", KEY_UP},
    {"KEY_DOWN", KEY_DOWN},
    {"KEY_LEFT", KEY_LEFT},
    {"KEY_RIGHT", KEY_RIGHT},
    {"KEY_HOME", KEY_HOME},
    {"KEY_END", KEY_END},
    {"KEY_PPAGE", KEY_PGUP},
    {"KEY_NPAGE", KEY_PGDN},
    {"KEY_IC", KEY_INS},
    {"KEY_DC", KEY_DEL},
    {"KEY_FIND", KEY_HOME},
    {"KEY_SELECT", KEY_END},
    {"KEY_ENTER", KEY_ENTER},
    {"KEY_BACKSPACE", KEY_BACKSPACE},
    {"KEY_BTAB", SHIFT_TAB},
    {"KEY_A1", KEY_HOME},
    {"KEY_A3", KEY_PGUP},
    {"KEY_C1", KEY_END},
    {"KEY_C3", KEY_PGDN},
    {"ka2", KEY_UP},
    {"kb1", KEY_LEFT},
    {"kb3", KEY_RIGHT},
    {"kc2", KEY_DOWN},
    {"kpZRO", KEY_INS},
    {"kpDOT", KEY_DEL},
    {"kpADD", Key::character('+')},
    {"kpSUB", Key::character('-')},
    {"kpMUL", Key::character('*')},
    {"kpDIV", Key::character('/')},
    {"kpCMA", Key::character(',')},
};

}  // namespace

Key characterKey(char32_t c) {
  if (c == LINE_FEED || c == CARRIAGE_RETURN) return KEY_ENTER;
  if (c == BACKSPACE || c == DELETE) return KEY_BACKSPACE;
  if (c < LAST_ASCII) return Key::character(static_cast<std::uint8_t>(c));
  std::optional<std::uint8_t> code = cp437UpperCode(c);
  return code ? Key::character(*code) : NO_KEY;
}

Key altKey(char32_t c) {
  if (c > LAST_ASCII) return NO_KEY;
  std::uint8_t scan = altScanCode(static_cast<char>(c));
  return scan != 0 ? Key::scanCode(scan) : NO_KEY;
}

Key namedKey(std::string_view name) {
  for (const NamedKey& k : NAMED_KEYS) {
    if (k.name == name) return k.key;
  }
  return NO_KEY;
}

}  // namespace tallyhawk
