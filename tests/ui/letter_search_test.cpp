/*
 * Checks that findByLetter tries the entries after the highlighted one, goes round to the first
 * and tries the highlighted one last, answering 0 if none matches.
 */
#include "ui/letter_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tallyhawk {
namespace {

TEST(LetterSearch, GoesRoundOnceFromTheEntryAfterTheHighlight) {
  struct Case {
    const char* what;
    int count, from;
    std::vector<int> matching;
    int found;
  };
  for (const Case& c : {
           Case{"the next match after the highlight", 5, 2, {1, 4}, 4},
           Case{"round from the first entry", 5, 4, {2, 4}, 2},
           Case{"the highlighted entry comes last", 5, 4, {4}, 4},
           Case{"from the last entry: from the first", 5, 5, {1, 5}, 1},
           Case{"nothing highlighted: from the first", 5, 0, {1}, 1},
           Case{"past the last entry: from the first", 5, 9, {5}, 5},
           Case{"no match", 5, 3, {}, 0},
           Case{"no entries", 0, 1, {}, 0},
       }) {
    auto matches = [&](int k) {
      return std::find(c.matching.begin(), c.matching.end(), k) != c.matching.end();
    };
    // Entries count from 1. With 5 entries, the highlight on 4 and matches at 2 and 4, the search
    // tries 5, 1 and 2 and answers 2 before it gets back to 4.
    EXPECT_EQ(findByLetter(c.count, c.from, matches), c.found) << c.what;
  }
}

}  // namespace
}  // namespace tallyhawk
