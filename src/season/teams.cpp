#include "season/teams.h"

#include "season/file_layout.h"

namespace tallyhawk {
namespace {

const std::string BLANK_NAME(TEAM_NAME_SIZE, ' ');

}  // namespace

const std::string& teamName(const TeamNames& names, int team) {
  if (!isTeam(team)) return BLANK_NAME;
  return names[static_cast<std::size_t>(team - 1)];
}

}  // namespace tallyhawk
