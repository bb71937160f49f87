// Closing-line value: each bet keeps the line it was placed at; the game keeps its
// last line before the result (its stored spread and totals line). A side bet gains
// the points by which its own line beats the last one from the same side (taking
// +7 that closed at +6 gains a point; -3 that closed at -4 gains one too); an under
// gains what the totals line rose after it, an over what it fell. A bet on a game
// that has no such line left, or no game of the season, has no value to measure.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/whole_season.h"
#include "season/records.h"

namespace tallyhawk {

struct BetLineValue {
  int record = 0;  // the bet's record number, from 1
  BetRecord bet;
  int week = 0;
  int closingTenths = 0;  // the last line, from the bet team's side or of the totals
  int gainedTenths = 0;   // above 0 gained, below 0 given
};

// The bets in record order (element i is record i + 1) against the games of the
// season; deleted and damaged bets have none.
std::vector<BetLineValue> closingLineValues(std::span<const BetRecord> bets,
                                            const std::vector<ScheduledGame>& games);

struct LineValueSum {
  int bets = 0;
  std::int64_t gainedTenths = 0;
  friend bool operator==(const LineValueSum&, const LineValueSum&) = default;
};

// Side bets ("Team"), unders and overs, and by week in week order.
inline constexpr std::size_t LINE_VALUE_KINDS = 3;
struct LineValueSummary {
  std::array<LineValueSum, LINE_VALUE_KINDS> byKind{};
  LineValueSum all;
  std::vector<std::pair<int, LineValueSum>> byWeek;
};
LineValueSummary summariseLineValues(const std::vector<BetLineValue>& values);

// The average gain of a sum in hundredths of a point, rounded half away from 0.
std::int64_t averageHundredths(const LineValueSum& sum);

}  // namespace tallyhawk
