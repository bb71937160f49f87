/*
 * Works out where each record of a season lies, as a file name, an offset and a size, without
 * touching a file. A SeasonLayout is filled either from fixed offsets or by laying runs end to end
 * from a shape's counts, and layoutFor picks which. The place functions turn team, week and game
 * numbers that count from 1 into an index from 0, and placeIn refuses an index outside its run. A
 * run with count 0 has no places, so a kind of record a format lacks needs no special case.
 */
#include "season/season_layout.h"

#include <algorithm>
#include <string_view>

namespace tallyhawk {
namespace {

// The size serves as the stride too, so these records lie packed with no gap between them.
RecordRun recordsOf(const char* file, long start, int size, int count) {
  return {file, start, size, size, count};
}

// Lays runs of records one after the other from the start of a file.
struct FileCursor {
  const char* file;
  long at = 0;
  // Each call starts where the last one ended: after next(64, 1) the following run starts at 64,
  // and next(32, 6) then moves the cursor to 256. A negative count is taken as 0, so the cursor
  // never moves back.
  RecordRun next(int size, int count) {
    RecordRun run = recordsOf(file, at, size, std::max(0, count));
    at += static_cast<long>(size) * run.count;
    return run;
  }
};

// A field at `at` bytes into each record of a run.
RecordRun fieldOf(const RecordRun& records, int at, int size) {
  // The stride stays that of the whole records. For a field 8 bytes into 24-byte records, the
  // second one lies at the run's start + 8 + 24.
  return {records.file, records.start + at, records.stride, size, records.count};
}

const RecordRun& slotsOf(const SeasonLayout& layout, Season season) {
  return season == Season::This ? layout.thisSlots : layout.lastSlots;
}

}  // namespace

// The values are matched to ShapeCounts by position, so their order must follow its members; two
// swapped counts would still compile.
ShapeCounts countsOf(const SeasonShape& shape) {
  return {static_cast<int>(shape.teams.size()),
          static_cast<int>(shape.divisions.size()),
          weekCount(shape),
          shape.lastSeason.regularWeeks,
          static_cast<int>(shape.rounds.size()),
          postGameCount(shape),
          shape.thisSeason.gamesPerTeam,
          shape.lastSeason.gamesPerTeam};
}

SeasonLayout classicLayout() {
  constexpr int SLOTS = TEAM_COUNT * SLOTS_PER_TEAM;
  SeasonLayout l;
  l.format = SeasonFormat::Classic;
  l.teams = TEAM_COUNT;
  l.thisSlotsPerTeam = SLOTS_PER_TEAM;
  l.lastSlotsPerTeam = SLOTS_PER_TEAM;
  l.betsFile = BETS_FILE;
  l.picksFile = PICKS_FILE;
  l.homeField = recordsOf(SCHEDULE_FILE, 0, INT16_RECORD_SIZE, TEAM_COUNT);
  l.thisDates = recordsOf(SCHEDULE_FILE, recordOffset(THIS_SEASON_FIRST_DATE, DATE_TEXT_SIZE),
                          DATE_TEXT_SIZE, WEEK_COUNT);
  l.thisSlots = recordsOf(SCHEDULE_FILE, recordOffset(THIS_SEASON_FIRST_SLOT, GAME_RECORD_SIZE),
                          GAME_RECORD_SIZE, SLOTS);
  l.lastDates = recordsOf(LAST_SEASON_FILE, recordOffset(LAST_SEASON_FIRST_DATE, DATE_TEXT_SIZE),
                          DATE_TEXT_SIZE, LAST_SEASON_WEEKS);
  l.lastSlots = recordsOf(LAST_SEASON_FILE, recordOffset(LAST_SEASON_FIRST_SLOT, GAME_RECORD_SIZE),
                          GAME_RECORD_SIZE, SLOTS);
  l.postTitles = recordsOf(POST_SEASON_FILE, 0, POST_TITLE_SIZE, POST_GAME_COUNT);
  // Titles and games share this file, but the games' offset is counted in game records, not in
  // title records.
  l.postGames = recordsOf(POST_SEASON_FILE, recordOffset(POST_GAME_COUNT + 1, GAME_RECORD_SIZE),
                          GAME_RECORD_SIZE, POST_GAME_COUNT);
  l.divisions = recordsOf(TEAMS_FILE, 0, INT16_RECORD_SIZE, TEAM_COUNT);
  l.teamNames = recordsOf(TEAMS_FILE, recordOffset(FIRST_TEAM_NAME, TEAM_NAME_SIZE), TEAM_NAME_SIZE,
                          TEAM_COUNT);
  return l;
}

// The order of the next calls is the order of the records in the file. Moving or adding one shifts
// every run after it in that file.
SeasonLayout shapedLayout(const ShapeCounts& c) {
  SeasonLayout l;
  l.format = SeasonFormat::Shaped;
  // These are clamped before they are multiplied below: -2 teams of -3 slots would otherwise pass
  // as 6 records.
  l.teams = std::max(0, c.teams);
  l.thisSlotsPerTeam = std::max(0, c.thisSlots);
  l.lastSlotsPerTeam = std::max(0, c.lastSlots);
  l.betsFile = SHAPED_BETS_FILE;
  l.picksFile = SHAPED_PICKS_FILE;

  FileCursor shape{SHAPE_FILE};
  l.shapeHeader = shape.next(SHAPE_HEADER_SIZE, 1);
  l.divisionRecords = shape.next(DIVISION_RECORD_SIZE, c.divisions);
  l.teamRecords = shape.next(TEAM_RECORD_SIZE, l.teams);
  l.thisDates = shape.next(DATE_NUMBER_SIZE, c.thisWeeks);
  l.lastDates = shape.next(DATE_NUMBER_SIZE, c.lastWeeks);
  l.roundRecords = shape.next(ROUND_RECORD_SIZE, c.rounds);
  l.postTitles = shape.next(POST_TITLE_SIZE, c.postGames);
  // Names and divisions are views into the team records, so they need teamRecords set first and do
  // not move the cursor.
  l.teamNames = fieldOf(l.teamRecords, TEAM_NAME_AT, TEAM_NAME_SIZE);
  l.divisions = fieldOf(l.teamRecords, TEAM_DIVISION_AT, INT16_RECORD_SIZE);

  FileCursor games{GAMES_FILE};
  l.gamesHeader = games.next(GAMES_HEADER_SIZE, 1);
  l.homeField = games.next(INT16_RECORD_SIZE, l.teams);
  l.thisSlots = games.next(SHAPED_GAME_RECORD_SIZE, l.teams * l.thisSlotsPerTeam);
  l.postGames = games.next(SHAPED_GAME_RECORD_SIZE, c.postGames);

  FileCursor last{LAST_GAMES_FILE};
  l.lastGamesHeader = last.next(GAMES_HEADER_SIZE, 1);
  l.lastSlots = last.next(SHAPED_GAME_RECORD_SIZE, l.teams * l.lastSlotsPerTeam);
  return l;
}

SeasonLayout layoutFor(const SeasonShape& shape, SeasonFormat format) {
  return format == SeasonFormat::Classic ? classicLayout() : shapedLayout(countsOf(shape));
}

// This holds for a season without slots as well, since a shaped run of count 0 still carries its
// file name.
const char* seasonFileName(const SeasonLayout& layout, Season season) {
  return slotsOf(layout, season).file;
}

int slotsPerTeam(const SeasonLayout& layout, Season season) {
  return season == Season::This ? layout.thisSlotsPerTeam : layout.lastSlotsPerTeam;
}

std::optional<RecordPlace> placeIn(const RecordRun& run, int index) {
  if (index < 0 || index >= run.count) return std::nullopt;
  // With start 64 and stride 24, index 2 gives offset 112. The size is the field's own, which may
  // be less than the stride.
  return RecordPlace{run.file, run.start + static_cast<long>(index) * run.stride, run.size};
}

std::optional<RecordPlace> homeFieldPlace(const SeasonLayout& layout, int team) {
  return placeIn(layout.homeField, team - 1);
}

std::optional<RecordPlace> weekDatePlace(const SeasonLayout& layout, Season season, int week) {
  return placeIn(season == Season::This ? layout.thisDates : layout.lastDates, week - 1);
}

std::optional<RecordPlace> slotPlace(const SeasonLayout& layout, Season season, int team,
                                     int slot) {
  int slots = slotsPerTeam(layout, season);
  // Team and slot are checked one by one because placeIn sees only their sum: with 16 slots a
  // team, slot 16 of team 1 would pass as slot 0 of team 2.
  if (team < 1 || team > layout.teams || slot < 0 || slot >= slots) return std::nullopt;
  return placeIn(slotsOf(layout, season), (team - 1) * slots + slot);
}

std::optional<RecordPlace> postTitlePlace(const SeasonLayout& layout, int game) {
  return placeIn(layout.postTitles, game - 1);
}

std::optional<RecordPlace> postGamePlace(const SeasonLayout& layout, int game) {
  return placeIn(layout.postGames, game - 1);
}

std::optional<RecordPlace> teamNamePlace(const SeasonLayout& layout, int team) {
  return placeIn(layout.teamNames, team - 1);
}

std::optional<RecordPlace> divisionPlace(const SeasonLayout& layout, int team) {
  return placeIn(layout.divisions, team - 1);
}

std::vector<RecordRun> recordRuns(const SeasonLayout& l) {
  if (l.format == SeasonFormat::Classic) {
    return {l.homeField,  l.thisDates, l.thisSlots, l.lastDates, l.lastSlots,
            l.postTitles, l.postGames, l.divisions, l.teamNames};
  }
  // The shaped names and divisions are left out because they lie inside teamRecords, which is
  // listed.
  return {l.shapeHeader,  l.divisionRecords, l.teamRecords, l.thisDates, l.lastDates,
          l.roundRecords, l.postTitles,      l.gamesHeader, l.homeField, l.thisSlots,
          l.postGames,    l.lastGamesHeader, l.lastSlots};
}

long layoutFileSize(const SeasonLayout& layout, const char* file) {
  long size = 0;
  for (const RecordRun& run : recordRuns(layout)) {
    // Names are compared as text, not as pointers. An empty run has no last record to measure, and
    // a file that no run names, such as the bets file, gives 0.
    if (run.count == 0 || std::string_view(run.file) != file) continue;
    size = std::max(size, run.start + static_cast<long>(run.count - 1) * run.stride + run.size);
  }
  return size;
}

}  // namespace tallyhawk
