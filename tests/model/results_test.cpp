/*
 * Checks how finals are graded: a side's margin plus its line, or both scores together against the
 * totals line, with an exact tie as a push.
 */
#include "model/results.h"

#include <gtest/gtest.h>

namespace tallyhawk {
namespace {

TEST(Results, AgainstTheLineAndTheTotalsLine) {
  EXPECT_EQ(againstLine(24, 21, -3.5f), Outcome::Loss);  // gave 3.5, won by 3
  EXPECT_EQ(againstLine(25, 21, -3.5f), Outcome::Win);
  EXPECT_EQ(againstLine(24, 21, -3.0f), Outcome::Push);
  EXPECT_EQ(againstLine(17, 17, 0.0f), Outcome::Push) << "pick 'em: M = PF - PA";
  EXPECT_EQ(againstLine(14, 17, 3.5f), Outcome::Win);
  EXPECT_EQ(againstTotal(20, 21, 41.0f), TotalsOutcome::Push);
  // 41 points fall short of 41.5; a half-point line cannot push.
  EXPECT_EQ(againstTotal(20, 21, 41.5f), TotalsOutcome::Under);
  EXPECT_EQ(againstTotal(20, 22, 41.5f), TotalsOutcome::Over);
  EXPECT_EQ(straightUp(10, 10), Outcome::Push);
}

}  // namespace
}  // namespace tallyhawk
