#include "text/printable_text.h"

#include <cstdint>
#include <cstdio>

namespace tallyhawk {
namespace {

constexpr std::uint8_t FIRST_PRINTABLE = 0x20;
constexpr std::uint8_t DELETE = 0x7F;
constexpr std::uint8_t C1_LEAD = 0xC2;  // U+0080 to U+009F start with it
constexpr std::uint8_t LAST_C1_TRAIL = 0x9F;
constexpr const char* CUT_MARK = "...";

bool continuation(std::uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at the start of `text` that is not
// a control character (C1 controls have a two-byte form); 0 when there is none.
std::size_t printableCharacter(std::string_view text) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  std::uint8_t lead = byte(0);
  if (lead >= FIRST_PRINTABLE && lead < DELETE) return 1;
  std::size_t length = 0;
  std::uint8_t low = 0x80;  // the range of the second byte: no overlong forms or surrogates
  std::uint8_t high = 0xBF;
  if (lead >= C1_LEAD && lead <= 0xDF) {
    length = 2;
    if (lead == C1_LEAD) low = LAST_C1_TRAIL + 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  if (length == 0 || text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!continuation(byte(i))) return 0;
  }
  return length;
}

std::string escaped(std::uint8_t byte) {
  char text[sizeof "\\xFF"];
  std::snprintf(text, sizeof text, "\\x%02X", byte);
  return text;
}

}  // namespace

std::string printableText(std::string_view value) {
  std::string shown;
  std::size_t characters = 0;
  while (!value.empty()) {
    if (characters == MOST_SHOWN_CHARACTERS) return shown + CUT_MARK;
    std::size_t length = printableCharacter(value);
    if (length == 0) {
      shown += escaped(static_cast<std::uint8_t>(value.front()));
      length = 1;
    } else {
      shown += value.substr(0, length);
    }
    value.remove_prefix(length);
    ++characters;
  }
  return shown;
}

}  // namespace tallyhawk
