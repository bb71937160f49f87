// The season of the current folder as start-up reads it, for the tests that build
// a run state of their own.
#pragma once

#include "session/context.h"

namespace tallyhawk::testing {

// The folder's shape, layout and team names in the run state; a folder that cannot
// be read fails the test.
void followFolderSeason(Context& ctx);

// The team names of the current folder's TEAMS.DAT, for a run state without the
// other season files.
TeamNames classicTeamNames();

// A week's date in the run state as the classic files store it, yymmdd.
void setSixDigitWeekDate(Context& ctx, int week, std::int32_t yymmdd);
std::int32_t sixDigitWeekDate(const Context& ctx, int week);

}  // namespace tallyhawk::testing
