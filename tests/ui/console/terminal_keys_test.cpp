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
           {10, KEY_ENTER},
           {13, KEY_ENTER},
           {8, KEY_BACKSPACE},
           {127, KEY_BACKSPACE},
           {27, KEY_ESC},
           {9, Key::character(9)},
           {1, Key::character(1)},  // Ctrl-A
           {U'é', Key::character(130)},
           {U'½', Key::character(171)},
           {U'╔', Key::character(201)},
           {U'€', NO_KEY},  // not in the code page
           {U'☺', NO_KEY},  // a glyph of a control code, never typed as one
           {0, NO_KEY},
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
           {U'[', NO_KEY},
           {U' ', NO_KEY},
           {U'é', NO_KEY},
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
           Case{"KEY_UP", KEY_UP},
           {"KEY_DOWN", KEY_DOWN},
           {"KEY_LEFT", KEY_LEFT},
           {"KEY_RIGHT", KEY_RIGHT},
           {"KEY_HOME", KEY_HOME},
           {"KEY_END", KEY_END},
           {"KEY_PPAGE", KEY_PGUP},
           {"KEY_NPAGE", KEY_PGDN},
           {"KEY_IC", KEY_INS},
           {"KEY_DC", KEY_DEL},
           {"KEY_ENTER", KEY_ENTER},
           {"KEY_BACKSPACE", KEY_BACKSPACE},
           {"KEY_BTAB", Key::scanCode(15)},
           {"KEY_A1", KEY_HOME},  // the keypad as cursor keys
           {"KEY_A3", KEY_PGUP},
           {"KEY_C1", KEY_END},
           {"KEY_C3", KEY_PGDN},
           {"ka2", KEY_UP},
           {"kc2", KEY_DOWN},
           {"kpDOT", KEY_DEL},
           {"kpADD", Key::character('+')},
           {"kpMUL", Key::character('*')},
           {"KEY_B2", NO_KEY},
           {"KEY_F(11)", NO_KEY},
           {"KEY_MOUSE", NO_KEY},
           {"kUP5", NO_KEY},
           {"", NO_KEY},
       }) {
    EXPECT_EQ(namedKey(c.name), c.key) << c.name;
  }
}

}  // namespace
}  // namespace tallyhawk
