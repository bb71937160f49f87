// The run state of one Tallyhawk session: the console and the screen it shows, the
// settings, the colours, the current week and the other shared values the commands
// read and change. Every command receives it by reference; there are no globals,
// so each test builds a fresh one over a headless console.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "season/data_file.h"
#include "season/records.h"
#include "season/season_files.h"
#include "season/settings.h"
#include "ui/colour_scheme.h"
#include "ui/console/console.h"
#include "ui/menu_table.h"
#include "ui/console/screen.h"

namespace tallyhawk {

struct Context;
using GlobalKeyHandler = void (*)(Context&, Key&);

// A screen area saved by an open window or message box, put back by its close.
struct SavedArea {
  Rect rect;
  std::vector<Cell> cells;
};

struct ClockState {
  bool running = false;
  int row = 0;
  int column = 0;
  std::uint8_t attr = 0;
  int shownSecond = -1;  // the time of day last written
};

// What the screen services keep between calls.
struct ScreenState {
  std::vector<SavedArea> windows;
  std::vector<SavedArea> messageBoxes;
  ClockState clock;
  int mouseHides = 0;
};

// Choices a command remembers for its next use while the system runs.
struct RememberedChoices {
  int scheduleSeason = 1;  // team schedules: 1 this season, 2 last season
  int division = 1;        // turnover standings
  int vigorishMode = 1;    // vigorish: the mode list entry last highlighted
  int gameBoardEntry = 1;  // the game board's last chosen game
};

struct Context {
  explicit Context(Console& c) : console(c) {}

  Console& console;
  Screen screen;
  ScreenState ui;
  GlobalKeyHandler globalKeys = nullptr;  // F1 and F10, wherever a key is awaited

  Settings settings;
  ColourSlots colours;

  int currentWeek = 1;
  bool lastYearStats = false;
  int helpTopic = 10;
  bool colourDisplay = true;
  bool mousePresent = false;
  int currentTeam = 0;  // the team last chosen in a team list; 0 for none
  CalendarDate today;   // the date at start-up, four-digit year
  TeamNames teamNames;
  WeekDateTable weekDates{};  // entry 0 today as yymmdd, 1-21 this season's week dates
  std::vector<HelpIndexEntry> helpIndex;
  std::optional<DataFile> config;  // CONFIG.DAT, held open from start-up to exit

  MenuTable menu;
  RememberedChoices remembered;
  int reportsSinceFormFeed = 0;
};

}  // namespace tallyhawk
