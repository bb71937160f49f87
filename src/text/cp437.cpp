#include "text/cp437.h"

#include <array>
#include <string_view>

namespace tallyhawk {
namespace {

constexpr std::uint8_t FIRST_PRINTABLE = 0x20;
constexpr std::uint8_t DELETE_CODE = 0x7F;
constexpr std::uint8_t UPPER_HALF_START = 0x80;

// Codes 1-31: the glyphs a PC shows for the control codes (0 is blank).
constexpr std::array<char32_t, 32> LOW_GLYPHS = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

constexpr char32_t HOUSE = U'\u2302';  // code 127

// Codes 128-255: accented letters, box drawing, blocks, Greek and mathematics.
constexpr std::array<char32_t, 128> UPPER_GLYPHS = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 152
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 184
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 200
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 216
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 232
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 248
};

// The ASCII stand-ins, code for code, for codes 0-31 and 128-255.
constexpr std::string_view LOW_STAND_INS = " @@*****o0o*****><|!PS-|^v><L-^v";
constexpr std::string_view UPPER_STAND_INS =
    "CueaaaaceeeiiiAA"   // 128
    "EaAooouuyOUcLYPf"   // 144
    "aiounNao?--//!<>"   // 160
    "###|++++++|+++++"   // 176
    "++++-++++++++=++"   // 192
    "+++++++++++#####"   // 208
    "aBGpSsutPOOd8pen"   // 224
    "=+><||/=o..vn2# ";  // 240
constexpr char HOUSE_STAND_IN = '^';

static_assert(LOW_STAND_INS.size() == LOW_GLYPHS.size());
static_assert(UPPER_STAND_INS.size() == UPPER_GLYPHS.size());

constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

}  // namespace

char32_t cp437Glyph(std::uint8_t code) {
  if (code < FIRST_PRINTABLE) return LOW_GLYPHS[code];
  // 0x7F lies below the upper half but is no printable character, so it has to be caught before
  // the ASCII codes are returned unchanged.
  if (code == DELETE_CODE) return HOUSE;
  if (code < UPPER_HALF_START) return code;
  // The table starts at code 0x80: code 0x82 reads entry 2, U+00E9.
  return UPPER_GLYPHS[code - UPPER_HALF_START];
}

char asciiStandIn(std::uint8_t code) {
  if (code < FIRST_PRINTABLE) return LOW_STAND_INS[code];
  if (code == DELETE_CODE) return HOUSE_STAND_IN;
  if (code < UPPER_HALF_START) return static_cast<char>(code);
  return UPPER_STAND_INS[code - UPPER_HALF_START];
}

// The position in the table plus 0x80 is the code, so U+00E9 at entry 2 gives 0x82. The glyphs of
// codes 1-31 and 127 are not searched: U+263A gives nothing.
std::optional<std::uint8_t> cp437UpperCode(char32_t glyph) {
  for (std::size_t i = 0; i < UPPER_GLYPHS.size(); ++i) {
    if (UPPER_GLYPHS[i] == glyph) return static_cast<std::uint8_t>(UPPER_HALF_START + i);
  }
  return std::nullopt;
}

std::optional<std::uint8_t> cp437Code(char32_t character) {
  // Control characters pass through as well: a line feed becomes code 10, which cp437Glyph shows
  // as U+25D9.
  if (character < 0x80) return static_cast<std::uint8_t>(character);
  return cp437UpperCode(character);
}

std::string encodeUtf8(char32_t glyph) {
  auto byte = [](char32_t bits) { return static_cast<char>(static_cast<std::uint8_t>(bits)); };
  if (glyph < 0x80) return {byte(glyph)};
  // The low six bits go into the second byte and the rest into the first: U+00E9 becomes C3 A9.
  if (glyph < 0x800) return {byte(0xC0 | (glyph >> 6)), byte(0x80 | (glyph & 0x3F))};
  // Three bytes hold code points up to U+FFFF, so the glyph must not lie above that. U+2502
  // becomes E2 94 82.
  return {byte(0xE0 | (glyph >> 12)), byte(0x80 | ((glyph >> 6) & 0x3F)),
          byte(0x80 | (glyph & 0x3F))};
}

std::optional<Utf8Character> decodeUtf8(std::string_view text, std::size_t at) {
  // Indexed by the length in bytes; the first two entries only fill places, since lengths 0 and 1
  // return before the lookup.
  constexpr char32_t LOWEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The caller must keep `at` inside the text, because this byte is read before any check of the
  // size.
  unsigned char lead = byte(at);
  if (lead < 0x80) return Utf8Character{lead, 1};
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // Length 0 marks a continuation byte in the lead position. The size test must come before the
  // loop, which reads the following bytes unchecked.
  if (length == 0 || at + length > text.size()) return std::nullopt;
  // The mask drops the length marker from the lead byte. For C3 A9 it is 0x1F, leaving 3, and the
  // loop then makes 3 * 64 + 0x29 = 0xE9.
  char32_t code = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte(at + i) & 0x3Fu);
  }
  // C0 AF decodes to 0x2F, which is below 0x80, the least that two bytes may carry, and so is
  // refused.
  if (code < LOWEST_OF_LENGTH[length] || code > LAST_CODE_POINT ||
      (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  return Utf8Character{code, length};
}

std::string cp437FromUtf8(std::string_view text, char standIn) {
  std::string codes;
  for (std::size_t at = 0; at < text.size();) {
    std::optional<Utf8Character> character = decodeUtf8(text, at);
    if (!character) {
      codes += standIn;
      ++at;
      continue;
    }
    std::optional<std::uint8_t> code = cp437Code(character->code);
    codes += code ? static_cast<char>(*code) : standIn;
    at += character->length;
  }
  return codes;
}

}  // namespace tallyhawk
