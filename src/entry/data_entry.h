// Weekly game data entry: the Data menu's "Data Entry..." (any team, then any of
// its weeks) and "Missing Data..." (the teams whose game of last week has no data
// yet). Both end in enterGameData, which shows the team's weeks, takes the eight
// statistics of the chosen game from the team's side, writes them into the team's
// copy of the game (or the post-season game record) only after the user confirms,
// and then settles the bets and picks on the game.
#pragma once

#include "session/context.h"

namespace tallyhawk {

void dataEntryCommand(Context& ctx);

// AllEntered: nobody lacks data for the week; the caller makes the item unavailable
// until the week is changed.
enum class MissingData { Listed, AllEntered };
MissingData missingDataCommand(Context& ctx);

// The week list and the entry window for one team; `chooser` is what the team
// chooser covers, put back once the week list has ended.
void enterGameData(Context& ctx, int team, const SavedArea& chooser);

}  // namespace tallyhawk
