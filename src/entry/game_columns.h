// The column texts the schedule and database views share: numbers right-aligned
// in their fields (a text too wide for its field is kept whole), the line from the
// team's side ("NL", "Pick" or the spread), and the opponent's 13-character name,
// in capitals when the game is at the opponent's ground.
#pragma once

#include <string>

#include "season/records.h"
#include "season/teams.h"

namespace tallyhawk {

std::string rightAligned(const std::string& text, int width);
std::string lineColumn(float line, int width);
std::string opponentColumn(const TeamNames& names, const GameRecord& game, int team);

}  // namespace tallyhawk
