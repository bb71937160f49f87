// A season's games held in memory, for the commands that go through a whole season
// at once: each team's games in slot order as its season file keeps them, last
// season's likewise, every post-season game in order, and the home-field
// advantages. From them, every game of the season once, with the copy that holds
// its final.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "season/records.h"
#include "season/season_layout.h"
#include "season/season_shape.h"

namespace tallyhawk {

struct WholeSeason {
  std::vector<std::vector<GameRecord>> teams;       // team t's games at t - 1
  std::vector<std::vector<GameRecord>> lastSeason;  // team t's games at t - 1
  std::vector<GameRecord> postGames;                // post-season game g at g - 1
  std::vector<int> homeFields;                      // team t's advantage at t - 1
};

// The season in `folder` read whole through its layout, for reading only; a failing
// read is a DataFileError.
WholeSeason readWholeSeason(const std::filesystem::path& folder, const SeasonShape& shape,
                            SeasonFormat format);

// A team's lists and advantage; none for a number the season does not have.
std::span<const GameRecord> gamesOf(const WholeSeason& games, int team);
std::span<const GameRecord> lastSeasonGamesOf(const WholeSeason& games, int team);
int homeFieldOf(const WholeSeason& games, int team);

struct ScheduledGame {
  int week = 0;
  int postGame = 0;  // its number in the post-season, 0 in a regular week
  // A regular game's two copies are entered one from each side: this is the home
  // team's copy when it holds figures or the visitors' does not, else the visitors'.
  GameRecord game;
};

// The regular weeks' games found through their home team's list (each once), then
// the post-season games that have their teams, in week order and, within a regular
// week, by the visiting team's number. A game whose teams or week lie outside the
// shape is none of the season's.
std::vector<ScheduledGame> scheduledGames(const SeasonShape& shape, const WholeSeason& games);

}  // namespace tallyhawk
