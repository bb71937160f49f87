// Decimal texts come from the standard library's shortest-exact conversion in
// scientific form, cut to the significant digits wanted; an exact tie between two
// such texts goes to the even digit. Rounding to places then works on the digits.
#include "text/decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace tallyhawk {
namespace {

constexpr int SINGLE_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 16;

void dropLeadingZeros(std::string& digits) {
  digits.erase(0, digits.find_first_not_of('0'));
}

void dropTrailingZeros(std::string& digits) {
  std::size_t last = digits.find_last_not_of('0');
  digits.erase(last == std::string::npos ? 0 : last + 1);
}

// Splits the scientific text "d.ddddde±x" at the decimal point of its value.
DecimalText fromScientific(bool negative, std::string_view text) {
  std::size_t e = text.find('e');
  if (e == std::string_view::npos) return {};  // "inf" or "nan": no digits to show
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  std::string_view power = text.substr(e + 1);
  if (!power.empty() && power[0] == '+') power.remove_prefix(1);
  std::from_chars(power.data(), power.data() + power.size(), exponent);

  DecimalText number{negative, {}, {}};
  long integerDigits = exponent + 1L;
  auto length = static_cast<long>(digits.size());
  if (integerDigits <= 0) {
    number.fraction = std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
  } else if (integerDigits >= length) {
    number.integer = digits + std::string(static_cast<std::size_t>(integerDigits - length), '0');
  } else {
    number.integer = digits.substr(0, static_cast<std::size_t>(integerDigits));
    number.fraction = digits.substr(static_cast<std::size_t>(integerDigits));
  }
  dropLeadingZeros(number.integer);
  dropTrailingZeros(number.fraction);
  return number;
}

template <typename Real>
DecimalText decimalOf(Real value, int significantDigits) {
  char text[64];
  auto [end, ec] = std::to_chars(text, text + sizeof text, std::fabs(value),
                                 std::chars_format::scientific, significantDigits - 1);
  if (ec != std::errc()) return {};
  return fromScientific(value < 0, std::string_view(text, static_cast<std::size_t>(end - text)));
}

// Adds one to the last digit of `digits`; answers whether a carry is left over.
bool carryInto(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

}  // namespace

DecimalText decimalOfInteger(bool negative, std::uint64_t magnitude) {
  DecimalText number{negative && magnitude != 0, std::to_string(magnitude), {}};
  dropLeadingZeros(number.integer);
  return number;
}

DecimalText decimalOfSingle(float value) {
  return decimalOf(value, SINGLE_DIGITS);
}

DecimalText decimalOfDouble(double value) {
  return decimalOf(value, DOUBLE_DIGITS);
}

DecimalText roundedToPlaces(DecimalText number, int places) {
  auto kept = static_cast<std::size_t>(places < 0 ? 0 : places);
  if (number.fraction.size() <= kept) {
    number.fraction.resize(kept, '0');
    return number;
  }
  bool roundUp = number.fraction[kept] >= '5';
  number.fraction.resize(kept);
  if (roundUp && carryInto(number.fraction) && carryInto(number.integer)) {
    number.integer.insert(number.integer.begin(), '1');
  }
  return number;
}

}  // namespace tallyhawk
