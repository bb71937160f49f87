// A team's games: where its game of a week is found, who is home, the line from
// either side, the figures from one side, and the week's games each listed once.
#pragma once

#include <optional>
#include <vector>

#include "season/season_files.h"

namespace tallyhawk {

inline constexpr float NO_LINE_POINTS = 100.0f;  // NO_LINE in points, from either side

std::optional<int> findSlot(const TeamBlock& block, int week);
std::optional<int> findSlot(const SeasonFile& season, int team, int week);
constexpr int opponentOf(const GameRecord& game, int team) {
  return game.awayTeam + game.homeTeam - team;
}
float lineFor(const GameRecord& game, int team);  // the team's own spread, in points
constexpr bool isNoLine(float line) {
  return line == NO_LINE_POINTS || line == -NO_LINE_POINTS;
}

// A game's figures from one team's side.
struct TeamView {
  int points = 0, rushYards = 0, passYards = 0, turnovers = 0;
  int opponentPoints = 0, opponentRushYards = 0, opponentPassYards = 0, opponentTurnovers = 0;
};
TeamView ownView(const GameRecord& game, int team);

// A game of the schedule as a new season holds it: its week and teams, no figures, no line.
GameRecord scheduledGame(int week, int awayTeam, int homeTeam);

// The played test of data entry, the missing-data list and the turnover standings.
constexpr bool hasData(const GameRecord& game) {
  return game.homePoints + game.awayPoints + game.awayRushYards != 0;
}

struct WeekGame {
  GameRecord game;
  int postGame = 0;  // 1-11 in the post-season, 0 in a regular week
};
// The week's games, each once, ordered by the visiting team's number; in the
// post-season the week's post-season games in their order.
std::vector<WeekGame> weekGames(const SeasonFile& season, int week);
std::vector<WeekGame> postWeekGames(const DataFile& post, int week);
// The same for a season of any shape, from the file its layout keeps them in.
std::vector<WeekGame> postWeekGames(const SeasonShape& shape, const SeasonLayout& layout,
                                    const DataFile& file, int week);

}  // namespace tallyhawk
