// The teams of a post-season game, asked for in a window over rows 6-10, columns
// 12-68: the visitors from one team list, the home team from a second (both open on
// team 1 and are closed before the next step), then Y to store them in the file the
// layout keeps the post-season games in, with no line. The same team twice, or a
// team already playing a game of the week, is refused with two tones and the entry
// starts afresh; so does N.
#pragma once

#include <vector>

#include "board/game_list.h"
#include "season/data_file.h"
#include "session/context.h"

namespace tallyhawk {

// True once the teams are stored and `game` has them; false after Esc in a team list.
bool enterMatchup(Context& ctx, DataFile& post, GameEntry& game,
                  const std::vector<GameEntry>& weekEntries);

}  // namespace tallyhawk
