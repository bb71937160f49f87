// Which teams still lack the data of a week: in a regular week every team whose
// game of that week fails the data-present test (a team on its bye lacks nothing);
// in a post-season week both teams of each of the round's games that has its teams
// and no data yet. Team-number order.
#pragma once

#include <vector>

#include "season/data_file.h"
#include "season/season_files.h"
#include "season/season_shape.h"

namespace tallyhawk {

// `post` may be absent: then no post-season team lacks anything.
// The post-season games are read from `post` by the season file's layout.
std::vector<int> teamsMissingData(const SeasonShape& shape, const SeasonFile& season,
                                  const DataFile* post, int week);

}  // namespace tallyhawk
