#include "entry/settle_game.h"

#include "season/season_files.h"

namespace tallyhawk {

void settleGame(DataFile& bets, DataFile& picks, int week, int team, const GameRecord& game) {
  std::vector<BetRecord> allBets = readBets(bets);
  for (std::size_t i : settleBets(allBets, week, team, game))
    writeBet(bets, recordOf(i), allBets[i]);
  std::vector<PickRecord> allPicks = readPicks(picks);
  for (std::size_t i : settlePicks(allPicks, week, team, game))
    writePick(picks, recordOf(i), allPicks[i]);
}

}  // namespace tallyhawk
