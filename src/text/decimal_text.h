// A number as the masks see it: a sign, the integer digits and the decimal digits
// of its decimal text, never its binary value. Single-precision values are first
// taken to 7 significant digits and doubles to 16, so a value such as 2.675, stored
// a hair below, still reads as 2.675 and rounds up.
#pragma once

#include <cstdint>
#include <string>

namespace tallyhawk {

struct DecimalText {
  bool negative = false;
  std::string integer;   // no leading zeros; empty when the magnitude is below 1
  std::string fraction;  // digits after the point
};

// Negative zero reads as zero. Non-finite values are the caller's to keep out (they
// read as zero too).
DecimalText decimalOfInteger(bool negative, std::uint64_t magnitude);
DecimalText decimalOfSingle(float value);   // 7 significant digits, trailing zeros dropped
DecimalText decimalOfDouble(double value);  // 16 significant digits, trailing zeros dropped

// Exactly `places` decimals. Only the first dropped digit decides: 5 or more rounds
// the magnitude up, carrying through nines into a new leading digit when it must.
DecimalText roundedToPlaces(DecimalText number, int places);

}  // namespace tallyhawk
