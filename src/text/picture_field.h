// The calculator's numeric picture fields, "##########.##" and "###########.##":
// right-aligned, no separators, rounded to the mask's decimals with a half going
// away from zero, "0" before the point below 1, the minus sign taking one of the
// integer positions. A value whose integer part does not fit is written as "%" and
// the whole number, wider than the field.
#pragma once

#include <string>
#include <string_view>

namespace tallyhawk {

// Rounds the value's 16-significant-digit text, so 2.675 shows 2.68 as typed.
// A value that is not finite comes out as the mask's length of "%".
std::string formatPicture(double value, std::string_view mask);

}  // namespace tallyhawk
