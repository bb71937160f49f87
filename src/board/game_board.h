// Prediction > "Picks...": the week's games in a list at row 3, column 31; for the
// game chosen its game screen, where the spread, the totals line and the vigorish
// are typed and confirmed; then the line is stored in the game's records, the game
// rated, the prediction shown and the pick recorded, and bets taken. The list comes
// back on that game with its new line until Esc, or Esc in any field, ends it.
//
// SCHED94P.DAT (and POST94.DAT in the post-season) stays open for the whole
// command, BETS94P.DAT for one game screen.
#pragma once

#include "session/context.h"

namespace tallyhawk {

void runGameBoard(Context& ctx);

}  // namespace tallyhawk
