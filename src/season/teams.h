// The 28 teams: their 13-character names (trailing blanks kept, as in TEAMS.DAT)
// and their divisions 1-6.
#pragma once

#include <array>
#include <string>

#include "season/records.h"

namespace tallyhawk {

using TeamNames = std::array<std::string, TEAM_COUNT>;  // team 1 first, 13 characters each
using Divisions = std::array<int, TEAM_COUNT>;

inline constexpr bool isTeam(int team) {
  return team >= 1 && team <= TEAM_COUNT;
}

// The 13-character name of a team; blanks for a number outside 1-28.
const std::string& teamName(const TeamNames& names, int team);

}  // namespace tallyhawk
