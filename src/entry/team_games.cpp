#include "entry/team_games.h"

#include <utility>

#include "season/teams.h"
#include "season/weeks.h"

namespace tallyhawk {
namespace {

bool namesTeamAgainstOneOfTheLeague(const GameRecord& game, int team) {
  bool names = game.awayTeam == team || game.homeTeam == team;
  return isTeam(team) && names && isTeam(game.awayTeam + game.homeTeam - team);
}

int lastWeek(Season season) {
  return season == Season::This ? REGULAR_WEEKS : LAST_SEASON_WEEKS;
}

}  // namespace

bool isGameOf(const GameRecord& game, int team, Season season) {
  return game.week >= 1 && game.week <= lastWeek(season) &&
         namesTeamAgainstOneOfTheLeague(game, team);
}

bool isPostGameOf(const GameRecord& game, int team) {
  return game.awayTeam != 0 && namesTeamAgainstOneOfTheLeague(game, team);
}

std::optional<int> gameSlot(const TeamBlock& block, int team, int week, Season season) {
  for (int s = 0; s < SLOTS_PER_TEAM; ++s) {
    const GameRecord& game = block[static_cast<std::size_t>(s)];
    if (game.week == week && isGameOf(game, team, season)) return s;
  }
  return std::nullopt;
}

std::optional<int> postGameOf(const DataFile& post, int team, int week) {
  const PostRound* round = postRound(week);
  if (round == nullptr) return std::nullopt;
  for (int g = round->firstGame; g < round->firstGame + round->gameCount; ++g) {
    if (isPostGameOf(readPostGame(post, g), team)) return g;
  }
  return std::nullopt;
}

GameRecord teamsView(GameRecord game, int team) {
  if (team == game.homeTeam) return game;
  std::swap(game.awayPoints, game.homePoints);
  std::swap(game.awayRushYards, game.homeRushYards);
  std::swap(game.awayPassYards, game.homePassYards);
  std::swap(game.awayTurnovers, game.homeTurnovers);
  return game;
}

}  // namespace tallyhawk
