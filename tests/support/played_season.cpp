/*
 * Builds a whole season in memory by arithmetic alone, and writes it out as a shaped folder.
 * playedSeason lays out the shape, has the round robin name each week's pairs, and asks playedGame
 * for their figures. A regular game is stored twice, once in each team's list, and both copies
 * must stay equal; setGame keeps them so. writeShapedSeason then puts the same records into the
 * season files, slot by slot.
 */
#include "support/played_season.h"

#include <string>

#include "season/data_file.h"
#include "season/season_records.h"
#include "support/shape_fixture.h"

namespace tallyhawk::testing {
namespace {

constexpr int HOME_FIELD = 3;

std::int16_t i16(int v) {
  return static_cast<std::int16_t>(v);
}

// Round r (from 0) of the circle method: team 1 stays, the others turn.
std::vector<std::pair<int, int>> roundOf(int teams, int r) {
  std::vector<int> order{1};
  // The teams from 2 up shift by one place a round, and the first is then paired with the last,
  // the second with the last but one. With 4 teams, round 0 has the order 1 2 3 4 and pairs 1-4
  // and 2-3; round 1 has 1 3 4 2 and pairs 1-2 and 3-4.
  for (int i = 0; i < teams - 1; ++i) order.push_back(2 + (i + r) % (teams - 1));
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0; i < teams / 2; ++i) {
    int a = order[static_cast<std::size_t>(i)];
    int b = order[static_cast<std::size_t>(teams - 1 - i)];
    // Home and away alternate by round and by place in the round; otherwise team 1, fixed in the
    // first place, would be the visitor every week.
    pairs.push_back((r + i) % 2 == 0 ? std::pair{a, b} : std::pair{b, a});  // visitors, home
  }
  return pairs;
}

std::vector<std::vector<GameRecord>> schedule(int teams, int weeks) {
  std::vector<std::vector<GameRecord>> lists(static_cast<std::size_t>(teams));
  for (int w = 1; w <= weeks; ++w) {
    // After teams - 1 rounds everyone has met and the cycle starts again: with 4 teams, week 4
    // repeats the pairs of week 1. At least 2 teams are needed, or the remainder would be by zero.
    for (auto [away, home] : roundOf(teams, (w - 1) % (teams - 1))) {
      GameRecord game = playedGame(w, away, home);
      lists[static_cast<std::size_t>(away - 1)].push_back(game);
      lists[static_cast<std::size_t>(home - 1)].push_back(game);
    }
  }
  return lists;
}

}  // namespace

GameRecord playedGame(int week, int awayTeam, int homeTeam) {
  // The salt, 1 for visitors and 2 for home, sets the two sides' figures apart. In week 1 with
  // team 1 at team 4, the visitors' luck is 15 % 11 = 4 and their points 10 + 2 + 4 = 16; the home
  // side has luck 0 and 18 points.
  auto side = [&](int team, int salt) {
    int luck = (week * 7 + team * 5 + salt * 3) % 11;
    return std::array<int, 4>{10 + 2 * team + luck, 70 + 9 * team + (week * 13 + team) % 50,
                              140 + 6 * team + (week * 17 + salt) % 80, (week + team + salt) % 4};
  };
  std::array<int, 4> away = side(awayTeam, 1);
  std::array<int, 4> home = side(homeTeam, 2);
  GameRecord g;
  g.week = i16(week);
  g.awayTeam = i16(awayTeam);
  g.homeTeam = i16(homeTeam);
  g.awayPoints = i16(away[0]), g.awayRushYards = i16(away[1]), g.awayPassYards = i16(away[2]);
  g.awayTurnovers = i16(away[3]);
  g.homePoints = i16(home[0]), g.homeRushYards = i16(home[1]), g.homePassYards = i16(home[2]);
  g.homeTurnovers = i16(home[3]);
  // Spreads are held in tenths and move in half points: the remainder 0 to 14, less 7 and times 5,
  // runs from -35 to 35. Week 1 with team 1 at team 4 gives 5 * (5 - 7) = -10, a spread of -1.
  g.homeLine = i16(5 * ((week * 7 + homeTeam * 3 + awayTeam) % 15 - 7));  // -3.5 to +3.5
  return g;
}

PlayedSeason playedSeason(int teams, int weeks, const std::vector<int>& roundGames) {
  PlayedSeason s;
  for (int t = 1; t <= teams; ++t) {
    s.shape.teams.push_back({t, "T" + std::to_string(t), "Team " + std::to_string(t), 1});
  }
  s.shape.divisions = {{"League", "League"}};
  // One date for each regular week and one for each round. They stay zero in memory until the
  // season is written.
  auto dateSlots = static_cast<std::size_t>(weeks) + roundGames.size();
  s.shape.thisSeason = {1994, weeks, weeks, std::vector<std::int32_t>(dateSlots)};
  s.shape.lastSeason = {1993, weeks, weeks,
                        std::vector<std::int32_t>(static_cast<std::size_t>(weeks))};
  s.games.teams = schedule(teams, weeks);
  s.games.lastSeason = schedule(teams, weeks);
  for (auto& list : s.games.lastSeason) {
    // Last season keeps its scores but has no spreads.
    for (GameRecord& g : list) g.homeLine = NO_LINE;
  }
  s.games.homeFields.assign(static_cast<std::size_t>(teams), HOME_FIELD);
  // Round weeks follow on from the regular ones: after 17 weeks the first round is week 18.
  int week = weeks;
  for (int games : roundGames) {
    PostSeasonRound round{"Round", "Round", ++week, {}};
    for (int g = 0; g < games; ++g) {
      round.gameTitles.push_back("Game " + std::to_string(g + 1));
      // Each round begins again with team 2 at team 1, then 4 at 3, so a round of n games needs 2n
      // teams. All rounds share one list, in playing order.
      s.games.postGames.push_back(playedGame(week, 2 * g + 2, 2 * g + 1));
    }
    s.shape.rounds.push_back(round);
  }
  return s;
}

void writeShapedSeason(const std::filesystem::path& folder, const PlayedSeason& season) {
  SeasonShape shape = filledShape(season.shape);
  // Calls the overload that takes only a shape, which must come before the games are written into
  // the folder's files.
  testing::writeShapedSeason(folder, shape);
  SeasonLayout layout = shapedLayout(countsOf(shape));
  for (Season which : {Season::This, Season::Last}) {
    const auto& lists = which == Season::This ? season.games.teams : season.games.lastSeason;
    DataFile file((folder / seasonFileName(layout, which)).string(), FileAccess::ReadWrite);
    for (std::size_t t = 0; t < lists.size(); ++t) {
      for (std::size_t slot = 0; slot < lists[t].size(); ++slot) {
        // Teams and post-season games are numbered from 1 in the files, but slots within a team's
        // list from 0.
        writeGame(layout, which, file, static_cast<int>(t) + 1, static_cast<int>(slot),
                  lists[t][slot]);
      }
    }
    // Post-season games and home-field advantages are written to this season's file only.
    if (which != Season::This) continue;
    for (std::size_t g = 0; g < season.games.postGames.size(); ++g)
      writePostGame(layout, file, static_cast<int>(g) + 1, season.games.postGames[g]);
    for (std::size_t t = 0; t < season.games.homeFields.size(); ++t)
      writeHomeField(layout, file, static_cast<int>(t) + 1, season.games.homeFields[t]);
  }
}

GameRecord* gameOf(PlayedSeason& season, int team, int week) {
  if (team < 1 || static_cast<std::size_t>(team) > season.games.teams.size()) return nullptr;
  // The pointer leads into the season's own list, so writing through it changes the season, and it
  // is lost if that list grows.
  for (GameRecord& g : season.games.teams[static_cast<std::size_t>(team - 1)]) {
    if (g.week == week) return &g;
  }
  return nullptr;
}

void setGame(PlayedSeason& season, const GameRecord& game) {
  // The copies are found by team and week, not by opponent. The new game must therefore keep the
  // scheduled pair, or the former opponent's list would still hold the old game.
  for (int team : {static_cast<int>(game.awayTeam), static_cast<int>(game.homeTeam)}) {
    if (GameRecord* copy = gameOf(season, team, game.week)) *copy = game;
  }
}

}  // namespace tallyhawk::testing
