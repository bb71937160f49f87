/*
 * Loads a season's games into memory once and answers lookups on them without going back to the
 * files. GameFiles opens what readSeasonGames reads; teamGameSlot then searches one team's slots,
 * and finalCopy uses it for both sides of a game. Teams are numbered from 1 but the vectors from
 * 0, hence the `- 1` when slots are indexed.
 */
#include "exchange/season_games.h"

#include "model/settlement.h"
#include "season/games.h"
#include "season/season_records.h"

namespace tallyhawk {

SeasonGames readSeasonGames(const SeasonLayout& layout, const DataFile& thisSeason,
                            const DataFile& post) {
  SeasonGames games;
  for (int t = 1; t <= layout.teams; ++t)
    games.slots.push_back(readTeamGames(layout, Season::This, thisSeason, t));
  for (int g = 1; g <= layout.postGames.count; ++g)
    games.post.push_back(readPostGame(layout, post, g));
  return games;
}

std::string pathIn(const std::filesystem::path& folder, const char* name) {
  return (folder / name).lexically_normal().string();
}

std::optional<DataFile> openIfThere(const std::filesystem::path& folder, const char* name,
                                    FileAccess access) {
  std::error_code ignored;
  // The error_code overload reports a failed check without throwing, and a missing file never
  // reaches DataFile.
  if (!std::filesystem::exists(folder / name, ignored)) return std::nullopt;
  return DataFile(pathIn(folder, name), access);
}

GameFiles::GameFiles(const std::filesystem::path& folder, const SeasonLayout& layout,
                     FileAccess access)
    : season(pathIn(folder, seasonFileName(layout, Season::This)), access) {
  // A second file is opened only when the names differ; otherwise postFile() falls back to
  // `season`. string_view compares the characters, not the pointers.
  if (std::string_view(layout.postGames.file) != seasonFileName(layout, Season::This))
    post.emplace(pathIn(folder, layout.postGames.file), access);
}

bool isLeagueTeam(const SeasonShape& shape, int team) {
  return team >= 1 && team <= static_cast<int>(shape.teams.size());
}

bool namesTeamInLeague(const SeasonShape& shape, const GameRecord& game, int team) {
  bool names = game.awayTeam == team || game.homeTeam == team;
  // The opponent is asked for only once the game is known to name the team. A record with the same
  // team on both sides does not count.
  return names && isLeagueTeam(shape, team) && isLeagueTeam(shape, opponentOf(game, team)) &&
         opponentOf(game, team) != team;
}

std::optional<int> teamGameSlot(const SeasonShape& shape, const SeasonGames& games, int team,
                                int week) {
  // `games` may hold fewer teams than the shape, so both sizes are checked before indexing.
  if (!isLeagueTeam(shape, team) || static_cast<std::size_t>(team) > games.slots.size())
    return std::nullopt;
  const std::vector<GameRecord>& slots = games.slots[static_cast<std::size_t>(team - 1)];
  bool regular = week >= 1 && week <= shape.thisSeason.regularWeeks;
  for (std::size_t s = 0; s < slots.size() && regular; ++s) {
    if (slots[s].week == week && namesTeamInLeague(shape, slots[s], team))
      return static_cast<int>(s);
  }
  return std::nullopt;
}

std::optional<GameRecord> finalCopy(const SeasonShape& shape, const SeasonGames& games,
                                    const GameRecord& game) {
  auto copy = [&](int team) -> std::optional<GameRecord> {
    std::optional<int> slot = teamGameSlot(shape, games, team, game.week);
    if (!slot) return std::nullopt;
    return games.slots[static_cast<std::size_t>(team - 1)][static_cast<std::size_t>(*slot)];
  };
  std::optional<GameRecord> home = copy(game.homeTeam);
  std::optional<GameRecord> away = copy(game.awayTeam);
  // With one copy found, that one is returned as it is; the result is empty only when both are
  // missing.
  if (!home || !away) return home ? home : away;
  return settlingCopy(*home, *away);
}

}  // namespace tallyhawk
