// The number format masks: "+###.#", "$$#####", "######,.##" and the like. The
// result is always exactly as long as the mask; a number too wide for it loses its
// high-order characters to a "%" in the leftmost position.
//
// Mask grammar, left to right: an optional "+" (always a sign), an optional "$$"
// (floating dollar), an optional "**" (fill with "*", optionally followed by one
// "$"), then "#", "," and at most one ".". Exactly one "," turns thousands
// separators on. Any other mask is invalid and comes out as all "%".
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallyhawk {

// A single-precision value is shown from its 7-significant-digit text. A value that
// is not finite comes out as all "%".
std::string formatNumber(float value, std::string_view mask);

std::string formatIntegerMagnitude(bool negative, std::uint64_t magnitude, std::string_view mask);

// Integers are shown with all their digits.
template <std::integral T>
std::string formatNumber(T value, std::string_view mask) {
  if constexpr (std::signed_integral<T>) {
    auto magnitude = static_cast<std::uint64_t>(value);
    return formatIntegerMagnitude(value < 0, value < 0 ? 0 - magnitude : magnitude, mask);
  } else {
    return formatIntegerMagnitude(false, static_cast<std::uint64_t>(value), mask);
  }
}

// A sum of money held in whole cents, shown exactly.
std::string formatCents(std::int64_t cents, std::string_view mask);

// A double would be cut to 7 digits without anyone noticing: say which is meant.
std::string formatNumber(double value, std::string_view mask) = delete;

}  // namespace tallyhawk
