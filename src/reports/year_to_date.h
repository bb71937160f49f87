// The year-to-date betting results: every settled bet of the season, whatever its
// week, summed into won, lost and vigorish for side bets ("Team"), unders and overs,
// with the net of each and the totals, in whole cents (model/bet_money.h). The nine
// lines are shown in a small window or printed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/bet_money.h"
#include "season/data_file.h"
#include "session/context.h"

namespace tallyhawk {

// One pass over BETS94P.DAT; a damaged record is left out.
YearToDateSums sumSettledBets(const DataFile& bets);

// Lines 1-9 (entry 0 unused), as shown; printing puts 12 blanks before lines 3-9.
std::array<std::string, 10> yearToDateLines(const YearToDateSums& sums);

// Print flag set: prints through the caller's printing window; clear: shows the
// table until a key or a click.
void showYearToDate(Context& ctx, bool print);

}  // namespace tallyhawk
