// Which of a team's slots and which post-season records are games of that team. A
// slot is a game when its week is one of the season's regular weeks, it names the
// team and its opponent is one of the league's; anything else (a truncated file
// reads as zeros) is no game: it has no opponent, cannot be chosen, counts for
// nothing and shows as a blank row. A post-season record is a game of the team once
// its teams are entered and it names the team against one of the league's.
#pragma once

#include <optional>
#include <vector>

#include "season/file_layout.h"
#include "season/records.h"
#include "season/season_files.h"
#include "season/season_shape.h"

namespace tallyhawk {

bool isGameOf(const SeasonShape& shape, const GameRecord& game, int team, Season season);
bool isPostGameOf(const SeasonShape& shape, const GameRecord& game, int team);

// The first of the team's slots in the week that is a game of the team; nothing on
// its bye.
std::optional<int> gameSlot(const SeasonShape& shape, const std::vector<GameRecord>& games,
                            int team, int week, Season season);

// The team's game of a post-season week, among the games of every round; nothing
// when it has none.
std::optional<int> postGameOf(const SeasonShape& shape, const SeasonLayout& layout,
                              const DataFile& post, int team, int week);

// The game with the team's own figures in the home fields: for the visiting team the
// four away fields trade places with the four home fields. Doing it twice undoes it.
GameRecord teamsView(GameRecord game, int team);

}  // namespace tallyhawk
