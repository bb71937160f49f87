/*
 * Searches numbered entries with the caller's test, wrapping once.
 */
#include "ui/letter_search.h"

#include <algorithm>

namespace tallyhawk {

int findByLetter(int count, int from, const std::function<bool(int)>& matches) {
  int start = std::clamp(from, 0, std::max(count, 0));
  // Count 5, from 3: tries 4, 5, then 1, 2, 3.
  for (int k = start + 1; k <= count; ++k) {
    if (matches(k)) return k;
  }
  for (int k = 1; k <= start; ++k) {
    if (matches(k)) return k;
  }
  return 0;
}

}  // namespace tallyhawk
