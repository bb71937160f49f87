// A key press as the system sees it: nothing, one character, or a scan code
// (the character 0 followed by the code) for function, cursor and Alt keys.
#pragma once

#include <cstdint>

namespace tallyhawk {

struct Key {
  std::uint8_t ch = 0;    // the character of a one-character key
  std::uint8_t scan = 0;  // the scan code of a two-character key (ch is then 0)

  static constexpr Key character(std::uint8_t c) { return Key{c, 0}; }
  static constexpr Key scanCode(std::uint8_t s) { return Key{0, s}; }

  constexpr bool empty() const { return ch == 0 && scan == 0; }
  constexpr bool isChar() const { return ch != 0; }
  constexpr bool isScan() const { return ch == 0 && scan != 0; }
  friend constexpr bool operator==(Key, Key) = default;
};

namespace keys {
inline constexpr Key None{};
inline constexpr Key Backspace = Key::character(8);
inline constexpr Key Enter = Key::character(13);
inline constexpr Key Esc = Key::character(27);
inline constexpr Key F1 = Key::scanCode(59);
inline constexpr Key F10 = Key::scanCode(68);
inline constexpr Key Home = Key::scanCode(71);
inline constexpr Key Up = Key::scanCode(72);
inline constexpr Key PgUp = Key::scanCode(73);
inline constexpr Key Left = Key::scanCode(75);
inline constexpr Key Right = Key::scanCode(77);
inline constexpr Key End = Key::scanCode(79);
inline constexpr Key Down = Key::scanCode(80);
inline constexpr Key PgDn = Key::scanCode(81);
inline constexpr Key Ins = Key::scanCode(82);
inline constexpr Key Del = Key::scanCode(83);
}  // namespace keys

// Function key n (1-10).
constexpr Key functionKey(int n) {
  return Key::scanCode(static_cast<std::uint8_t>(58 + n));
}

// The scan code a keyboard gives a letter or digit key; 0 for any other character.
// Alt with that key arrives as Key::scanCode(altScanCode(c)).
std::uint8_t altScanCode(char c);

// The letter or digit whose Alt combination has this scan code; 0 when none.
char altKeyLetter(std::uint8_t scan);

}  // namespace tallyhawk
