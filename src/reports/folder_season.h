// The season of the current folder read whole for the reports that go through it at
// once: its shape and every game, through the folder's layout (the classic files or
// the shaped ones), and its bets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/whole_season.h"
#include "season/records.h"
#include "season/season_shape.h"

namespace tallyhawk {

struct FolderSeason {
  SeasonShape shape;
  WholeSeason games;
  std::optional<std::string> problem;  // "File < NAME > ..." when the season cannot be read
};

FolderSeason readFolderSeason();

// Every numbered bet of the folder's bets file, in record order.
std::vector<BetRecord> readFolderBets();

}  // namespace tallyhawk
