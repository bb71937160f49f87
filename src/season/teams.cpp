/*
 * Cuts or pads the shape's team names to one fixed width and finds them by team number, counted
 * from 1.
 */
#include "season/teams.h"

#include "season/file_layout.h"

namespace tallyhawk {
namespace {

// Outlives every call, because teamName returns a reference to it.
const std::string BLANK_NAME(TEAM_NAME_SIZE, ' ');

}  // namespace

TeamNames teamNamesOf(const SeasonShape& shape) {
  TeamNames names;
  names.reserve(shape.teams.size());
  for (const LeagueTeam& team : shape.teams) {
    std::string name = team.name.substr(0, TEAM_NAME_SIZE);
    name.resize(TEAM_NAME_SIZE, ' ');
    names.push_back(name);
  }
  return names;
}

const std::string& teamName(const TeamNames& names, int team) {
  if (!isTeam(names, team)) return BLANK_NAME;
  return names[static_cast<std::size_t>(team - 1)];
}

}  // namespace tallyhawk
