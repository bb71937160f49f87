// Shapes a season can follow, for the tests of shaped seasons: the teams named and
// coded, every week dated, and the three files of a new shaped season.
#pragma once

#include <cstdint>
#include <filesystem>

#include "season/season_shape.h"

namespace tallyhawk::testing {

// The whole date a week after a whole date yyyymmdd.
std::int32_t weekAfter(std::int32_t yyyymmdd);

// The shape with the teams named "Team 1" ... and coded "T1" ..., teams without a
// division spread over the divisions in turn, this season's weeks and rounds dated
// a week apart from 7 September of its year, last season's too.
SeasonShape filledShape(SeasonShape shape);

// SEASON.DAT, and GAMES.DAT and LASTSEAS.DAT with every record zero.
void writeShapedSeason(const std::filesystem::path& folder, const SeasonShape& shape);

}  // namespace tallyhawk::testing
