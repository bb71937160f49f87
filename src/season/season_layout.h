// Where a season's records lie, in either of the two formats a season folder may
// have: the classic files of the 28-team league at their fixed offsets, or the shaped
// files, whose offsets follow from the shape's counts (doc/season-files.md). Every
// kind of record is a run: record i, counting from 0, starts at start + i * stride
// and is size bytes long. A field read from inside bigger records, such as a team's
// name in the shaped team records, is a run of its own with the records' stride.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "season/file_layout.h"
#include "season/season_shape.h"

namespace tallyhawk {

enum class SeasonFormat {
  Classic,  // SCHED94P.DAT and the other classic files: six-digit dates, 24-byte games
  Shaped,   // SEASON.DAT holds the shape; GAMES.DAT, LASTSEAS.DAT: whole dates, 32-byte games
};

inline constexpr const char* SHAPE_FILE = "SEASON.DAT";
inline constexpr const char* GAMES_FILE = "GAMES.DAT";  // this season and its post-season
inline constexpr const char* LAST_GAMES_FILE = "LASTSEAS.DAT";
inline constexpr const char* SHAPED_BETS_FILE = "BETS.DAT";  // the classic bet records
inline constexpr const char* SHAPED_PICKS_FILE = "PICKS.DAT";

// Every shaped file starts with its magic and the layout version, so that a later
// layout can be told from this one.
inline constexpr int MAGIC_SIZE = 8;
inline constexpr const char* SHAPE_MAGIC = "TLYSHAPE";
inline constexpr const char* GAMES_MAGIC = "TLYGAMES";
inline constexpr const char* LAST_GAMES_MAGIC = "TLYLASTS";
inline constexpr int VERSION_AT = 8;
inline constexpr int LAYOUT_VERSION = 1;

inline constexpr int SHAPE_HEADER_SIZE = 64;
inline constexpr int GAMES_HEADER_SIZE = 32;  // GAMES.DAT and LASTSEAS.DAT
inline constexpr int DIVISION_RECORD_SIZE = 32;
inline constexpr int TEAM_RECORD_SIZE = 24;
inline constexpr int ROUND_RECORD_SIZE = 32;
inline constexpr int DATE_NUMBER_SIZE = 4;  // yyyymmdd, a 32-bit integer
// The fields of a team record.
inline constexpr int TEAM_NUMBER_AT = 0;
inline constexpr int TEAM_DIVISION_AT = 2;
inline constexpr int TEAM_CODE_AT = 4;
inline constexpr int TEAM_NAME_AT = 8;

struct RecordPlace {
  const char* file = "";
  long offset = 0;
  int size = 0;
  friend bool operator==(const RecordPlace& a, const RecordPlace& b) {
    return std::string_view(a.file) == b.file && a.offset == b.offset && a.size == b.size;
  }
};

struct RecordRun {
  const char* file = "";
  long start = 0;
  int stride = 0;
  int size = 0;
  int count = 0;
};

// The counts a shaped layout is computed from, as the shape file's header holds them.
struct ShapeCounts {
  int teams = 0;
  int divisions = 0;
  int thisWeeks = 0;  // regular weeks and rounds
  int lastWeeks = 0;
  int rounds = 0;
  int postGames = 0;
  int thisSlots = 0;  // games a team
  int lastSlots = 0;
};
ShapeCounts countsOf(const SeasonShape& shape);

struct SeasonLayout {
  SeasonFormat format = SeasonFormat::Classic;
  int teams = 0;
  int thisSlotsPerTeam = 0;
  int lastSlotsPerTeam = 0;
  const char* betsFile = "";
  const char* picksFile = "";
  RecordRun homeField;  // in this season's file, team t at record t - 1
  RecordRun thisDates, lastDates;
  RecordRun thisSlots, lastSlots;  // team t's slot s at record (t - 1) * slots a team + s
  RecordRun postTitles, postGames;
  RecordRun teamNames, divisions;
  // The shaped files' own records; none in the classic layout.
  RecordRun shapeHeader, divisionRecords, teamRecords, roundRecords;
  RecordRun gamesHeader, lastGamesHeader;
};

SeasonLayout classicLayout();
SeasonLayout shapedLayout(const ShapeCounts& counts);
// The classic layout holds the classic shape only, whatever the shape says.
SeasonLayout layoutFor(const SeasonShape& shape, SeasonFormat format);

const char* seasonFileName(const SeasonLayout& layout, Season season);
int slotsPerTeam(const SeasonLayout& layout, Season season);

// Record `index` (from 0) of a run; nothing outside it.
std::optional<RecordPlace> placeIn(const RecordRun& run, int index);
std::optional<RecordPlace> homeFieldPlace(const SeasonLayout& layout, int team);
std::optional<RecordPlace> weekDatePlace(const SeasonLayout& layout, Season season, int week);
std::optional<RecordPlace> slotPlace(const SeasonLayout& layout, Season season, int team, int slot);
std::optional<RecordPlace> postTitlePlace(const SeasonLayout& layout, int game);
std::optional<RecordPlace> postGamePlace(const SeasonLayout& layout, int game);
std::optional<RecordPlace> teamNamePlace(const SeasonLayout& layout, int team);
std::optional<RecordPlace> divisionPlace(const SeasonLayout& layout, int team);

// The runs of whole records, every file's, each once.
std::vector<RecordRun> recordRuns(const SeasonLayout& layout);
// The length of a file of the layout: the end of its last record.
long layoutFileSize(const SeasonLayout& layout, const char* file);

}  // namespace tallyhawk
