/*
 * Finds a team's game of a week, reads a game from either team's side, and lists a week's games.
 * Regular weeks are gathered from the teams' blocks, where one game can stand under both its
 * teams, so repeats are dropped and the rest sorted. Post-season games are read by number and keep
 * that order.
 */
#include "season/games.h"

#include <algorithm>

#include "season/season_records.h"

namespace tallyhawk {
namespace {

constexpr float TENTHS_PER_POINT = 10.0f;  // homeLine is kept in tenths

}  // namespace

// Slots count from 0, as slotOffset expects, and the first match wins if a week occurs twice.
std::optional<int> findSlot(const std::vector<GameRecord>& games, int week) {
  for (std::size_t s = 0; s < games.size(); ++s) {
    if (games[s].week == week) return static_cast<int>(s);
  }
  return std::nullopt;
}

std::optional<int> findSlot(const SeasonFile& season, int team, int week) {
  return findSlot(readTeamGames(season, team), week);
}

GameRecord scheduledGame(int week, int awayTeam, int homeTeam) {
  GameRecord game;
  game.week = static_cast<std::int16_t>(week);
  game.awayTeam = static_cast<std::int16_t>(awayTeam);
  game.homeTeam = static_cast<std::int16_t>(homeTeam);
  game.homeLine = NO_LINE;
  return game;
}

float lineFor(const GameRecord& game, int team) {
  float line = static_cast<float>(game.homeLine);
  // The line is stored from the home side: -35 gives the home team -3.5 and the visitor 3.5.
  // NO_LINE changes sign in the same way, which is why isNoLine tests both values.
  return team == game.homeTeam ? line / TENTHS_PER_POINT : line / -TENTHS_PER_POINT;
}

TeamView ownView(const GameRecord& g, int team) {
  // The figures fill TeamView by position, the team's own four first, so their order must follow
  // its fields. A team that is not the home team is taken as the visitor.
  if (team == g.homeTeam) {
    return {g.homePoints, g.homeRushYards, g.homePassYards, g.homeTurnovers,
            g.awayPoints, g.awayRushYards, g.awayPassYards, g.awayTurnovers};
  }
  return {g.awayPoints, g.awayRushYards, g.awayPassYards, g.awayTurnovers,
          g.homePoints, g.homeRushYards, g.homePassYards, g.homeTurnovers};
}

// Every team's slots are read in one go.
std::vector<WeekGame> weekGames(const SeasonFile& season, int week) {
  std::vector<WeekGame> games;
  std::vector<GameRecord> all = readSeasonGames(season.layout, season.season, season.file);
  auto slots = static_cast<std::size_t>(slotsPerTeam(season.layout, season.season));
  // A partial block at the end is left out. The test for slots above 0 also ends the loop when
  // there are none, since first would otherwise never advance.
  for (std::size_t first = 0; first + slots <= all.size() && slots > 0; first += slots) {
    auto own = all.begin() + static_cast<std::ptrdiff_t>(first);
    auto found = std::find_if(own, own + static_cast<std::ptrdiff_t>(slots),
                              [week](const GameRecord& g) { return g.week == week; });
    if (found == own + static_cast<std::ptrdiff_t>(slots)) continue;
    const GameRecord& game = *found;
    // The same visitor and home team mean the same game, so the copy from the block read first is
    // kept.
    bool listed = std::any_of(games.begin(), games.end(), [&](const WeekGame& g) {
      return g.game.awayTeam == game.awayTeam && g.game.homeTeam == game.homeTeam;
    });
    if (!listed) games.push_back({game, 0});
  }
  std::stable_sort(games.begin(), games.end(), [](const WeekGame& a, const WeekGame& b) {
    return a.game.awayTeam < b.game.awayTeam;
  });
  return games;
}

std::vector<WeekGame> postWeekGames(const SeasonShape& shape, const SeasonLayout& layout,
                                    const DataFile& file, int week) {
  std::vector<WeekGame> games;
  // A week that belongs to no post-season round gives an empty list.
  const PostSeasonRound* round = roundOf(shape, week);
  if (!round) return games;
  int first = firstPostGame(shape, week);
  int count = static_cast<int>(round->gameTitles.size());
  // The game's number is kept beside its record as postGame, which is 0 for a regular week's game.
  for (int g = first; g < first + count; ++g) games.push_back({readPostGame(layout, file, g), g});
  return games;
}

}  // namespace tallyhawk
