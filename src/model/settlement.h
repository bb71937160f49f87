// How a game's final settles the bets and picks on it: every bet is judged afresh
// from the final score (won, lost or push against its line or totals line) and
// every pick gets the final points. A bet or pick is on the game when it is of
// that week and names the team on either side; bets of a kind or with teams the
// system never writes are no bet to judge. A record with all eight statistics 0 is
// no final: its bets go back to open and the picks' points to 0.
//
// A regular-season game has two copies, entered one from each team's side. The one
// just confirmed settles, unless it holds no figures and the other copy does: a
// game is open again only when neither copy holds a final.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "season/records.h"

namespace tallyhawk {

// Any of the eight statistics is not 0.
bool hasStatistics(const GameRecord& game);

// The copy the game is settled from once `confirmed` has been entered.
const GameRecord& settlingCopy(const GameRecord& confirmed, const GameRecord& other);

// Both copies hold a final, and not the same points.
bool copiesDisagree(const GameRecord& one, const GameRecord& other);

// The bet as this game settles it; nothing when the bet is not the game's to settle.
// A bet naming a team outside the league's `teams` is no bet to judge.
std::optional<BetRecord> settledBet(const BetRecord& bet, int week, int team,
                                    const GameRecord& game, int teams = TEAM_COUNT);
std::optional<PickRecord> settledPick(const PickRecord& pick, int week, int team,
                                      const GameRecord& game);

// The same for every record read from a file, element i being record i + 1: each
// record the game settles is replaced by its settled form, and its index answered.
std::vector<std::size_t> settleBets(std::vector<BetRecord>& bets, int week, int team,
                                    const GameRecord& game, int teams);
std::vector<std::size_t> settlePicks(std::vector<PickRecord>& picks, int week, int team,
                                     const GameRecord& game);

}  // namespace tallyhawk
