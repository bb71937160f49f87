// The prediction of a confirmed game: the side and totals plays decided from its
// rating, the pick recorded (PICKS94P.DAT is opened for that and closed again), and
// the panel of rows 13-20 from column 11: headings, the visitors' and the home
// team's figures, the play row and the totals row.
#pragma once

#include <string>

#include "board/game_screen.h"
#include "model/play_selection.h"
#include "model/ratings.h"
#include "session/context.h"

namespace tallyhawk {

// The panel's play row and totals row as printed.
std::string panelPlayRow(SidePlay play, const GameScreen& game);
std::string panelTotalsRow(const MatchupRating& rating, TotalsPlay play);

void showPrediction(Context& ctx, const MatchupRating& rating, const GameScreen& game);

}  // namespace tallyhawk
