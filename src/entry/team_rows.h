// The rows of the team schedule and database views: one for each of the team's
// slots, in slot order, a slot that is no game of the team a blank row. A team with
// more games than the view has rows has them scrolled, and its byes listed among
// them in their weeks' places ("09/27  Bye"), so the weeks read in order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "season/records.h"
#include "season/season_shape.h"

namespace tallyhawk {

// `line` gives a game's row, `dateOf` a week's date yyyymmdd.
std::vector<std::string> teamRows(const SeasonShape& shape, Season season, int team,
                                  const std::vector<GameRecord>& games, int rows,
                                  const std::function<std::string(const GameRecord&)>& line,
                                  const std::function<std::int32_t(int)>& dateOf);

}  // namespace tallyhawk
