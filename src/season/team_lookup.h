// Finding the team a data file or a user names: by its code ("KC", any letter case),
// by its name (blanks around it and letter case aside) or by its number, in the
// season's list of teams. The list is a plain span, so any record of the season's
// teams can lend it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/csv.h"
#include "text/csv_fields.h"

namespace tallyhawk {

struct TeamKey {
  int number = 0;
  std::string code;  // as public data files write it: "KC", "LAC"
  std::string name;  // in the program's own characters; trailing blanks allowed
};

// The number of the team `text` names; a code is tried first, then a name, then a
// number. Nothing when no team of the list answers to it.
std::optional<int> findTeam(std::span<const TeamKey> teams, std::string_view text);

// The team a CSV field names; nothing, with the fault added, when none does:
// expected a team's code, name or number, found "Springfield"
std::optional<int> teamField(CsvRow row, const CsvColumn& column, std::span<const TeamKey> teams);

}  // namespace tallyhawk
