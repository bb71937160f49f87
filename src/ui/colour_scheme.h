// The seven colour slots every screen draws with, and the seven named schemes
// that fill them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tallyhawk {

struct ColourSlots {
  std::uint8_t bar = 112;
  std::uint8_t box = 112;
  std::uint8_t item = 112;
  std::uint8_t unavailable = 112;
  std::uint8_t highlight = 15;
  std::uint8_t alert = 15;
  std::uint8_t workArea = 7;
  friend bool operator==(const ColourSlots&, const ColourSlots&) = default;
};

inline constexpr int SCHEME_COUNT = 7;
inline constexpr int MONOCHROME_SCHEME = 1;

inline constexpr std::array<const char*, SCHEME_COUNT> SCHEME_NAMES = {
    "Monochrome", "Reverse Monochrome", "Navy / Azure",  "White / Navy",
    "Gray / Red", "Purple / White",     "Yellow / Green"};

// The slots of scheme 1-7; nothing for another number.
std::optional<ColourSlots> schemeColours(int scheme);

// Derived colours.
constexpr std::uint8_t titleHighlight(const ColourSlots& c) {  // menu titles, data-entry clock
  return static_cast<std::uint8_t>(c.bar / 16 + 8);
}
constexpr std::uint8_t reversedBox(const ColourSlots& c) {  // the pick list's scroll bar
  return static_cast<std::uint8_t>((c.box % 8) * 16 + c.box / 16);
}

// Sets the slots for scheme 1-7; another number leaves them as they are.
void applyColourScheme(ColourSlots& slots, int scheme);

}  // namespace tallyhawk
