/*
 * Decides which stored records count as games of a team and finds one by its week. Regular and
 * post-season games share one check of the two team numbers and differ in the test added to it.
 * The searches run these tests slot by slot or record by record and return the position of the
 * first match, not the game.
 */
#include "entry/team_games.h"

#include <utility>

#include "season/season_records.h"

namespace tallyhawk {
namespace {

bool isLeagueTeam(const SeasonShape& shape, int team) {
  return team >= 1 && team <= static_cast<int>(shape.teams.size());
}

bool namesTeamAgainstOneOfTheLeague(const SeasonShape& shape, const GameRecord& game, int team) {
  bool names = game.awayTeam == team || game.homeTeam == team;
  // The sum less the team leaves the other side, whichever side the team is on: teams 3 and 7 seen
  // from 7 give 3. An empty side gives 0, which is out of range.
  return isLeagueTeam(shape, team) && names &&
         isLeagueTeam(shape, game.awayTeam + game.homeTeam - team);
}

}  // namespace

bool isGameOf(const SeasonShape& shape, const GameRecord& game, int team, Season season) {
  return game.week >= 1 && game.week <= weeksOf(shape, season).regularWeeks &&
         namesTeamAgainstOneOfTheLeague(shape, game, team);
}

bool isPostGameOf(const SeasonShape& shape, const GameRecord& game, int team) {
  return game.awayTeam != 0 && namesTeamAgainstOneOfTheLeague(shape, game, team);
}

std::optional<int> gameSlot(const SeasonShape& shape, const std::vector<GameRecord>& games,
                            int team, int week, Season season) {
  for (std::size_t s = 0; s < games.size(); ++s) {
    const GameRecord& game = games[s];
    if (game.week == week && isGameOf(shape, game, team, season)) return static_cast<int>(s);
  }
  return std::nullopt;
}

std::optional<int> postGameOf(const SeasonShape& shape, const SeasonLayout& layout,
                              const DataFile& post, int team, int week) {
  const PostSeasonRound* round = roundOf(shape, week);
  if (round == nullptr) return std::nullopt;
  int first = firstPostGame(shape, week);
  // Games are numbered through all the rounds, so the round's titles tell how many numbers from
  // `first` belong to it.
  for (int g = first; g < first + static_cast<int>(round->gameTitles.size()); ++g) {
    if (isPostGameOf(shape, readPostGame(layout, post, g), team)) return g;
  }
  return std::nullopt;
}

GameRecord teamsView(GameRecord game, int team) {
  if (team == game.homeTeam) return game;
  // The team numbers stay where they are, so a second call takes the same branch and swaps back.
  std::swap(game.awayPoints, game.homePoints);
  std::swap(game.awayRushYards, game.homeRushYards);
  std::swap(game.awayPassYards, game.homePassYards);
  std::swap(game.awayTurnovers, game.homeTurnovers);
  return game;
}

}  // namespace tallyhawk
