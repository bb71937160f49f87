// The season's teams as the screens show them: each name in 13 characters
// (trailing blanks kept, as the columns use it), team 1 first, as many as the
// shape has teams.
#pragma once

#include <string>
#include <vector>

#include "season/season_shape.h"

namespace tallyhawk {

using TeamNames = std::vector<std::string>;  // team 1 first, 13 characters each

// The shape's team names, each padded with blanks to 13 characters.
TeamNames teamNamesOf(const SeasonShape& shape);

// Whether the number is one of the league's teams, 1 to the number of names.
inline bool isTeam(const TeamNames& names, int team) {
  return team >= 1 && team <= static_cast<int>(names.size());
}

// The 13-character name of a team; blanks for a number outside the league.
const std::string& teamName(const TeamNames& names, int team);

}  // namespace tallyhawk
