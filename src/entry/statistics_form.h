// The eight statistics of one team's game in the entry window, rows 10-17: a
// first pass through every field, then "Data Correct? (Y/N)" with corrections
// until the user says yes. The game is held in the team's view (its own figures
// in the home fields); nothing is written here.
#pragma once

#include "season/records.h"
#include "session/context.h"

namespace tallyhawk {

enum class FormOutcome { Confirmed, Abandoned };

// Esc in the first pass abandons; the fields keep the values typed so far either way.
FormOutcome editStatistics(Context& ctx, GameRecord& view);

}  // namespace tallyhawk
