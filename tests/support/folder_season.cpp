/*
 * Loads the current folder's season into a test's run state through the program's own readers, and
 * gets and sets week dates in the six-digit form.
 */
#include "support/folder_season.h"

#include <gtest/gtest.h>

#include "season/data_file.h"
#include "season/season_records.h"
#include "season/shape_file.h"
#include "text/dates.h"

namespace tallyhawk::testing {

void followFolderSeason(Context& ctx) {
  FolderShape folder = readSeasonShape(".");
  // A failed EXPECT does not stop the function, so followSeason still runs on whatever shape was
  // returned.
  EXPECT_FALSE(folder.problem) << *folder.problem;
  followSeason(ctx, folder.shape, folder.format);
}

TeamNames classicTeamNames() {
  DataFile teams(TEAMS_FILE, FileAccess::ReadOnly);
  TeamNames names;
  for (int t = 1; t <= TEAM_COUNT; ++t) names.push_back(readTeamName(classicLayout(), teams, t));
  return names;
}

void setSixDigitWeekDate(Context& ctx, int week, std::int32_t yymmdd) {
  // Weeks count from 1 and slots from 0; at() throws for a week without a slot.
  ctx.shape.thisSeason.weekDates.at(static_cast<std::size_t>(week - 1)) = fullDate(yymmdd);
}

std::int32_t sixDigitWeekDate(const Context& ctx, int week) {
  return sixDigitDate(weekDate(ctx.shape, week));
}

}  // namespace tallyhawk::testing
