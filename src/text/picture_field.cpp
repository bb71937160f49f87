// The picture is read for its integer positions and decimals only; the number is
// rounded as text and padded on the left to the mask's length.
#include "text/picture_field.h"

#include <algorithm>
#include <cmath>

#include "text/decimal_text.h"

namespace tallyhawk {
namespace {

constexpr char OVERFLOW_MARK = '%';

struct PictureLayout {
  std::size_t integerPositions = 0;
  int decimals = 0;
  bool point = false;
};

PictureLayout readPicture(std::string_view mask) {
  PictureLayout layout;
  for (char c : mask) {
    if (c == '.') {
      layout.point = true;
    } else if (c == '#' && layout.point) {
      ++layout.decimals;
    } else if (c == '#') {
      ++layout.integerPositions;
    }
  }
  return layout;
}

}  // namespace

std::string formatPicture(double value, std::string_view mask) {
  if (!std::isfinite(value)) return std::string(mask.size(), OVERFLOW_MARK);
  PictureLayout layout = readPicture(mask);
  DecimalText rounded = roundedToPlaces(decimalOfDouble(value), layout.decimals);

  std::string integer = (rounded.negative ? "-" : "") +
                        (rounded.integer.empty() ? std::string("0") : rounded.integer);
  std::string text = layout.point ? integer + "." + rounded.fraction : integer;
  if (integer.size() > layout.integerPositions) return OVERFLOW_MARK + text;
  return std::string(mask.size() - std::min(mask.size(), text.size()), ' ') + text;
}

}  // namespace tallyhawk
