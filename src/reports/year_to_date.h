// The year-to-date betting results: every settled bet of the season, whatever its
// week, summed into won, lost and vigorish for side bets ("Team"), unders and overs,
// with the net of each and the totals. Money is kept in whole cents, 64-bit: a
// lost bet's vigorish is rounded to the cent, half up as the masks round, and every
// sum after it is exact, so each net is its columns' difference to the cent. The
// nine lines are shown in a small window or printed.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "season/data_file.h"
#include "session/context.h"

namespace tallyhawk {

struct KindSums {  // in cents
  std::int64_t won = 0;
  std::int64_t lost = 0;
  std::int64_t vig = 0;  // charged on lost bets only
};

// Team, Under, Over; and a fourth slot for deleted bets, never shown.
inline constexpr std::size_t YTD_KINDS = 4;
using YearToDateSums = std::array<KindSums, YTD_KINDS>;

// One pass over BETS94P.DAT. A record whose kind or result no bet can have, or with
// a negative amount or vigorish, is damaged: left out rather than counted as anything.
YearToDateSums sumSettledBets(const DataFile& bets);
// The same sums over bets already read, such as one week's.
YearToDateSums sumSettledBets(std::span<const BetRecord> bets);
// A bet the shown results count: settled, not deleted and not damaged.
bool countsInResults(const BetRecord& bet);
// Team, Under and Over together, and a net: won less lost less vigorish.
KindSums shownTotal(const YearToDateSums& sums);
std::int64_t netCents(const KindSums& sums);

// Lines 1-9 (entry 0 unused), as shown; printing puts 12 blanks before lines 3-9.
std::array<std::string, 10> yearToDateLines(const YearToDateSums& sums);

// Print flag set: prints through the caller's printing window; clear: shows the
// table until a key or a click.
void showYearToDate(Context& ctx, bool print);

}  // namespace tallyhawk
