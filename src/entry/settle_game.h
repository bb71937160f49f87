// Settling a game once its statistics are confirmed: every bet on it is judged
// afresh from the final score (won, lost or push against its line or totals line)
// and every pick on it gets the final points. A bet or pick is on the game when it
// is of that week and names the team on either side; all other records, and bets
// of a kind or with teams the system never writes, stay as they are byte for byte.
// A record with all eight statistics 0 is no final: its bets go back to open and
// the picks' points to 0. Settling again from either team's copy starts from
// scratch, so the last confirmation decides.
#pragma once

#include <optional>

#include "season/data_file.h"
#include "season/records.h"

namespace tallyhawk {

// The bet as this game settles it; nothing when the bet is not the game's to settle.
std::optional<BetRecord> settledBet(const BetRecord& bet, int week, int team,
                                    const GameRecord& game);
std::optional<PickRecord> settledPick(const PickRecord& pick, int week, int team,
                                      const GameRecord& game);

// Rewrites in place the whole bet and pick records the game settles.
void settleGame(DataFile& bets, DataFile& picks, int week, int team, const GameRecord& game);

}  // namespace tallyhawk
