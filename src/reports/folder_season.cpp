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

// The bets file the folder's format names: BETS94P.DAT or a shaped season's BETS.DAT.
std::vector<BetRecord> readFolderBets() {
  FolderShape folder = readSeasonShape(".");
  return readBets(openBetsForReading(layoutFor(folder.shape, folder.format)));
}

}  // namespace tallyhawk
