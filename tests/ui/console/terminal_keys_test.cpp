/*
 * Checks the three lookups that turn terminal input into key values: characterKey for a plain
 * character, altKey for a character that followed Esc, and namedKey for a curses key name. The
 * tests walk tables of inputs and compare each answer with an expected key, or with the answer for
 * another name. Input without a counterpart must come back as keys::None, so a caller can drop it
 * by comparing with that one value. No case depends on an earlier one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/console/terminal_keys.h"

namespace tallyhawk {
namespace {

struct CharacterCase {
  char32_t input;
  Key key;
};

TEST(TerminalKeys, CharactersBecomeTheSystemsKeys) {
  for (CharacterCase c : {
           // The first element spells out its type so that the list's type can be deduced; the
           // bare braces after it then convert to the same type.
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
    // The input is cast to a number because C++20 deletes char32_t output on a char stream, and a
    // control code would be unreadable in a message anyway.
    EXPECT_EQ(characterKey(c.input), c.key) << "input " << std::uint32_t(c.input);
  }
}

TEST(TerminalKeys, EscThenALetterOrDigitIsAnAltKey) {
  for (CharacterCase c : {
           // Letters ignore case, so d and D share code 32. The digits follow the keyboard's row,
           // where 0 stands after 9: '1' gives 120 and '0' gives 120 + 9 = 129.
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

TEST(TerminalKeys, FunctionKeysAreNumberedAndTheCursorBlockIsTenKeysOfItsOwn) {
  for (int n = 1; n <= 10; ++n) {
    std::string name = "KEY_F(" + std::to_string(n) + ")";
    EXPECT_EQ(namedKey(name), functionKey(n)) << name;
  }
  EXPECT_EQ(namedKey("KEY_F(11)"), keys::None) << "the PC's keyboard had ten";
  const char* cursorBlock[] = {"KEY_UP",  "KEY_DOWN",  "KEY_LEFT",  "KEY_RIGHT", "KEY_HOME",
                               "KEY_END", "KEY_PPAGE", "KEY_NPAGE", "KEY_IC",    "KEY_DC"};
  // A set drops duplicates, so ten distinct codes leave ten entries, while two names sharing a
  // code would leave nine.
  std::set<std::uint8_t> scans;
  for (const char* name : cursorBlock) {
    Key key = namedKey(name);
    EXPECT_TRUE(key.isScan()) << name;
    scans.insert(key.scan);
  }
  EXPECT_EQ(scans.size(), std::size(cursorBlock)) << "no two names give one key";
  EXPECT_EQ(namedKey("KEY_UP"), keys::Up);
  EXPECT_EQ(namedKey("KEY_NPAGE"), keys::PgDn);
  EXPECT_EQ(namedKey("KEY_ENTER"), keys::Enter) << "the keypad's Enter";
  EXPECT_EQ(namedKey("KEY_BACKSPACE"), keys::Backspace);
  EXPECT_EQ(namedKey("KEY_BTAB"), Key::scanCode(15)) << "Shift-Tab, as the PC gives it";
}

// The keypad's keys as on a PC keyboard with NumLock off: each the cursor key it
// carries, its operators the characters on them, its centre nothing.
TEST(TerminalKeys, TheKeypadIsTheCursorKeysItCarries) {
  struct Same {
    const char* keypad;
    const char* cursorKey;
  };
  for (Same s : {Same{"KEY_A1", "KEY_HOME"},
                 {"ka2", "KEY_UP"},
                 {"KEY_A3", "KEY_PPAGE"},
                 {"kb1", "KEY_LEFT"},
                 {"kb3", "KEY_RIGHT"},
                 {"KEY_C1", "KEY_END"},
                 {"kc2", "KEY_DOWN"},
                 {"KEY_C3", "KEY_NPAGE"},
                 {"kpZRO", "KEY_IC"},
                 {"kpDOT", "KEY_DC"}}) {
    // Checked first, because two names that both gave keys::None would pass the comparison below.
    EXPECT_NE(namedKey(s.keypad), keys::None) << s.keypad;
    EXPECT_EQ(namedKey(s.keypad), namedKey(s.cursorKey)) << s.keypad;
  }
  struct Typed {
    const char* name;
    char typed;
  };
  for (Typed t : {Typed{"kpADD", '+'}, {"kpSUB", '-'}, {"kpMUL", '*'}, {"kpDIV", '/'}}) {
    EXPECT_EQ(namedKey(t.name), Key::character(static_cast<std::uint8_t>(t.typed))) << t.name;
  }
  EXPECT_EQ(namedKey("KEY_B2"), keys::None);
}

TEST(TerminalKeys, NamesTheSystemHasNoKeyForAreIgnored) {
  // Near misses are here on purpose: KEY_F(0) lies one below the function keys, and key_up differs
  // from a known name only in case.
  for (const char* name : {"KEY_MOUSE", "KEY_RESIZE", "kUP5", "KEY_F(0)", "key_up", ""}) {
    EXPECT_EQ(namedKey(name), keys::None) << name;
  }
}

}  // namespace
}  // namespace tallyhawk
