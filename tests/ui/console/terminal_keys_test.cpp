#include <gtest/gtest.h>

#include "ui/console/terminal_keys.h"

namespace tallyhawk {
namespace {

struct CharacterCase {
  char32_t input;
  Key key;
};

TEST(TerminalKeys, CharactersBecomeTheSystemsKeys) {
  for (CharacterCase c : {
           CharacterCase{U'a', Key::character('a')},
           {U'Z', Key::character('Z')},
           {U' ', Key::character(' ')},
           {10, keys::Enter},
           {13, keys::Enter},
           {8, keys::Backspace},
           {127, keys::Backspace},
           {27, keys::Esc},
           {9, Key::character(9)},
           {1, Key::character(1)},  // Ctrl-A
           {U'é', Key::character(130)},
           {U'½', Key::character(171)},
           {U'╔', Key::character(201)},
           {U'€', keys::None},  // not in the code page
           {U'☺', keys::None},  // a glyph of a control code, never typed as one
           {0, keys::None},
       }) {
    EXPECT_EQ(characterKey(c.input), c.key) << "input " << std::uint32_t(c.input);
  }
}

TEST(TerminalKeys, EscThenALetterOrDigitIsAnAltKey) {
  for (CharacterCase c : {
           CharacterCase{U'd', Key::scanCode(32)},
           {U'D', Key::scanCode(32)},
           {U'x', Key::scanCode(45)},
           {U'1', Key::scanCode(120)},
           {U'0', Key::scanCode(129)},
           {U'[', keys::None},
           {U' ', keys::None},
           {U'é', keys::None},
       }) {
    EXPECT_EQ(altKey(c.input), c.key) << "input " << std::uint32_t(c.input);
  }
}

TEST(TerminalKeys, NamedKeysBecomeScanCodesOrCharacters) {
  struct Case {
    const char* name;
    Key key;
  };
  for (int n = 1; n <= 10; ++n) {
    std::string name = "KEY_F(" + std::to_string(n) + ")";
    EXPECT_EQ(namedKey(name), Key::scanCode(static_cast<std::uint8_t>(58 + n))) << name;
  }
  for (Case c : {
           Case{"KEY_UP", keys::Up},
           {"KEY_DOWN", keys::Down},
           {"KEY_LEFT", keys::Left},
           {"KEY_RIGHT", keys::Right},
           {"KEY_HOME", keys::Home},
           {"KEY_END", keys::End},
           {"KEY_PPAGE", keys::PgUp},
           {"KEY_NPAGE", keys::PgDn},
           {"KEY_IC", keys::Ins},
           {"KEY_DC", keys::Del},
           {"KEY_ENTER", keys::Enter},
           {"KEY_BACKSPACE", keys::Backspace},
           {"KEY_BTAB", Key::scanCode(15)},
           {"KEY_A1", keys::Home},  // the keypad as cursor keys
           {"KEY_A3", keys::PgUp},
           {"KEY_C1", keys::End},
           {"KEY_C3", keys::PgDn},
           {"ka2", keys::Up},
           {"kc2", keys::Down},
           {"kpDOT", keys::Del},
           {"kpADD", Key::character('+')},
           {"kpMUL", Key::character('*')},
           {"KEY_B2", keys::None},
           {"KEY_F(11)", keys::None},
           {"KEY_MOUSE", keys::None},
           {"kUP5", keys::None},
           {"", keys::None},
       }) {
    EXPECT_EQ(namedKey(c.name), c.key) << c.name;
  }
}

}  // namespace
}  // namespace tallyhawk
