// The Settings menu's own commands and Data > "Import Data...": the week the system
// works on, the previous games the ratings use, the two switches and the window of
// current settings. They change the run state and the settings in memory only; the
// settings reach CONFIG.DAT at the exit. The import writes the season's files.
#pragma once

#include "session/context.h"

namespace tallyhawk {

void dateOfGamesCommand(Context& ctx);
// What a new week means for the menu, applied by the main loop after the date
// command: another week makes "Missing Data..." available again, and a week below 4
// turns the last-year switch on (a later week leaves it as it is).
void applyWeekChange(Context& ctx, int weekBefore);

void previousGamesCommand(Context& ctx);
void toggleLastYearStats(Context& ctx);  // does nothing in weeks 1-3
void toggleDeleteImport(Context& ctx);
void currentSettingsCommand(Context& ctx);
// IMPORT.CSV of the season folder imported; without it, the help page on importing.
void importDataCommand(Context& ctx);

}  // namespace tallyhawk
