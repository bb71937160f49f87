/*
 * Turns a chosen side into a pick record and keeps the picks file in step with it. The record is
 * built from the picked team's view and given its points at once if the game is supplied. An
 * existing pick on the same game is then overwritten, or a new one appended.
 */
#include "model/pick_record.h"

#include "model/settlement.h"
#include "season/season_files.h"
#include "season/settings.h"
#include "text/number_text.h"

namespace tallyhawk {
namespace {

std::int16_t tenths(float points) {
  return static_cast<std::int16_t>(roundHalfEven(static_cast<double>(points) * 10.0));
}

std::int16_t int16(int value) {
  return static_cast<std::int16_t>(value);
}

}  // namespace

// A play of None gives a withdrawn pick that still names both teams, so it can be matched to its
// game. The line is the picked team's own: a home spread of -3.5 is stored as -35 for the home
// team and 35 for the visitors.
PickRecord pickFor(SidePlay play, const PickedGame& game) {
  PickRecord pick;
  pick.week = int16(game.week);
  pick.pickKind = PICK_WITHDRAWN;
  pick.pickTeam = int16(game.homeTeam);
  pick.otherTeam = int16(game.awayTeam);
  if (play == SidePlay::Home) {
    pick.pickKind = PICK_HOME;
    pick.lineTenths = tenths(game.spread);
  } else if (play == SidePlay::Visitors) {
    pick.pickKind = PICK_VISITORS;
    pick.pickTeam = int16(game.awayTeam);
    pick.otherTeam = int16(game.homeTeam);
    pick.lineTenths = tenths(-game.spread);
  }
  pick.lastYearFlag = game.lastYearStats ? FLAG_ON : FLAG_OFF;
  pick.gamesUsed = int16(game.gamesUsed);
  if (game.played != nullptr) {
    if (auto settled = settledPick(pick, game.week, pick.pickTeam, *game.played)) pick = *settled;
  }
  return pick;
}

// Matches the team on either side of the pick, so a pick that has switched sides is still found.
// The first match wins.
int findPick(const DataFile& picks, int week, int team) {
  std::vector<PickRecord> all = readPicks(picks);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const PickRecord& pick = all[i];
    if (pick.week == week && (pick.pickTeam == team || pick.otherTeam == team)) return recordOf(i);
  }
  return 0;
}

void recordPick(DataFile& picks, SidePlay play, const PickedGame& game) {
  PickRecord pick = pickFor(play, game);
  int found = findPick(picks, game.week, pick.pickTeam);
  if (found != 0) {
    // A withdrawal overwrites the earlier pick in place; with no earlier pick, nothing is written.
    writePick(picks, found, pick);
  } else if (play != SidePlay::None) {
    appendPick(picks, pick);
  }
}

}  // namespace tallyhawk
