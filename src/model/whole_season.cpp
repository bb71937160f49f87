/*
 * Reads a folder's two season files and its post-season file into memory team by team, then
 * answers lookups by team number and builds the list of games. The lookups share one bounds check,
 * so a number outside the lists gives an empty span or 0. The game list relies on a regular game
 * standing in two teams' lists: it is taken from the home team's, and the visitors' copy is
 * consulted just to choose the figures.
 */
#include "model/whole_season.h"

#include <algorithm>
#include <cstddef>

#include "model/settlement.h"
#include "season/data_file.h"
#include "season/season_records.h"

namespace tallyhawk {
namespace {

// Team t's entry of a list kept by team; nothing for a number it does not reach.
template <typename T>
const T* entryOf(const std::vector<T>& list, int team) {
  // Both tests are needed: 0 would pass the size test and then index element -1.
  if (team < 1 || static_cast<std::size_t>(team) > list.size()) return nullptr;
  return &list[static_cast<std::size_t>(team - 1)];
}

// The span points into the season's own vectors, so it must not outlive the WholeSeason or a
// change to its lists.
std::span<const GameRecord> listOrNone(const std::vector<GameRecord>* list) {
  if (list == nullptr) return {};
  return *list;
}

// The visitors' copy: the first game of their list in the same week.
const GameRecord* visitorsCopy(const WholeSeason& games, const GameRecord& home) {
  for (const GameRecord& game : gamesOf(games, home.awayTeam)) {
    if (game.week == home.week) return &game;
  }
  return nullptr;
}

// The copy the game's final is read from, as its settlement reads it.
const GameRecord& finalCopy(const GameRecord& home, const GameRecord* visitors) {
  // The home copy goes in as the confirmed one, so when both copies hold a final and differ, the
  // home team's figures win.
  return visitors != nullptr ? settlingCopy(home, *visitors) : home;
}

bool teamsOfShape(const SeasonShape& shape, const GameRecord& game) {
  auto teams = static_cast<int>(shape.teams.size());
  auto inShape = [&](int team) { return team >= 1 && team <= teams; };
  return inShape(game.homeTeam) && inShape(game.awayTeam) && game.homeTeam != game.awayTeam;
}

void addRegularGames(const SeasonShape& shape, const WholeSeason& games,
                     std::vector<ScheduledGame>& out) {
  for (std::size_t t = 0; t < games.teams.size(); ++t) {
    int team = static_cast<int>(t) + 1;
    for (const GameRecord& game : games.teams[t]) {
      bool regular = game.week >= 1 && game.week <= shape.thisSeason.regularWeeks;
      // The visitors' list holds the same game again, so it is skipped there: team 3 at team 7 is
      // taken from list 7, not from list 3.
      if (game.homeTeam != team || !regular || !teamsOfShape(shape, game)) continue;
      out.push_back({game.week, 0, finalCopy(game, visitorsCopy(games, game))});
    }
  }
  // This sorts the whole of out, so it has to run before the post-season games are added, which
  // keep their own order.
  std::stable_sort(out.begin(), out.end(), [](const ScheduledGame& a, const ScheduledGame& b) {
    if (a.week != b.week) return a.week < b.week;
    return a.game.awayTeam < b.game.awayTeam;
  });
}

void addPostGames(const SeasonShape& shape, const WholeSeason& games,
                  std::vector<ScheduledGame>& out) {
  std::size_t g = 0;  // the games of every round, counting from 0
  for (const PostSeasonRound& round : shape.rounds) {
    // g moves on even when a game is left out, so numbers stay places in the file: after a first
    // round of 4, the next game is number 5.
    for (std::size_t i = 0; i < round.gameTitles.size(); ++i, ++g) {
      if (g >= games.postGames.size()) return;
      const GameRecord& game = games.postGames[g];
      if (teamsOfShape(shape, game)) out.push_back({round.week, static_cast<int>(g) + 1, game});
    }
  }
}

}  // namespace

WholeSeason readWholeSeason(const std::filesystem::path& folder, const SeasonShape& shape,
                            SeasonFormat format) {
  SeasonLayout layout = layoutFor(shape, format);
  auto open = [&](const char* name) {
    return DataFile((folder / name).lexically_normal().string(), FileAccess::ReadOnly);
  };
  DataFile thisSeason = open(seasonFileName(layout, Season::This));
  DataFile lastSeason = open(seasonFileName(layout, Season::Last));
  WholeSeason season;
  // push_back puts team t at t - 1, which holds because the numbers run upward from 1 without a
  // gap.
  for (int team = 1; team <= layout.teams; ++team) {
    season.teams.push_back(readTeamGames(layout, Season::This, thisSeason, team));
    season.lastSeason.push_back(readTeamGames(layout, Season::Last, lastSeason, team));
    season.homeFields.push_back(readHomeField(layout, thisSeason, team));
  }
  DataFile post = open(layout.postGames.file);
  for (int game = 1; game <= layout.postGames.count; ++game)
    season.postGames.push_back(readPostGame(layout, post, game));
  return season;
}

std::span<const GameRecord> gamesOf(const WholeSeason& games, int team) {
  return listOrNone(entryOf(games.teams, team));
}

std::span<const GameRecord> lastSeasonGamesOf(const WholeSeason& games, int team) {
  return listOrNone(entryOf(games.lastSeason, team));
}

int homeFieldOf(const WholeSeason& games, int team) {
  const int* points = entryOf(games.homeFields, team);
  return points != nullptr ? *points : 0;
}

std::vector<ScheduledGame> scheduledGames(const SeasonShape& shape, const WholeSeason& games) {
  std::vector<ScheduledGame> out;
  addRegularGames(shape, games, out);
  addPostGames(shape, games, out);
  return out;
}

}  // namespace tallyhawk
