/*
 * Sums settled bets by kind in integer cents. sumSettledBets passes over open and damaged bets and
 * adds each other one to the slot that slotOf gives; shownTotal and netCents work on those sums.
 * betMoneyCents sends a single bet through the same path, so one bet and a whole table follow the
 * same rules.
 */
#include "model/bet_money.h"

namespace tallyhawk {
namespace {

// DELETED must stay last: shownTotal adds the slots below SHOWN_KINDS and so leaves it out.
constexpr std::size_t TEAM = 0, UNDER = 1, OVER = 2, DELETED = 3;
constexpr std::int64_t CENTS_PER_DOLLAR = 100;
// A dollar amount times tenths of a percent is in tenths of a cent.
constexpr std::int64_t TENTHS_PER_CENT = 10;

std::int64_t cents(std::int16_t dollars) {
  return dollars * CENTS_PER_DOLLAR;
}

std::size_t slotOf(std::int16_t betKind) {
  switch (betKind) {
    case BET_SIDE:
      return TEAM;
    case BET_UNDER:
      return UNDER;
    case BET_OVER:
      return OVER;
    default:
      return DELETED;
  }
}

}  // namespace

bool countableBet(const BetRecord& bet) {
  auto layoutValue = [](std::int16_t v) { return v >= -1 && v <= 2; };
  return layoutValue(bet.betKind) && layoutValue(bet.result) && bet.amount >= 0 &&
         bet.vigTenths >= 0;
}

// Neither figure is negative in a countable bet.
std::int64_t vigorishCents(const BetRecord& bet) {
  std::int64_t tenths = std::int64_t{bet.amount} * bet.vigTenths;
  // Adding half the divisor rounds half up: $5 at 45 tenths of a percent is 225 tenths of a cent,
  // and (225 + 5) / 10 gives 23 cents.
  return (tenths + TENTHS_PER_CENT / 2) / TENTHS_PER_CENT;
}

std::int64_t netCents(const KindSums& s) {
  return s.won - s.lost - s.vig;
}

YearToDateSums sumSettledBets(std::span<const BetRecord> bets) {
  YearToDateSums sums{};
  for (const BetRecord& bet : bets) {
    if (bet.result == BET_OPEN || !countableBet(bet)) continue;
    KindSums& s = sums[slotOf(bet.betKind)];
    if (bet.result == BET_WON) s.won += cents(bet.amount);
    if (bet.result == BET_LOST) {
      s.lost += cents(bet.amount);
      s.vig += vigorishCents(bet);
    }
  }
  return sums;
}

KindSums shownTotal(const YearToDateSums& sums) {
  KindSums all;
  for (std::size_t k = 0; k < SHOWN_KINDS; ++k) {
    all.won += sums[k].won;
    all.lost += sums[k].lost;
    all.vig += sums[k].vig;
  }
  return all;
}

std::optional<std::int64_t> betMoneyCents(const BetRecord& bet) {
  // Tested here as well, since the sums would give such a bet 0, the same as a push.
  if (bet.result == BET_OPEN || !countableBet(bet)) return std::nullopt;
  YearToDateSums sums = sumSettledBets(std::span(&bet, 1));
  return netCents(sums[slotOf(bet.betKind)]);
}

}  // namespace tallyhawk
