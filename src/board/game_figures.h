// Entering a game's figures on row 23 of the game screen: the home team's spread,
// the totals line and, in manual mode, the vigorish, each shown on rows 8 and 9 as
// it is taken, then "Information Correct?". Anything but Y clears rows 8 and 9 and
// starts again with the spread; Esc in a field gives up the game.
//
// A spread is kept to less than 100 points and a totals line to less than 1000:
// both are stored as 16-bit tenths, where a spread of 100 would read back as no
// line. A figure beyond them brings its prompt and an empty field back.
#pragma once

#include "board/game_screen.h"
#include "session/context.h"

namespace tallyhawk {

inline constexpr float SPREAD_LIMIT = 100.0f;
inline constexpr float TOTALS_LIMIT = 1000.0f;

// True once the figures are confirmed; false after Esc in a field (window left open).
bool enterGameFigures(Context& ctx, GameScreen& game);

}  // namespace tallyhawk
