/*
 * Checks the teams one by one in number order, through their own season games in a regular week or
 * through the post-season file when the week belongs to a round.
 */
#include "entry/missing_data.h"

#include "entry/team_games.h"
#include "season/games.h"
#include "season/season_records.h"

namespace tallyhawk {
namespace {

bool lacksRegularGame(const SeasonShape& shape, const SeasonFile& season, int team, int week) {
  std::vector<GameRecord> games = readTeamGames(season, team);
  std::optional<int> slot = gameSlot(shape, games, team, week, Season::This);
  // No slot means no game that week, so nothing is lacking. The test reads this team's own copy,
  // so one team of a game can be listed without the other.
  return slot && !hasData(games[static_cast<std::size_t>(*slot)]);
}

bool lacksPostGame(const SeasonShape& shape, const SeasonLayout& layout, const DataFile& post,
                   int team, int week) {
  std::optional<int> game = postGameOf(shape, layout, post, team, week);
  return game && !hasData(readPostGame(layout, post, *game));
}

}  // namespace

std::vector<int> teamsMissingData(const SeasonShape& shape, const SeasonFile& season,
                                  const DataFile* post, int week) {
  std::vector<int> teams;
  for (int t = 1; t <= season.layout.teams; ++t) {
    // The null test must come before lacksPostGame, which takes the file by reference.
    bool lacks = roundOf(shape, week) != nullptr
                     ? post != nullptr && lacksPostGame(shape, season.layout, *post, t, week)
                     : lacksRegularGame(shape, season, t, week);
    if (lacks) teams.push_back(t);
  }
  return teams;
}

}  // namespace tallyhawk
