// The ratings of one game. Each team's most recent games are gathered from the
// season files into 16-bit totals (this season's weeks before the current one,
// most recent first, topped up with last season's final games when that switch is
// on); the totals then give each team's points by the points-per-yard method
// ("Pts/Yd") and the sum-average method ("Sum/Avg"), the predicted total, the net
// turnovers and the home-field advantage used.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "season/records.h"
#include "season/season_files.h"

namespace tallyhawk {

// One team's sums over its gathered games; every sum wraps as a 16-bit integer.
struct TeamTotals {
  std::int16_t games = 0;
  std::int16_t pointsFor = 0;
  std::int16_t rushFor = 0;
  std::int16_t passFor = 0;
  std::int16_t giveaways = 0;
  std::int16_t pointsAgainst = 0;
  std::int16_t rushAgainst = 0;
  std::int16_t passAgainst = 0;
  std::int16_t takeaways = 0;
  friend bool operator==(const TeamTotals&, const TeamTotals&) = default;
};

struct MatchupRating {
  std::int16_t homePtsYd = 0;  // with the home-field advantage and the turnover edge
  std::int16_t awayPtsYd = 0;
  std::int16_t homeSumAvg = 0;  // with the home-field advantage and the turnover edge
  std::int16_t awaySumAvg = 0;
  std::int16_t predictedTotal = 0;
  std::int16_t homeGames = 0;
  std::int16_t awayGames = 0;
  std::int16_t homeNetTurnovers = 0;  // takeaways - giveaways over the gathered games
  std::int16_t awayNetTurnovers = 0;
  std::int16_t homeField = 0;
  friend bool operator==(const MatchupRating&, const MatchupRating&) = default;
};

// What a game is rated from: both teams' totals and the home-field advantage.
struct MatchupTotals {
  TeamTotals home;
  TeamTotals away;
  int homeField = 0;
};

// What a rating depends on besides the files.
struct RatingOptions {
  int week = 1;                // the games before this week count
  int gamesUsed = 11;          // previousGamesUsed, 4-11
  bool lastYearStats = false;  // top up from last season's final games
  // The final round's week (neutralWeek of the shape): it is played on neutral
  // ground, so no home-field advantage counts from this week on.
  int neutralWeek = 0;
};

// Adds the team's games of weeks before `week` to its totals, from the last of its
// `games` down, until it has `gamesUsed`.
void addGamesBefore(TeamTotals& totals, std::span<const GameRecord> games, int team, int week,
                    int gamesUsed);
// Tops the totals up with last season's final `games`, the last one first, until the
// team has `gamesUsed`, however many games it played last season.
void addLastSeasonGames(TeamTotals& totals, std::span<const GameRecord> games, int team,
                        int gamesUsed);

// Gathers both teams' games from the schedule and reads the home team's advantage
// (none in the final). Last season is opened into `lastSeason`, by the schedule's
// layout, only when the switch is on and a team is short of games, and is kept there
// for the caller's next game.
MatchupTotals gatherMatchup(const SeasonFile& schedule, std::optional<SeasonFile>& lastSeason,
                            const RatingOptions& options, int homeTeam, int awayTeam);

// The figures of a game from the two teams' totals: no files, no state.
MatchupRating rateTotals(const TeamTotals& home, const TeamTotals& away, int gamesUsed,
                         int homeField);

// gatherMatchup, then rateTotals.
MatchupRating rateMatchup(const SeasonFile& schedule, std::optional<SeasonFile>& lastSeason,
                          const RatingOptions& options, int homeTeam, int awayTeam);

}  // namespace tallyhawk
