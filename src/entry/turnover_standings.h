// The turnover standings of one division: for each of its teams, in team order,
// the turnovers given away (GA) and taken away (TA) in this season's games that
// pass the data-present test, the difference TA - GA, the games counted and the
// averages per game to one decimal (halves to even). The window of a division has
// a fixed number of team rows; a division with more teams shows that many.
#pragma once

#include <string>

#include "session/context.h"

namespace tallyhawk {

// The division list, then a division's window after another until Esc.
void turnoversCommand(Context& ctx);

// "+2", " 0", "-1".
std::string signedDifference(int difference);
// The average of `count` over `games` as " 1.5", " 0.2"; " 0.0" for no games.
std::string perGameAverage(int count, int games);

}  // namespace tallyhawk
