// The byte images of the season files, laid out with the system's own record
// code: team names and divisions, this season (home-field advantages, week dates,
// fixtures without statistics or lines), last season (dates and full results) and
// the post-season titles. Bytes the layouts do not use are zeros.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "season/records.h"
#include "season_sources.h"

namespace tallyhawk::sample {

using Bytes = std::vector<std::uint8_t>;

Bytes teamsImage(const League& league);
Bytes thisSeasonImage(const League& league, const std::vector<Fixture>& fixtures,
                      const std::vector<std::int32_t>& weekDates);
Bytes lastSeasonImage(const std::vector<GameRecord>& games,
                      const std::vector<std::int32_t>& weekDates);
Bytes postSeasonImage(const std::vector<std::string>& titles);

}  // namespace tallyhawk::sample
