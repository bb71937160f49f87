#include "reports/folder_season.h"

#include "season/season_files.h"
#include "season/season_records.h"
#include "season/shape_file.h"

namespace tallyhawk {

FolderSeason readFolderSeason() {
  FolderSeason season;
  FolderShape folder = readSeasonShape(".");
  if (folder.problem) {
    season.problem = folder.problem;
    return season;
  }
  season.shape = folder.shape;
  SeasonLayout layout = layoutFor(folder.shape, folder.format);
  SeasonFile thisSeason = openSeasonForReading(layout, Season::This);
  SeasonFile lastSeason = openSeasonForReading(layout, Season::Last);
  WholeSeason& games = season.games;
  for (int team = 1; team <= static_cast<int>(folder.shape.teams.size()); ++team) {
    games.teams.push_back(readTeamGames(thisSeason, team));
    games.lastSeason.push_back(readTeamGames(lastSeason, team));
    games.homeFields.push_back(readHomeField(thisSeason, team));
  }
  DataFile post(layout.postGames.file, FileAccess::ReadOnly);
  for (int game = 1; game <= postGameCount(folder.shape); ++game) {
    games.postGames.push_back(readPostGame(layout, post, game));
  }
  return season;
}

std::vector<BetRecord> readFolderBets() {
  return readBets(openBetsForReading());
}

}  // namespace tallyhawk
