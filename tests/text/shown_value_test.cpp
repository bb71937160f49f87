// A typed value in a message: text as it is, control bytes and broken characters as
// \xNN, a long value cut.
#include "text/shown_value.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyhawk {
namespace {

TEST(ShownValue, ControlBytesAndBrokenCharactersAreEscapedAndTextIsKept) {
  struct Case {
    std::string value;
    std::string shown;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"season 94", "season 94"},
           {"a\x1b[2Jb", "a\\x1B[2Jb"},
           {std::string("nul\0end", 7), "nul\\x00end"},
           {"tab\there\n", "tab\\x09here\\x0A"},
           {"del\x7f", "del\\x7F"},
           {"Saison-\xc3\xa9t\xc3\xa9", "Saison-\xc3\xa9t\xc3\xa9"},  // é passes
           {"\xe2\x95\x94\xf0\x9f\x8f\x88", "\xe2\x95\x94\xf0\x9f\x8f\x88"},
           {"csi\xc2\x9b", "csi\\xC2\\x9B"},  // a C1 control in its UTF-8 form
           {"lone\x9b", "lone\\x9B"},
           {"cut\xe2\x95", "cut\\xE2\\x95"},  // a character cut short
           {"overlong\xc0\xaf", "overlong\\xC0\\xAF"},
           {"surrogate\xed\xa0\x80", "surrogate\\xED\\xA0\\x80"},
       }) {
    EXPECT_EQ(shownValue(c.value), c.shown) << c.shown;
  }
}

TEST(ShownValue, ALongValueIsCutToItsFirstCharacters) {
  EXPECT_EQ(shownValue(std::string(SHOWN_VALUE_LENGTH, 'x')), std::string(SHOWN_VALUE_LENGTH, 'x'));
  std::string huge(100 * 1024, 'y');
  EXPECT_EQ(shownValue(huge), std::string(SHOWN_VALUE_LENGTH, 'y') + "...");
  // Characters are counted, not bytes, and an escaped byte is one of them.
  std::string letters;
  for (std::size_t i = 0; i <= SHOWN_VALUE_LENGTH; ++i) letters += "\xc3\xa9";
  EXPECT_EQ(shownValue(letters), letters.substr(0, 2 * SHOWN_VALUE_LENGTH) + "...");
  std::string escapes(SHOWN_VALUE_LENGTH + 1, '\x1b');
  std::string shown = shownValue(escapes);
  EXPECT_EQ(shown.size(), 4 * SHOWN_VALUE_LENGTH + 3);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
}

}  // namespace
}  // namespace tallyhawk
