#include "entry/settle_game.h"

#include "season/season_files.h"

namespace tallyhawk {

void settleGame(DataFile& bets, DataFile& picks, int week, int team, const GameRecord& game) {
  int betRecords = betCount(bets);
  for (int n = 1; n <= betRecords; ++n) {
    if (auto bet = settledBet(readBet(bets, n), week, team, game)) writeBet(bets, n, *bet);
  }
  int pickRecords = pickCount(picks);
  for (int n = 1; n <= pickRecords; ++n) {
    if (auto pick = settledPick(readPick(picks, n), week, team, game)) writePick(picks, n, *pick);
  }
}

}  // namespace tallyhawk
