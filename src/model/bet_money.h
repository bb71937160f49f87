// The money of settled bets in whole cents, 64-bit: a won bet brings its amount, a
// lost one costs its amount and its vigorish, which is rounded to the cent, half up
// as the masks round; a push or an open bet moves nothing. Every sum after the
// rounding is exact, so each net is its columns' difference to the cent. The
// year-to-date table and the exported bets both count through these.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "season/records.h"

namespace tallyhawk {

struct KindSums {  // in cents
  std::int64_t won = 0;
  std::int64_t lost = 0;
  std::int64_t vig = 0;  // charged on lost bets only
};

// Team (side bets), Under, Over; and a fourth slot for deleted bets, never shown.
inline constexpr std::size_t YTD_KINDS = 4;
inline constexpr std::size_t SHOWN_KINDS = 3;
using YearToDateSums = std::array<KindSums, YTD_KINDS>;

// A record whose kind or result no bet can have, or with a negative amount or
// vigorish, is damaged: counted as nothing rather than as anything.
bool countableBet(const BetRecord& bet);

// Every settled bet given, in one pass.
YearToDateSums sumSettledBets(std::span<const BetRecord> bets);

std::int64_t vigorishCents(const BetRecord& bet);  // of a lost bet
std::int64_t netCents(const KindSums& sums);
KindSums shownTotal(const YearToDateSums& sums);  // the three shown kinds together

// What a settled bet won (positive) or lost (negative, vigorish included); 0 for a
// push; nothing for an open or damaged one.
std::optional<std::int64_t> betMoneyCents(const BetRecord& bet);

}  // namespace tallyhawk
