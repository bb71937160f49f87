/*
 * Reads all bets, then all picks, and writes back only those for which the settlement rules return
 * a new record, each at the position it was read from.
 */
#include "entry/settle_game.h"

#include "season/season_files.h"

namespace tallyhawk {

void settleGame(DataFile& bets, DataFile& picks, int week, int team, const GameRecord& game) {
  std::vector<BetRecord> allBets = readBets(bets);
  for (std::size_t i = 0; i < allBets.size(); ++i) {
    if (auto bet = settledBet(allBets[i], week, team, game)) writeBet(bets, recordOf(i), *bet);
  }
  std::vector<PickRecord> allPicks = readPicks(picks);
  for (std::size_t i = 0; i < allPicks.size(); ++i) {
    if (auto pick = settledPick(allPicks[i], week, team, game))
      writePick(picks, recordOf(i), *pick);
  }
}

}  // namespace tallyhawk
