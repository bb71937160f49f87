#include <gtest/gtest.h>

#include <wchar.h>
#include <clocale>
#include <cwctype>
#include <set>

#include "text/cp437.h"

namespace tallyhawk {
namespace {

constexpr int CODES = 256;

TEST(Cp437, EveryCodeIsOneSingleWidthGlyphAndNeverAControlCharacter) {
  // wcwidth and iswcntrl follow the process-wide locale, and the plain "C" locale does not know
  // these glyphs. The test puts "C" back at its end so later tests are unaffected.
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  for (int code = 0; code < CODES; ++code) {
    auto glyph = static_cast<wchar_t>(cp437Glyph(static_cast<std::uint8_t>(code)));
    EXPECT_EQ(wcwidth(glyph), 1) << "code " << code;
    EXPECT_FALSE(std::iswcntrl(static_cast<wint_t>(glyph))) << "code " << code;
  }
  std::setlocale(LC_CTYPE, "C");
}

TEST(Cp437, ShowTheCodePage) {
  struct Case {
    std::uint8_t code;
    char32_t glyph;
  };
  // Code 0 shows as a plain space but 255 as a no-break space, which keeps 255 distinct from 32.
  for (Case c :
       {Case{0, U' '}, Case{1, U'☺'}, Case{8, U'◘'}, Case{16, U'►'}, Case{17, U'◄'}, Case{31, U'▼'},
        Case{65, U'A'}, Case{127, U'⌂'}, Case{130, U'é'}, Case{176, U'░'}, Case{179, U'│'},
        Case{201, U'╔'}, Case{205, U'═'}, Case{219, U'█'}, Case{251, U'√'}, Case{255, U'\u00A0'}}) {
    EXPECT_EQ(cp437Glyph(c.code), c.glyph) << "code " << int(c.code);
  }
}

TEST(Cp437, AreDistinctAndTheUpperHalfComesBackAsItsCodes) {
  std::set<char32_t> seen;
  // Starts at 1 because code 0 shares its space with code 32 and would count as a repeat.
  for (int code = 1; code < CODES; ++code) {
    char32_t glyph = cp437Glyph(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(seen.insert(glyph).second) << "code " << code << " repeats a glyph";
    std::optional<std::uint8_t> back = cp437UpperCode(glyph);
    if (code >= 128) {
      EXPECT_EQ(back, std::optional<std::uint8_t>(code)) << "code " << code;
    } else {
      // Holds for the symbols below 32 too: code 1 has the glyph ☺, yet the reverse lookup gives
      // nothing for it.
      EXPECT_EQ(back, std::nullopt) << "code " << code << " is no upper-half glyph";
    }
  }
  EXPECT_EQ(cp437UpperCode(U'€'), std::nullopt);
}

TEST(Cp437, StandInsArePrintableAsciiThatKeepTheShape) {
  for (int code = 0; code < CODES; ++code) {
    char c = asciiStandIn(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(c >= ' ' && c <= '~') << "code " << code;
  }
  struct Case {
    std::uint8_t code;
    char standIn;
  };
  // Single and double verticals both become a bar, while horizontals stay apart as '-' and '='.
  // Corners of either style become '+'.
  for (Case c : {Case{0, ' '}, Case{65, 'A'}, Case{130, 'e'}, Case{179, '|'}, Case{186, '|'},
                 Case{196, '-'}, Case{205, '='}, Case{201, '+'}, Case{188, '+'}, Case{218, '+'},
                 Case{176, '#'}, Case{219, '#'}, Case{251, 'v'}}) {
    EXPECT_EQ(asciiStandIn(c.code), c.standIn) << "code " << int(c.code);
  }
}

TEST(Cp437, GlyphsEncodeAsUtf8) {
  EXPECT_EQ(encodeUtf8(cp437Glyph('A')), "A");
  EXPECT_EQ(encodeUtf8(cp437Glyph(0x82)), "\xC3\xA9");      // é
  EXPECT_EQ(encodeUtf8(cp437Glyph(0xCD)), "\xE2\x95\x90");  // ═
}

}  // namespace
}  // namespace tallyhawk
