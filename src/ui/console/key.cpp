#include "ui/console/key.h"

#include <string_view>

#include "text/text_case.h"

namespace tallyhawk {
namespace {

// The keyboard's rows as scan codes count them: the key at position p (from 1) has scan
// code p; Alt with a digit has the codes from 120 up instead.
constexpr std::string_view KEYBOARD_ROWS = "1234567890     QWERTYUIOP    ASDFGHJKL     ZXCVBNM";
constexpr std::uint8_t ALT_DIGIT_BASE = 120;

}  // namespace

std::uint8_t altScanCode(char c) {
  char u = static_cast<char>(upperCase(static_cast<std::uint8_t>(c)));
  if (u >= '1' && u <= '9') return static_cast<std::uint8_t>(ALT_DIGIT_BASE + (u - '1'));
  if (u == '0') return ALT_DIGIT_BASE + 9;
  if (u < 'A' || u > 'Z') return 0;
  std::size_t pos = KEYBOARD_ROWS.find(u);
  return pos == std::string_view::npos ? 0 : static_cast<std::uint8_t>(pos + 1);
}

char altKeyLetter(std::uint8_t scan) {
  int code = scan >= ALT_DIGIT_BASE ? scan - (ALT_DIGIT_BASE - 1) : scan;
  if (code < 1 || code > static_cast<int>(KEYBOARD_ROWS.size())) return 0;
  char c = KEYBOARD_ROWS[static_cast<std::size_t>(code - 1)];
  return c == ' ' ? 0 : c;
}

}  // namespace tallyhawk
