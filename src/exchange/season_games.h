// This season's games as its files hold them, read in one go for the commands that
// go through the whole season at once (the import checks every row against it, the
// export lists it): every team's slots and the post-season games, with the rules that
// find a team's game of a week the way data entry finds it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "season/data_file.h"
#include "season/records.h"
#include "season/season_layout.h"
#include "season/season_shape.h"

namespace tallyhawk {

struct SeasonGames {
  std::vector<std::vector<GameRecord>> slots;  // team t's at t - 1, in slot order
  std::vector<GameRecord> post;                // post-season game g at g - 1
};

// `post` is the file the layout keeps the post-season games in (the season file
// itself in the shaped layout).
SeasonGames readSeasonGames(const SeasonLayout& layout, const DataFile& thisSeason,
                            const DataFile& post);

// A file of the season in `folder`, as a data file names it.
std::string pathIn(const std::filesystem::path& folder, const char* name);
// The file when it is there; nothing, and nothing made, when it is not.
std::optional<DataFile> openIfThere(const std::filesystem::path& folder, const char* name,
                                    FileAccess access);

// The files a layout keeps this season's games in: the season file, and POST94.DAT
// beside it in the classic layout.
struct GameFiles {
  DataFile season;
  std::optional<DataFile> post;

  GameFiles(const std::filesystem::path& folder, const SeasonLayout& layout, FileAccess access);
  DataFile& postFile() { return post ? *post : season; }
};

// A slot of a team's games is a game of it when its week is a regular week of the
// season and it names the team against another team of the league.
bool isLeagueTeam(const SeasonShape& shape, int team);
bool namesTeamInLeague(const SeasonShape& shape, const GameRecord& game, int team);
// The first slot of the week that is a game of the team; nothing on its bye.
std::optional<int> teamGameSlot(const SeasonShape& shape, const SeasonGames& games, int team,
                                int week);

// The copy a game's final is read from: the home team's, unless only the visitors'
// holds figures, as the game board reads it. Nothing when a copy is missing.
std::optional<GameRecord> finalCopy(const SeasonShape& shape, const SeasonGames& games,
                                    const GameRecord& game);

}  // namespace tallyhawk
