// One team's games of this season or of last season in a window: date,
// opponent (in capitals when the game is at its ground), points for and against,
// the line from the team's side and the result against it, with the won-lost-tied
// record, the record against the line and the points totals. A game counts as
// played when its two scores add up to something; a slot that is no game of the
// team is a blank row and counts for nothing.
#pragma once

#include <string>

#include "session/context.h"

namespace tallyhawk {

inline constexpr int LAST_SEASON_SCHEDULES = 2;

// The season list, then teams one after another until Esc.
void teamSchedulesCommand(Context& ctx);
// The window for `currentTeam` of season 1 (this) or 2 (last), until a key or a click.
void showSchedule(Context& ctx, int season);

// Wins-losses-ties and the share won of the decided games: " 2- 1- 0  (66.7%)".
std::string recordText(int won, int lost, int tied);

}  // namespace tallyhawk
