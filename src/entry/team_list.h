// The team lists at row 3, column 34: items 14 wide above row 21, the highlight
// starting on `currentTeam` (the first entry when it is 0 or beyond the list).
// The views close their list as soon as it ends; the data-entry chooser leaves its
// list on screen after Enter, saving first what it covers, so the data entry can
// put that back once the week is chosen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/context.h"

namespace tallyhawk {

// The views' team list: the team chosen, which becomes `currentTeam`; nothing on Esc.
std::optional<int> pickTeam(Context& ctx);

// The data-entry chooser over `names`: the entry chosen (from 1), the list still on
// screen and what it covers in `covered`; nothing on Esc, the list closed and
// `currentTeam` 0.
std::optional<int> runTeamChooser(Context& ctx, const std::vector<std::string>& names,
                                  SavedArea& covered);

std::vector<std::string> allTeamNames(const Context& ctx);

}  // namespace tallyhawk
