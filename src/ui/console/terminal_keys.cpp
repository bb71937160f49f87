/*
 * Turns what a terminal delivers into a Key by three separate routes: a typed character, a
 * character that followed Esc, and a curses key name. Each is a pure lookup with no state between
 * calls, so they can be called in any order. Input that no rule or table entry matches ends as
 * keys::None instead of an error.
 */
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
    {"KEY_UP", keys::Up},
    {"KEY_DOWN", keys::Down},
    {"KEY_LEFT", keys::Left},
    {"KEY_RIGHT", keys::Right},
    {"KEY_HOME", keys::Home},
    {"KEY_END", keys::End},
    {"KEY_PPAGE", keys::PgUp},
    {"KEY_NPAGE", keys::PgDn},
    {"KEY_IC", keys::Ins},
    {"KEY_DC", keys::Del},
    {"KEY_FIND", keys::Home},
    {"KEY_SELECT", keys::End},
    {"KEY_ENTER", keys::Enter},
    {"KEY_BACKSPACE", keys::Backspace},
    {"KEY_BTAB", SHIFT_TAB},
    {"KEY_A1", keys::Home},
    {"KEY_A3", keys::PgUp},
    {"KEY_C1", keys::End},
    {"KEY_C3", keys::PgDn},
    {"ka2", keys::Up},
    {"kb1", keys::Left},
    {"kb3", keys::Right},
    {"kc2", keys::Down},
    {"kpZRO", keys::Ins},
    {"kpDOT", keys::Del},
    {"kpADD", Key::character('+')},
    {"kpSUB", Key::character('-')},
    {"kpMUL", Key::character('*')},
    {"kpDIV", Key::character('/')},
    {"kpCMA", Key::character(',')},
};

}  // namespace

Key characterKey(char32_t c) {
  if (c == LINE_FEED || c == CARRIAGE_RETURN) return keys::Enter;
  if (c == BACKSPACE || c == DELETE) return keys::Backspace;
  // 127 has already returned as Backspace, so the strict comparison loses nothing. Control codes
  // not taken above, such as 9, pass through with their own value.
  if (c < LAST_ASCII) return Key::character(static_cast<std::uint8_t>(c));
  std::optional<std::uint8_t> code = cp437UpperCode(c);
  return code ? Key::character(*code) : keys::None;
}

Key altKey(char32_t c) {
  // Must come before the narrowing cast: 321 would otherwise shrink to 65 and be read as Alt with
  // 'A'.
  if (c > LAST_ASCII) return keys::None;
  std::uint8_t scan = altScanCode(static_cast<char>(c));
  return scan != 0 ? Key::scanCode(scan) : keys::None;
}

Key namedKey(std::string_view name) {
  // The match is exact and the names are distinct, so the order of the table does not matter;
  // "KEY_F(11)" runs off its end and gives keys::None.
  for (const NamedKey& k : NAMED_KEYS) {
    if (k.name == name) return k.key;
  }
  return keys::None;
}

}  // namespace tallyhawk
