// The CP437 code page as a screen shows it: every code 0-255 has one glyph that
// takes one column, so nothing from a data file ever reaches the terminal as a
// control character. Code 0 is a blank.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyhawk {

// The Unicode glyph of a CP437 code, for a UTF-8 terminal.
char32_t cp437Glyph(std::uint8_t code);

// A printable ASCII stand-in for a CP437 code, for a terminal whose locale is not
// UTF-8: line drawing becomes - = | +, blocks #, accented letters their base letter.
char asciiStandIn(std::uint8_t code);

// The code 128-255 whose glyph this is; nothing when the upper half has no such glyph.
// Typed characters above ASCII come back to the system through this.
std::optional<std::uint8_t> cp437UpperCode(char32_t glyph);

// The code of a character: ASCII as it is, others as cp437UpperCode finds them.
std::optional<std::uint8_t> cp437Code(char32_t character);

struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 0;
};
// The character starting at text[at]; nothing for bytes that are no UTF-8 (a stray
// continuation byte, a cut sequence, an overlong form, a surrogate, beyond U+10FFFF).
std::optional<Utf8Character> decodeUtf8(std::string_view text, std::size_t at);

// UTF-8 text in the code page: a character the code page lacks, and a byte that is
// no UTF-8, become `standIn`.
std::string cp437FromUtf8(std::string_view text, char standIn = '?');

// The UTF-8 bytes of a glyph of the code page (all lie below U+10000).
std::string encodeUtf8(char32_t glyph);

}  // namespace tallyhawk
