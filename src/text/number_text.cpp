/*
 * Turns numbers into plain text with a sign position in front, and rounds doubles to whole
 * numbers.
 */
#include "text/number_text.h"

#include <charconv>
#include <cmath>

namespace tallyhawk {

std::string plainNumber(long value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string plainSingle(float value) {
  char digits[64];
  // Converts the magnitude alone so the zero before the point is at index 0: -0.5 goes "0.5",
  // ".5", "-.5". Negative zero gets the blank.
  auto [end, ec] =
      std::to_chars(digits, digits + sizeof digits, std::fabs(value), std::chars_format::fixed);
  std::string text = ec == std::errc() ? std::string(digits, end) : std::string("0");
  if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
  return (std::signbit(value) && value != 0.0f ? "-" : " ") + text;
}

std::string withoutLeadingBlank(const std::string& text) {
  return !text.empty() && text[0] == ' ' ? text.substr(1) : text;
}

long roundHalfEven(double value) {
  // Follows the current floating-point rounding mode, which is half-to-even by default.
  return std::lrint(value);
}

}  // namespace tallyhawk
