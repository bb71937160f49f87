// The pick of a game in PICKS94P.DAT. The week's first record naming the key team
// (the picked team, or the home team when there is no play) as either of its teams
// is rewritten in place; otherwise a play is appended. A game that is no longer a
// play has its record rewritten as withdrawn; one that never was writes nothing.
// The final points go back to 0 in every record written, for the data entry to
// fill in, unless the game's final is already in: then they are its points.
#pragma once

#include "predict/play_selection.h"
#include "season/data_file.h"
#include "season/records.h"

namespace tallyhawk {

struct PickedGame {
  int week = 0;
  int homeTeam = 0;
  int awayTeam = 0;
  float spread = 0;  // the home team's
  bool lastYearStats = false;
  int gamesUsed = 0;
  const GameRecord* played = nullptr;  // the game's final when it is already in
};

// The record the play makes (withdrawn for no play).
PickRecord pickFor(SidePlay play, const PickedGame& game);
// The record number of the week's first pick naming the team; 0 for none.
int findPick(const DataFile& picks, int week, int team);
void recordPick(DataFile& picks, SidePlay play, const PickedGame& game);

}  // namespace tallyhawk
