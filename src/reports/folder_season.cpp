#include "reports/folder_season.h"

#include "season/season_files.h"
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
  season.games = readWholeSeason(".", folder.shape, folder.format);
  return season;
}

std::vector<BetRecord> readFolderBets() {
  return readBets(openBetsForReading());
}

}  // namespace tallyhawk
