// The run state of one Tallyhawk session: the display it draws on, the settings,
// the current week and the other shared values the commands read and change, and
// the choices commands remember while the system runs. Every command receives it
// by reference; there are no globals, so each test builds a fresh one over a
// headless console.
#pragma once

#include <optional>
#include <vector>

#include "season/data_file.h"
#include "season/records.h"
#include "season/season_files.h"
#include "season/season_layout.h"
#include "season/season_shape.h"
#include "season/settings.h"
#include "season/teams.h"
#include "text/dates.h"
#include "ui/display.h"
#include "ui/menu_table.h"

namespace tallyhawk {

// Choices a command remembers for its next use while the system runs.
struct RememberedChoices {
  int scheduleSeason = 1;  // team schedules: 1 this season, 2 last season
  int division = 1;        // turnover standings
  int vigorishMode = 1;    // vigorish: the mode list entry last highlighted
  int gameBoardEntry = 1;  // the game board's last chosen game
};

struct Context : Display {
  explicit Context(Console& c) : Display(c) {}

  Settings settings;

  int currentWeek = 1;
  int weekChosenAfterSeason = 0;  // the week start-up took because the season was over; 0 none
  bool lastYearStats = false;
  int helpTopic = 10;
  bool colourDisplay = true;
  int currentTeam = 0;  // the team last chosen in a team list; 0 for none
  CalendarDate today;   // the date at start-up, four-digit year
  // The season the commands follow: its shape (teams, weeks, rounds, dates), where
  // its records lie, and its team names as the columns show them.
  SeasonShape shape = classicShape();
  SeasonLayout layout = classicLayout();
  TeamNames teamNames = teamNamesOf(shape);
  std::vector<HelpIndexEntry> helpIndex;
  std::optional<DataFile> config;  // CONFIG.DAT, held open from start-up to exit

  MenuTable menu;
  RememberedChoices remembered;
  int reportsSinceFormFeed = 0;  // printed reports since the last form feed
};

// Makes the season of this shape and format the one the commands follow.
void followSeason(Context& ctx, SeasonShape shape, SeasonFormat format);

}  // namespace tallyhawk
