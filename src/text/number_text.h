// Numbers written as plain text, the system's one convention: a leading blank for a
// value that is not negative, "-" for one that is; a single-precision value in its
// shortest decimal form, without trailing zeros or a zero before the point.
#pragma once

#include <string>

namespace tallyhawk {

std::string plainNumber(long value);                       // " 5", "-5"
std::string plainSingle(float value);                      // " .5", "-3.5", " 66.7", " 12"
std::string withoutLeadingBlank(const std::string& text);  // "5" from " 5"

// To the nearest integer, an exact half to the even neighbour (12.5 -> 12, 13.5 -> 14).
long roundHalfEven(double value);

}  // namespace tallyhawk
