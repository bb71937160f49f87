// Settling a game once its statistics are confirmed, by the rules of
// model/settlement.h: all other records, and bets of a kind or with teams the
// system never writes, stay as they are byte for byte. Settling again from either
// team's copy starts from scratch, so the last confirmation decides.
#pragma once

#include "model/settlement.h"
#include "season/data_file.h"
#include "season/records.h"

namespace tallyhawk {

// Rewrites in place the whole bet and pick records the game settles, in a league of
// `teams` teams.
void settleGame(DataFile& bets, DataFile& picks, int week, int team, const GameRecord& game,
                int teams);

}  // namespace tallyhawk
