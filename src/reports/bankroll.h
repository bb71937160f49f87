// The bankroll week by week from the bets: for each week with settled bets the
// bets, the amount risked, won, lost, the vigorish and the net, the net summed over
// the weeks so far, the return on what was risked, and the largest fall of that sum
// from a peak (the start, before any bet, counts as one). Money is in cents through
// the year-to-date results' own arithmetic, so every week adds up to them exactly.
//
// The chart of the summed net is drawn across a given number of cells with a zero
// column among them: a week above 0 as a bar to its right, below 0 to its left, in
// half cells (the code page's full block and its half blocks), all bars on one scale
// that lets the longest reach the end of its side. The zero column stands where the
// largest figures of both sides split the width: at the left edge without losses,
// at the right without gains.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "reports/year_to_date.h"
#include "season/records.h"

namespace tallyhawk {

struct BankrollWeek {
  int week = 0;
  int bets = 0;             // the settled bets the results count
  std::int64_t risked = 0;  // their amounts, in cents
  KindSums sums;            // won, lost and vigorish, in cents
  std::int64_t net = 0;
  std::int64_t cumulative = 0;  // the net of this week and every one before
};

struct Drawdown {
  std::int64_t cents = 0;
  int fromWeek = 0;  // the week of the peak; 0 for the start
  int toWeek = 0;    // the week of the low after it
};

struct Bankroll {
  std::vector<BankrollWeek> weeks;  // in week order
  BankrollWeek total;               // every week together; its week is 0
  Drawdown drawdown;
  int openBets = 0;  // bets not settled yet, not counted above
  std::int64_t openAmount = 0;
};

Bankroll bankrollOf(std::span<const BetRecord> bets);

// Net over risked in tenths of a percent, an exact half away from 0; nothing when
// nothing was risked.
std::optional<std::int64_t> returnOnRisked(const BankrollWeek& week);

inline constexpr std::uint8_t FULL_BLOCK = 219;
inline constexpr std::uint8_t LEFT_HALF_BLOCK = 221;
inline constexpr std::uint8_t RIGHT_HALF_BLOCK = 222;
inline constexpr std::uint8_t ZERO_COLUMN = 179;  // │

struct ChartScale {
  int leftCells = 0;  // the cells left of the zero column
  int rightCells = 0;
  // A figure of |v| cents is round(|v| * halves / cents) half cells long.
  std::int64_t halves = 0;
  std::int64_t cents = 1;
};
ChartScale chartScale(const std::vector<BankrollWeek>& weeks, int cells);
int barHalves(const ChartScale& scale, std::int64_t cents);
// The left cells, the zero column and the right cells of one figure.
std::string chartBar(const ChartScale& scale, std::int64_t cents);

}  // namespace tallyhawk
