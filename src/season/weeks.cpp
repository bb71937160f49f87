/*
 * Scans the dates in order and stops before the last week, which is the answer when no earlier one
 * fits.
 */
#include "season/weeks.h"

#include <algorithm>

namespace tallyhawk {

int currentWeekAmong(std::span<const std::int32_t> weekDates, std::int32_t todayYyyymmdd) {
  // An empty list gives week 1 without reading a date.
  int last = std::max(1, static_cast<int>(weekDates.size()));
  for (int w = 1; w < last; ++w) {
    if (weekDates[static_cast<std::size_t>(w - 1)] >= todayYyyymmdd) return w;
  }
  return last;
}

}  // namespace tallyhawk
