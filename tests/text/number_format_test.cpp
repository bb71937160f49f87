// The masks and picture fields as tables of number, mask and exact text.
#include "text/number_format.h"

#include <gtest/gtest.h>

#include <limits>

#include "text/picture_field.h"

namespace tallyhawk {
namespace {

// The number is a float, so a case tests the value as single precision holds it, not the decimal
// as typed.
struct SingleCase {
  float number;
  const char* mask;
  const char* text;
};

// A result is as wide as its mask, overflow included. When the text is too long, a percent sign
// takes the first place and the rightmost characters fill the rest: 1234567 would be
// "1,234,567.00", twelve characters for a mask of ten, so it shows as a percent sign and the last
// nine, "34,567.00". Values that cannot be shown and masks that are not understood fill the whole
// width with percent signs.
TEST(NumberFormat, SinglePrecisionValuesThroughEveryMask) {
  // Halves round away from zero, so 12.5 gives $13 and -0.005 gives -0.01. Rounding comes before
  // the width check: 99.95 becomes +100.0 and just fits, while 999.95 becomes +1000.0 and
  // overflows. Singles show seven significant digits, which turns 12345678 into a number ending in
  // 680. A tiny negative keeps its minus even when its digits round to zero, but negative zero
  // counts as positive.
  for (SingleCase c : {
           // amounts
           SingleCase{100, "$$#####", "   $100"},
           {32767, "$$#####", " $32767"},
           {12.5f, "$$#####", "    $13"},
           {0, "$$#####", "     $0"},
           {0.5f, "$$#####", "     $1"},
           // lines
           {-3.5f, "+###.#", "  -3.5"},
           {0, "+###.#", "  +0.0"},
           {41.5f, "+###.#", " +41.5"},
           {99.95f, "+###.#", "+100.0"},
           {999.95f, "+###.#", "%000.0"},
           // separators
           {1234.5f, "######,.##", "  1,234.50"},
           {0, "######,.##", "      0.00"},
           {0.5f, "######,.##", "      0.50"},
           {0.005f, "######,.##", "      0.01"},
           {-0.005f, "######,.##", "     -0.01"},
           {-1500, "######,.##", " -1,500.00"},
           {999999.9f, "######,.##", "999,999.90"},
           {1234567, "######,.##", "%34,567.00"},
           {999.995f, "######,.##", "  1,000.00"},
           {0.995f, "######,.##", "      1.00"},
           {2.6749f, "######,.##", "      2.67"},
           {2.675f, "######,.##", "      2.68"},
           {1500, "$$######,.##", "   $1,500.00"},
           {12345678, "$$######,.##", "%,345,680.00"},
           {1113.5f, "+$$######,.##", "   +$1,113.50"},
           {-1500, "+$$######,.##", "   -$1,500.00"},
           {-0.0000001f, "+$$######,.##", "       -$0.00"},
           {-0.0f, "+$$######,.##", "       +$0.00"},
           // two commas or none: no separators
           {1234567, "##,##,####.##", "   1234567.00"},
           {1234567, "##########.##", "   1234567.00"},
           // star fill, with and without the dollar
           {12.5f, "**###.##", "***12.50"},
           {12.5f, "**$###.##", "***$12.50"},
           {12.5f, "$$**###.##", "****$12.50"},
           {-0.5f, "**#.##", "*-0.50"},
           {1234.5f, "**##,###.##", "***1,234.50"},
           // a second point: the mask has its point from the first on
           {5, "##.#.#", "  5.00"},
           {-1.25f, "#.#.#", "-1.25"},
           // no integer position
           {0.5f, ".##", ".50"},
           {0.995f, ".##", "%00"},
           // not a number the masks can show, and masks the system never uses
           {std::numeric_limits<float>::infinity(), "+###.#", "%%%%%%"},
           {std::numeric_limits<float>::quiet_NaN(), "$$#####", "%%%%%%%"},
           {5, "$###", "%%%%"},
           {5, "*###", "%%%%"},
           {5, "#x#", "%%%"},
           {5, "", ""},
       }) {
    EXPECT_EQ(formatNumber(c.number, c.mask), c.text) << c.number << " with " << c.mask;
  }
}

TEST(NumberFormat, IntegersKeepAllTheirDigits) {
  struct Case {
    long long number;
    const char* mask;
    const char* text;
  };
  // 12345678 ends in 678 here, where the single-precision table has 680. The smallest long long is
  // included because its magnitude does not fit the type, so it cannot simply be negated.
  for (Case c :
       {Case{100, "$$#####", "   $100"}, Case{0, "+###.#", "  +0.0"},
        Case{-1500, "+$$######,.##", "   -$1,500.00"},
        Case{12345678, "$$######,.##", "%,345,678.00"}, Case{123456789, "######,.##", "%56,789.00"},
        Case{std::numeric_limits<long long>::min(), "$$#####", "%775808"}}) {
    EXPECT_EQ(formatNumber(c.number, c.mask), c.text) << c.number << " with " << c.mask;
  }
  // Sign, dollar and five digits fill the seven places exactly, with no room for a leading blank.
  EXPECT_EQ(formatNumber(std::int16_t{-32767}, "$$#####"), "-$32767");
  EXPECT_EQ(formatNumber(32767, "$$#####"), " $32767");
}

TEST(NumberFormat, WholeCentsAreShownExactly) {
  struct Case {
    std::int64_t cents;
    const char* mask;
    const char* text;
  };
  // The amounts are integer cents, so eight digits such as 57045231 survive where a single would
  // round them. 99999999 cents fill the ten places exactly; one cent more makes 1,000,000.00,
  // which overflows.
  for (Case c : {
           Case{0, "######,.##", "      0.00"},
           {5, "######,.##", "      0.05"},
           {-45, "+$$######,.##", "       -$0.45"},
           {123450, "+$$######,.##", "   +$1,234.50"},
           {-57045231, "+$$######,.##", " -$570,452.31"},
           {99999999, "######,.##", "999,999.99"},
           {100000000, "######,.##", "%00,000.00"},
           {101525000, "$$######,.##", "%,015,250.00"},
           {std::numeric_limits<std::int64_t>::min(), "######,.##", "%47,758.08"},
       }) {
    EXPECT_EQ(formatCents(c.cents, c.mask), c.text) << c.cents << " with " << c.mask;
  }
}

// Unlike the masks above, a picture field that overflows keeps its digits: the percent sign goes
// in front of the whole number and the text grows wider than the field.
TEST(PictureField, RoundsToCentsAndOverflowsWiderThanTheField) {
  struct Case {
    double number;
    const char* mask;
    const char* text;
  };
  // 2.675 and 1.005 are stored slightly below the written decimal yet must round up as written.
  // The width is judged after rounding, so 9999999999.995 becomes 10000000000.00, fourteen
  // characters for a field of thirteen, and gets the percent sign. The minus takes a place as
  // well, which is why -10000000000.00 overflows the wider mask although its positive counterpart
  // would fit. Infinity has no digits to show, so percent signs fill the field's fourteen places.
  for (Case c : {
           Case{3, "##########.##", "         3.00"},
           {-3, "##########.##", "        -3.00"},
           {0, "##########.##", "         0.00"},
           {0.5, "##########.##", "         0.50"},
           {1234567.891, "##########.##", "   1234567.89"},
           {0.125, "##########.##", "         0.13"},
           {-0.125, "##########.##", "        -0.13"},
           {2.675, "##########.##", "         2.68"},
           {1.005, "##########.##", "         1.01"},
           {9999999999.99, "##########.##", "9999999999.99"},
           {9999999999.995, "##########.##", "%10000000000.00"},
           {10000000000.0, "##########.##", "%10000000000.00"},
           {-999999999.99, "##########.##", "-999999999.99"},
           {-999999999.995, "##########.##", "%-1000000000.00"},
           // 14 characters, ending under the entries' last digit
           {12.5, "###########.##", "         12.50"},
           {10000000001.0, "###########.##", "10000000001.00"},
           {99899998208.0, "###########.##", "99899998208.00"},
           {-9999999999.99, "###########.##", "-9999999999.99"},
           {-10000000000.0, "###########.##", "%-10000000000.00"},
           {-1e20, "###########.##", "%-100000000000000000000.00"},
           {-std::numeric_limits<double>::infinity(), "###########.##", "%%%%%%%%%%%%%%"},
       }) {
    EXPECT_EQ(formatPicture(c.number, c.mask), c.text) << c.number << " with " << c.mask;
  }
}

}  // namespace
}  // namespace tallyhawk
