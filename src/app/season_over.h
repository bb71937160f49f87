// Once today is past every week of the season, the first week dated on or after
// today is no guide: start-up then takes the last week that still has a game without
// its result, or week 1 when every game has one, and says so in Current Settings.
// Inside the season the dates alone choose the week, as before.
#pragma once

#include <string>

#include "session/context.h"

namespace tallyhawk {

// Today (ctx.today) is after the date of every dated week.
bool seasonIsOver(const Context& ctx);

// After the season: sets the current week as above and remembers it as the week
// chosen for that reason. Inside the season it changes nothing.
void chooseWeekAfterSeason(Context& ctx);

// "Season over: week N chosen" while the week start-up chose after the season is the
// current week; empty otherwise.
std::string seasonOverNote(const Context& ctx);

}  // namespace tallyhawk
