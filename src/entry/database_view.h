// Everything stored for one team's sixteen games of this season, from the team's
// side: date, opponent (in capitals when the game is at its ground), the line,
// the score, and the team's and its opponents' rushing yards, passing yards and
// turnovers. A slot that is no game of the team is a blank row.
#pragma once

#include "session/context.h"

namespace tallyhawk {

// Teams one after another until Esc in the team list.
void viewDatabaseCommand(Context& ctx);

}  // namespace tallyhawk
