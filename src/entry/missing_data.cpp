#include "entry/missing_data.h"

#include "entry/team_games.h"
#include "season/games.h"
#include "season/weeks.h"

namespace tallyhawk {
namespace {

bool lacksRegularGame(const SeasonFile& season, int team, int week) {
  TeamBlock block = readTeamBlock(season, team);
  std::optional<int> slot = gameSlot(block, team, week, Season::This);
  return slot && !hasData(block[static_cast<std::size_t>(*slot)]);
}

bool lacksPostGame(const DataFile& post, int team, int week) {
  std::optional<int> game = postGameOf(post, team, week);
  return game && !hasData(readPostGame(post, *game));
}

}  // namespace

std::vector<int> teamsMissingData(const SeasonFile& season, const DataFile* post, int week) {
  std::vector<int> teams;
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    bool lacks = isPostWeek(week) ? post != nullptr && lacksPostGame(*post, t, week)
                                  : lacksRegularGame(season, t, week);
    if (lacks) teams.push_back(t);
  }
  return teams;
}

}  // namespace tallyhawk
