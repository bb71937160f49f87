/*
 * Turns UTF-8 text into code points and a code point into its CP437 byte. A lead byte gives the
 * sequence length and its first bits, and six more come from each byte after it; one malformed
 * sequence rejects the whole text.
 */
#include "cp437.h"

#include "text/cp437.h"

namespace tallyhawk::sample {
namespace {

constexpr char32_t ASCII_FIRST_PRINTABLE = 0x20;
constexpr char32_t ASCII_LAST_PRINTABLE = 0x7E;

// Leading byte -> length of the sequence and the bits it carries.
struct Lead {
  int length;
  char32_t bits;
};

std::optional<Lead> leadOf(unsigned char byte) {
  if (byte < 0x80) return Lead{1, byte};
  if ((byte & 0xE0) == 0xC0) return Lead{2, static_cast<char32_t>(byte & 0x1F)};
  if ((byte & 0xF0) == 0xE0) return Lead{3, static_cast<char32_t>(byte & 0x0F)};
  if ((byte & 0xF8) == 0xF0) return Lead{4, static_cast<char32_t>(byte & 0x07)};
  // Continuation bytes (10xxxxxx) and bytes from 0xF8 up cannot start a sequence.
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<char32_t>> decodeUtf8(const std::string& text) {
  std::vector<char32_t> codePoints;
  for (std::size_t i = 0; i < text.size();) {
    std::optional<Lead> lead = leadOf(static_cast<unsigned char>(text[i]));
    // Checking the length first keeps the inner loop from reading past a sequence cut off at the
    // end.
    if (!lead || i + static_cast<std::size_t>(lead->length) > text.size()) return std::nullopt;
    char32_t codePoint = lead->bits;
    for (int k = 1; k < lead->length; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // For C3 A9 the lead leaves 3, and 3 << 6 | 0x29 gives 0xE9.
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    codePoints.push_back(codePoint);
    i += static_cast<std::size_t>(lead->length);
  }
  return codePoints;
}

std::optional<std::uint8_t> cp437Byte(char32_t codePoint) {
  if (codePoint >= ASCII_FIRST_PRINTABLE && codePoint <= ASCII_LAST_PRINTABLE)
    return static_cast<std::uint8_t>(codePoint);
  // Control codes and 0x7F also come here, not just the upper half.
  return cp437UpperCode(codePoint);
}

}  // namespace tallyhawk::sample
