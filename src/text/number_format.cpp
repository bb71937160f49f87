// The text is built from its right end: decimals, point, integer digits with their
// separators, the floating dollar, the sign, then the fill. Rounding the decimal
// text first gives the same digits as carrying while placing them.
#include "text/number_format.h"

#include <cmath>

#include "text/decimal_text.h"

namespace tallyhawk {
namespace {

constexpr char OVERFLOW_MARK = '%';
constexpr std::size_t SEPARATOR_GROUP = 3;
constexpr std::uint64_t CENTS_PER_UNIT = 100;

struct MaskLayout {
  bool valid = true;
  bool alwaysSign = false;
  bool dollar = false;
  bool starFill = false;
  bool point = false;
  int decimals = 0;
  bool integerPosition = false;
  bool separators = false;
};

bool startsWith(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

// The "+", "$$" and "**" that may open a mask; answers where the digit part starts.
std::size_t readPrefix(std::string_view mask, MaskLayout& layout) {
  std::size_t at = 0;
  if (startsWith(mask, at, "+")) {
    layout.alwaysSign = true;
    ++at;
  }
  if (startsWith(mask, at, "$$")) {
    layout.dollar = layout.integerPosition = true;
    at += 2;
  } else if (startsWith(mask, at, "$")) {
    layout.valid = false;
  }
  if (startsWith(mask, at, "**")) {
    layout.starFill = layout.integerPosition = true;
    at += 2;
    if (startsWith(mask, at, "$")) {
      layout.dollar = true;
      ++at;
    }
  } else if (startsWith(mask, at, "*")) {
    layout.valid = false;
  }
  return at;
}

MaskLayout readMask(std::string_view mask) {
  MaskLayout layout;
  int separatorCount = 0;
  for (std::size_t at = readPrefix(mask, layout); at < mask.size() && layout.valid; ++at) {
    char c = mask[at];
    if (c == '#' && layout.point) {
      ++layout.decimals;
    } else if (c == '#') {
      layout.integerPosition = true;
    } else if (c == ',') {
      ++separatorCount;
      layout.integerPosition = true;
    } else if (c == '.') {
      layout.point = true;  // a second point changes nothing: the mask has one already
    } else {
      layout.valid = false;
    }
  }
  layout.separators = separatorCount == 1;
  return layout;
}

// Positions filled from the right; once none is free the leftmost shows the mark
// and everything still to come is dropped.
struct RightToLeft {
  std::string cells;
  std::size_t free;
  bool overflowed = false;

  explicit RightToLeft(std::size_t width) : cells(width, ' '), free(width) {}

  void place(char c) {
    if (overflowed) return;
    if (free == 0) {
      if (!cells.empty()) cells[0] = OVERFLOW_MARK;
      overflowed = true;
      return;
    }
    cells[--free] = c;
  }
};

std::string format(const DecimalText& number, std::string_view mask) {
  MaskLayout layout = readMask(mask);
  if (!layout.valid) return std::string(mask.size(), OVERFLOW_MARK);

  DecimalText rounded = roundedToPlaces(number, layout.decimals);
  RightToLeft out(mask.size());
  for (auto it = rounded.fraction.rbegin(); it != rounded.fraction.rend(); ++it) out.place(*it);
  if (layout.point) out.place('.');
  std::size_t placed = 0;
  for (auto it = rounded.integer.rbegin(); it != rounded.integer.rend(); ++it, ++placed) {
    if (layout.separators && placed > 0 && placed % SEPARATOR_GROUP == 0) out.place(',');
    out.place(*it);
  }
  if (rounded.integer.empty() && layout.integerPosition) out.place('0');
  if (layout.dollar) out.place('$');
  if (number.negative) {
    out.place('-');
  } else if (layout.alwaysSign) {
    out.place('+');
  }
  while (out.free > 0 && !out.overflowed) out.place(layout.starFill ? '*' : ' ');
  return out.cells;
}

}  // namespace

std::string formatNumber(float value, std::string_view mask) {
  if (!std::isfinite(value)) return std::string(mask.size(), OVERFLOW_MARK);
  return format(decimalOfSingle(value), mask);
}

std::string formatCents(std::int64_t cents, std::string_view mask) {
  bool negative = cents < 0;
  auto magnitude = static_cast<std::uint64_t>(cents);
  if (negative) magnitude = 0 - magnitude;
  DecimalText number = decimalOfInteger(negative, magnitude / CENTS_PER_UNIT);
  number.negative = negative;  // below a dollar too
  std::uint64_t part = magnitude % CENTS_PER_UNIT;
  number.fraction = {static_cast<char>('0' + part / 10), static_cast<char>('0' + part % 10)};
  return format(number, mask);
}

std::string formatIntegerMagnitude(bool negative, std::uint64_t magnitude, std::string_view mask) {
  return format(decimalOfInteger(negative, magnitude), mask);
}

}  // namespace tallyhawk
