// A typed value in a message: text as it is, control bytes and broken characters as
// \xNN, a long value cut.
#include "text/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tallyhawk {
namespace {

TEST(PrintableText, ControlBytesAndBrokenCharactersAreEscapedAndTextIsKept) {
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
    EXPECT_EQ(printableText(c.value), c.shown) << c.shown;
  }
}

TEST(PrintableText, ALongValueIsCutToItsFirstCharacters) {
  EXPECT_EQ(printableText(std::string(MOST_SHOWN_CHARACTERS, 'x')),
            std::string(MOST_SHOWN_CHARACTERS, 'x'));
  std::string huge(100 * 1024, 'y');
  EXPECT_EQ(printableText(huge), std::string(MOST_SHOWN_CHARACTERS, 'y') + "...");
  // Characters are counted, not bytes, and an escaped byte is one of them.
  std::string letters;
  for (std::size_t i = 0; i <= MOST_SHOWN_CHARACTERS; ++i) letters += "\xc3\xa9";
  EXPECT_EQ(printableText(letters), letters.substr(0, 2 * MOST_SHOWN_CHARACTERS) + "...");
  std::string escapes(MOST_SHOWN_CHARACTERS + 1, '\x1b');
  std::string shown = printableText(escapes);
  EXPECT_EQ(shown.size(), 4 * MOST_SHOWN_CHARACTERS + 3);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
}

}  // namespace
}  // namespace tallyhawk
