// The bets on a confirmed game, asked for on row 23: up to two with a totals line
// (a side or an under or over bet each), one side bet without. Each bet is shown on
// its row (10, then 11) from column 19, confirmed, and appended to BETS94P.DAT with
// the game's line and vigorish rate; a declined bet is wiped from its row and the
// same bet is offered again. Esc at the kind, the team or the amount goes back to
// the bet question; N or Esc there ends the bets.
#pragma once

#include "board/game_screen.h"
#include "season/data_file.h"
#include "session/context.h"

namespace tallyhawk {

inline constexpr int MOST_DOLLARS_A_BET = 32750;

void takeBets(Context& ctx, DataFile& bets, GameScreen& game);

}  // namespace tallyhawk
