/*
 * Turns a season folder into a SeasonShape, and a shape into the bytes of SEASON.DAT. Reading
 * starts at readSeasonShape, which picks one of two paths: a shaped folder goes through
 * decodeShapeFile and then has its two season files checked against the result, while a classic
 * folder starts from a built-in shape that is filled in from the old files. Encoding and decoding
 * share no stored offsets; both derive the same SeasonLayout from the counts, so the header has to
 * be sound before any record is looked up. Problems found in the data travel back as text in an
 * optional, and the rest of a result means something only when that is empty.
 */
#include "season/shape_file.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include "season/byte_order.h"
#include "season/data_file.h"
#include "season/file_replace.h"
#include "season/season_records.h"
#include "text/dates.h"

namespace tallyhawk {
namespace fs = std::filesystem;
namespace {

// The header after the magic and the version.
constexpr int TEAMS_AT = 10;
constexpr int DIVISIONS_AT = 12;
constexpr int ROUNDS_AT = 14;
constexpr int POST_GAMES_AT = 16;
constexpr int YEAR_AT = 18;
constexpr int WEEKS_AT = 20;
constexpr int GAMES_AT = 22;
constexpr int LAST_YEAR_AT = 24;
constexpr int LAST_WEEKS_AT = 26;
constexpr int LAST_GAMES_AT = 28;
// The last count ends at byte 29; bytes 30 and 31 belong to no field, and encodeShapeFile leaves
// them zero.
constexpr int LEAGUE_AT = 32;
// The league's name must end the header exactly, so a change to its width stops the build until
// the header's size is changed too.
static_assert(LEAGUE_AT + LEAGUE_NAME_SIZE == SHAPE_HEADER_SIZE);
// A division record: its name, then its conference.
constexpr int CONFERENCE_AT = DIVISION_NAME_SIZE;
static_assert(CONFERENCE_AT + CONFERENCE_NAME_SIZE == DIVISION_RECORD_SIZE);
// Team and round records may have spare bytes at their end, hence <= here, where a division record
// is filled exactly.
static_assert(TEAM_NAME_AT + TEAM_NAME_SIZE <= TEAM_RECORD_SIZE);
// A round record: its week, its number of games, its two names.
constexpr int ROUND_WEEK_AT = 0;
constexpr int ROUND_GAMES_AT = 2;
constexpr int ROUND_NAME_AT = 4;
constexpr int ROUND_SHORT_NAME_AT = ROUND_NAME_AT + ROUND_NAME_SIZE;
static_assert(ROUND_SHORT_NAME_AT + ROUND_SHORT_NAME_SIZE <= ROUND_RECORD_SIZE);

// These follow the file's name in a message, which fileProblemText puts together.
constexpr const char* NOT_FOUND = "Is Not Found On Disk!";
constexpr const char* DAMAGED = "Is Damaged: ";

using Bytes = std::vector<std::uint8_t>;

// --- writing -------------------------------------------------------------------------

void putText(Bytes& bytes, long at, const std::string& text, int width) {
  auto start = bytes.begin() + at;
  // The whole field is blanked first, so a short text ends in blanks and not in the buffer's
  // zeros. A text longer than the field is cut to its width and can't run into the next field.
  std::fill_n(start, width, std::uint8_t{' '});
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), static_cast<std::size_t>(width)),
              start);
}

// The value is narrowed to 16 bits without a check, so the caller must pass one that fits.
void put16(Bytes& bytes, long at, int value) {
  putInt16(bytes.data() + at, static_cast<std::int16_t>(value));
}

// The index counts from 0 and must lie within the run, because the place is used without testing
// that there is one.
long recordAt(const RecordRun& run, std::size_t index) {
  return placeIn(run, static_cast<int>(index))->offset;
}

// The weeks are taken from the shape and not from the counts, where the week count includes the
// post-season rounds (see headerCounts). The header keeps regular weeks and rounds apart.
void putHeader(Bytes& bytes, const SeasonShape& shape, const ShapeCounts& counts) {
  std::copy_n(SHAPE_MAGIC, MAGIC_SIZE, bytes.begin());
  put16(bytes, VERSION_AT, LAYOUT_VERSION);
  put16(bytes, TEAMS_AT, counts.teams);
  put16(bytes, DIVISIONS_AT, counts.divisions);
  put16(bytes, ROUNDS_AT, counts.rounds);
  put16(bytes, POST_GAMES_AT, counts.postGames);
  put16(bytes, YEAR_AT, shape.thisSeason.year);
  put16(bytes, WEEKS_AT, shape.thisSeason.regularWeeks);
  put16(bytes, GAMES_AT, shape.thisSeason.gamesPerTeam);
  put16(bytes, LAST_YEAR_AT, shape.lastSeason.year);
  put16(bytes, LAST_WEEKS_AT, shape.lastSeason.regularWeeks);
  put16(bytes, LAST_GAMES_AT, shape.lastSeason.gamesPerTeam);
  putText(bytes, LEAGUE_AT, shape.league, LEAGUE_NAME_SIZE);
}

// The shorter of the list and the run decides: dates beyond the run are dropped, and weeks without
// a date keep the zero the buffer was made with.
void putDates(Bytes& bytes, const RecordRun& run, const std::vector<std::int32_t>& dates) {
  std::size_t weeks = std::min(dates.size(), static_cast<std::size_t>(run.count));
  for (std::size_t w = 0; w < weeks; ++w) putInt32(bytes.data() + recordAt(run, w), dates[w]);
}

// --- reading -------------------------------------------------------------------------

std::string textAt(std::span<const std::uint8_t> bytes, long at, int width) {
  // subspan does not check its bounds, so decodeShapeFile matches the file's length to the layout
  // before it takes any text.
  return trimmedText(bytes.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(width)));
}

int get16(std::span<const std::uint8_t> bytes, long at) {
  return getInt16(bytes.data() + at);
}

std::vector<std::int32_t> datesIn(std::span<const std::uint8_t> bytes, const RecordRun& run) {
  std::vector<std::int32_t> dates;
  for (int w = 0; w < run.count; ++w)
    dates.push_back(getInt32(bytes.data() + recordAt(run, static_cast<std::size_t>(w))));
  return dates;
}

// A count's offset in the header, the bounds handed to countProblem, and the words that name it in
// the message.
struct HeaderCount {
  int at;
  int first, last;
  const char* what;
};
// This season needs at least one regular week, but last season may have none, and a league may
// have no post-season. The two years are not listed because the layout is not computed from them.
constexpr std::array<HeaderCount, 8> HEADER_COUNTS = {{
    {TEAMS_AT, FEWEST_TEAMS, MOST_TEAMS, "teams"},
    {DIVISIONS_AT, 1, MOST_DIVISIONS, "divisions"},
    {ROUNDS_AT, 0, MOST_ROUNDS, "post-season rounds"},
    {POST_GAMES_AT, 0, MOST_POST_GAMES, "post-season games"},
    {WEEKS_AT, 1, MOST_REGULAR_WEEKS, "regular weeks this season"},
    {GAMES_AT, 0, MOST_REGULAR_WEEKS, "games a team this season"},
    {LAST_WEEKS_AT, 0, MOST_REGULAR_WEEKS, "regular weeks last season"},
    {LAST_GAMES_AT, 0, MOST_REGULAR_WEEKS, "games a team last season"},
}};

// The first count out of bounds is the one reported. This has to run before headerCounts, or a
// damaged header could yield a layout with negative or huge runs.
std::optional<std::string> headerCountsProblem(std::span<const std::uint8_t> bytes) {
  for (const HeaderCount& c : HEADER_COUNTS) {
    if (auto problem = countProblem(get16(bytes, c.at), c.first, c.last, c.what))
      return DAMAGED + *problem;
  }
  return std::nullopt;
}

// The week count covers the rounds as well: 16 regular weeks and 4 rounds give 20. The values are
// matched to the members of ShapeCounts by position alone, so a swapped pair would still compile.
ShapeCounts headerCounts(std::span<const std::uint8_t> bytes) {
  int rounds = get16(bytes, ROUNDS_AT);
  return {get16(bytes, TEAMS_AT),
          get16(bytes, DIVISIONS_AT),
          get16(bytes, WEEKS_AT) + rounds,
          get16(bytes, LAST_WEEKS_AT),
          rounds,
          get16(bytes, POST_GAMES_AT),
          get16(bytes, GAMES_AT),
          get16(bytes, LAST_GAMES_AT)};
}

// The rounds and their game titles; a problem when their games do not add up to the
// header's count of them.
std::optional<std::string> readRounds(std::span<const std::uint8_t> bytes,
                                      const SeasonLayout& layout, SeasonShape& shape) {
  // The titles of all rounds form one run, and this index goes on from round to round: rounds of 2
  // and 1 games take titles 0 and 1, then 2.
  int title = 0;
  for (int r = 0; r < layout.roundRecords.count; ++r) {
    long at = recordAt(layout.roundRecords, static_cast<std::size_t>(r));
    PostSeasonRound round{textAt(bytes, at + ROUND_NAME_AT, ROUND_NAME_SIZE),
                          textAt(bytes, at + ROUND_SHORT_NAME_AT, ROUND_SHORT_NAME_SIZE),
                          get16(bytes, at + ROUND_WEEK_AT),
                          {}};
    int games = get16(bytes, at + ROUND_GAMES_AT);
    // Stopping here leaves the round out, so the test after the loop fails and gives the message.
    // With 3 titles, rounds of 2 and 2 games stop at the second, since 2 + 2 is more than 3.
    // Without this, recordAt would be asked for a title beyond the run.
    if (games < 0 || title + games > layout.postTitles.count) break;
    for (int g = 0; g < games; ++g, ++title) {
      long titleAt = recordAt(layout.postTitles, static_cast<std::size_t>(title));
      round.gameTitles.push_back(textAt(bytes, titleAt, POST_TITLE_SIZE));
    }
    shape.rounds.push_back(round);
  }
  // Both halves are needed: the first catches a loop that stopped early, the second rounds that
  // together hold fewer games than the header gives.
  if (static_cast<int>(shape.rounds.size()) == layout.roundRecords.count &&
      title == layout.postTitles.count)
    return std::nullopt;
  return std::string(DAMAGED) + "its rounds do not hold the " +
         std::to_string(layout.postTitles.count) + " post-season games its header gives";
}

// Records are appended, so both lists must be empty on entry. Numbers and divisions are taken as
// stored; decodeShapeFile passes the finished shape to shapeProblem.
void readTeamsAndDivisions(std::span<const std::uint8_t> bytes, const SeasonLayout& layout,
                           SeasonShape& shape) {
  for (int d = 0; d < layout.divisionRecords.count; ++d) {
    long at = recordAt(layout.divisionRecords, static_cast<std::size_t>(d));
    shape.divisions.push_back({textAt(bytes, at, DIVISION_NAME_SIZE),
                               textAt(bytes, at + CONFERENCE_AT, CONFERENCE_NAME_SIZE)});
  }
  for (int t = 0; t < layout.teamRecords.count; ++t) {
    long at = recordAt(layout.teamRecords, static_cast<std::size_t>(t));
    shape.teams.push_back(
        {get16(bytes, at + TEAM_NUMBER_AT), textAt(bytes, at + TEAM_CODE_AT, TEAM_CODE_SIZE),
         textAt(bytes, at + TEAM_NAME_AT, TEAM_NAME_SIZE), get16(bytes, at + TEAM_DIVISION_AT)});
  }
}

// --- folders -------------------------------------------------------------------------

std::string pathIn(const fs::path& folder, const char* name) {
  return (folder / name).lexically_normal().string();
}

// With an error code, exists returns false instead of throwing, so a file that can't be looked up
// counts as absent. readSeasonShape would not catch a filesystem error.
bool present(const fs::path& folder, const char* name) {
  std::error_code ignored;
  return fs::exists(folder / name, ignored);
}

// The format is Classic even when a shaped folder failed, so a caller must look at the problem
// before the format.
FolderShape failed(const std::string& problem) {
  return {SeasonShape{}, SeasonFormat::Classic, problem};
}

// A classic file's year: that of its first week's date, or the shape's own.
int yearOf(const std::vector<std::int32_t>& dates, int otherwise) {
  // Dropping the last four digits leaves the year: 19940904 gives 1994. A first date of 0 counts
  // as no date.
  return dates.empty() || dates.front() == 0 ? otherwise : dates.front() / 10000;
}

// The bytes of a run of a classic file's records, read in one go (zeros past the
// file's end), and a record's field among them.
struct RunBytes {
  long start = 0;
  Bytes bytes;

  std::span<const std::uint8_t> field(const std::optional<RecordPlace>& place) const {
    // Places are offsets in the file, while the buffer begins at the run's start: with a start of
    // 100, a place at 130 of size 10 is bytes 30 to 39. The place must exist and lie inside the
    // run, as neither is checked.
    return std::span(bytes).subspan(static_cast<std::size_t>(place->offset - start),
                                    static_cast<std::size_t>(place->size));
  }
};

RunBytes runBytes(const DataFile& file, const RecordRun& run) {
  // A negative count is taken as 0 before the cast, which would otherwise turn it into an enormous
  // size.
  RunBytes read{run.start, Bytes(static_cast<std::size_t>(run.stride) *
                                 static_cast<std::size_t>(std::max(run.count, 0)))};
  file.read(run.start, read.bytes);
  return read;
}

DataFile classicFile(const fs::path& folder, const char* name) {
  return DataFile(pathIn(folder, name), FileAccess::ReadOnly);
}

// The run is read once and each week's date is cut from it. Weeks are numbered from 1, so entry 0
// of the result is week 1; the run must reach at least as far as the weeks asked for.
std::vector<std::int32_t> classicDates(const fs::path& folder, const SeasonLayout& layout,
                                       Season season, int weeks) {
  const RecordRun& run = season == Season::This ? layout.thisDates : layout.lastDates;
  RunBytes bytes = runBytes(classicFile(folder, seasonFileName(layout, season)), run);
  std::vector<std::int32_t> dates;
  for (int w = 1; w <= weeks; ++w)
    dates.push_back(fullDate(dateTextValue(bytes.field(weekDatePlace(layout, season, w)))));
  return dates;
}

// A team's name as the columns show it, a zero byte a blank, without trailing blanks.
std::string classicTeamName(std::span<const std::uint8_t> field) {
  Bytes name(field.begin(), field.end());
  // This comes before the trimming so that zero bytes at the end go with the blanks: ABC followed
  // by zeros becomes ABC.
  std::replace(name.begin(), name.end(), std::uint8_t{0}, std::uint8_t{' '});
  return trimmedText(name);
}

FolderShape readClassicFolder(const fs::path& folder) {
  // All four are looked for before one is opened, so a missing file gets the usual message. If
  // several are missing, the first in this list is named.
  for (const char* name : {SCHEDULE_FILE, LAST_SEASON_FILE, POST_SEASON_FILE, TEAMS_FILE}) {
    if (!present(folder, name)) return failed(fileProblemText(name, NOT_FOUND));
  }
  // The built-in shape supplies the teams' numbers and the rounds with their numbers of games. The
  // steps below replace only names, divisions, dates, years and titles.
  SeasonShape shape = classicShape();
  SeasonLayout layout = classicLayout();
  DataFile teams = classicFile(folder, TEAMS_FILE);
  RunBytes names = runBytes(teams, layout.teamNames);
  RunBytes divisions = runBytes(teams, layout.divisions);
  for (LeagueTeam& team : shape.teams) {
    // Places are found by the team's number, not by its position in the list.
    team.name = classicTeamName(names.field(teamNamePlace(layout, team.number)));
    team.division = get16(divisions.field(divisionPlace(layout, team.number)), 0);
  }
  shape.thisSeason.weekDates = classicDates(folder, layout, Season::This, weekCount(shape));
  shape.lastSeason.weekDates =
      classicDates(folder, layout, Season::Last, shape.lastSeason.regularWeeks);
  shape.thisSeason.year = yearOf(shape.thisSeason.weekDates, shape.thisSeason.year);
  // This has to follow the line above, because last season's fallback is the year before this
  // season's final one: if this season is 1994 and last season has no first date, it becomes 1993.
  shape.lastSeason.year = yearOf(shape.lastSeason.weekDates, shape.thisSeason.year - 1);
  RunBytes titles = runBytes(classicFile(folder, POST_SEASON_FILE), layout.postTitles);
  // Games are numbered from 1 straight through the rounds, so the counter must not restart with
  // each round.
  int game = 1;
  for (PostSeasonRound& round : shape.rounds) {
    for (std::string& title : round.gameTitles)
      title = trimmedText(titles.field(postTitlePlace(layout, game++)));
  }
  return {std::move(shape), SeasonFormat::Classic, std::nullopt};
}

FolderShape readShapedFolder(const fs::path& folder) {
  DataFile file(pathIn(folder, SHAPE_FILE), FileAccess::ReadOnly);
  long length = file.length();
  // The length is tested before the buffer is made, so a huge file costs neither memory nor a long
  // read. A file of exactly the limit, 1048576 bytes, is still read.
  if (length > SHAPE_FILE_MOST_BYTES)
    return failed(fileProblemText(
        SHAPE_FILE, "Is Longer Than Any Season Shape: " + std::to_string(length) + " Bytes"));
  Bytes bytes(static_cast<std::size_t>(length));
  file.read(0, bytes);
  ShapeDecoding decoded = decodeShapeFile(bytes);
  if (decoded.problem) return failed(fileProblemText(SHAPE_FILE, *decoded.problem));
  SeasonLayout layout = shapedLayout(countsOf(decoded.shape));
  // Both files must be there, even when the shape gives last season no weeks.
  for (Season season : {Season::This, Season::Last}) {
    const char* name = seasonFileName(layout, season);
    if (!present(folder, name)) return failed(fileProblemText(name, NOT_FOUND));
    DataFile games(pathIn(folder, name), FileAccess::ReadOnly);
    if (auto problem = seasonFileProblem(layout, season, games)) return failed(*problem);
  }
  return {std::move(decoded.shape), SeasonFormat::Shaped, std::nullopt};
}

}  // namespace

std::vector<std::uint8_t> encodeShapeFile(const SeasonShape& shape) {
  ShapeCounts counts = countsOf(shape);
  SeasonLayout layout = shapedLayout(counts);
  // The size comes from the same counts that go into the header, which lets a reader compute the
  // same offsets from that header. Starting from zeros gives spare bytes and missing dates a fixed
  // value.
  Bytes bytes(static_cast<std::size_t>(layoutFileSize(layout, SHAPE_FILE)), 0);
  putHeader(bytes, shape, counts);
  for (std::size_t d = 0; d < shape.divisions.size(); ++d) {
    long at = recordAt(layout.divisionRecords, d);
    putText(bytes, at, shape.divisions[d].name, DIVISION_NAME_SIZE);
    putText(bytes, at + CONFERENCE_AT, shape.divisions[d].conference, CONFERENCE_NAME_SIZE);
  }
  for (std::size_t t = 0; t < shape.teams.size(); ++t) {
    long at = recordAt(layout.teamRecords, t);
    const LeagueTeam& team = shape.teams[t];
    put16(bytes, at + TEAM_NUMBER_AT, team.number);
    put16(bytes, at + TEAM_DIVISION_AT, team.division);
    putText(bytes, at + TEAM_CODE_AT, team.code, TEAM_CODE_SIZE);
    putText(bytes, at + TEAM_NAME_AT, team.name, TEAM_NAME_SIZE);
  }
  putDates(bytes, layout.thisDates, shape.thisSeason.weekDates);
  putDates(bytes, layout.lastDates, shape.lastSeason.weekDates);
  std::size_t title = 0;
  for (std::size_t r = 0; r < shape.rounds.size(); ++r) {
    long at = recordAt(layout.roundRecords, r);
    const PostSeasonRound& round = shape.rounds[r];
    put16(bytes, at + ROUND_WEEK_AT, round.week);
    // A round's number of games is its number of titles; readRounds relies on it to divide the
    // single run of titles among the rounds again.
    put16(bytes, at + ROUND_GAMES_AT, static_cast<int>(round.gameTitles.size()));
    putText(bytes, at + ROUND_NAME_AT, round.name, ROUND_NAME_SIZE);
    putText(bytes, at + ROUND_SHORT_NAME_AT, round.shortName, ROUND_SHORT_NAME_SIZE);
    for (const std::string& text : round.gameTitles)
      putText(bytes, recordAt(layout.postTitles, title++), text, POST_TITLE_SIZE);
  }
  return bytes;
}

// The order of the checks matters: the size before the header is read, the counts before a layout
// is made of them, and the length before a record is touched. After a problem the shape may be
// empty or partly filled.
ShapeDecoding decodeShapeFile(std::span<const std::uint8_t> bytes) {
  ShapeDecoding result;
  if (bytes.size() < static_cast<std::size_t>(SHAPE_HEADER_SIZE)) {
    result.problem = "Is Cut Short: " + std::to_string(bytes.size()) + " Bytes, Less Than Its " +
                     std::to_string(SHAPE_HEADER_SIZE) + "-Byte Header";
    return result;
  }
  if ((result.problem = headerProblem(bytes, SHAPE_MAGIC))) return result;
  if ((result.problem = headerCountsProblem(bytes))) return result;
  SeasonLayout layout = shapedLayout(headerCounts(bytes));
  if ((result.problem =
           lengthProblem(static_cast<long>(bytes.size()), layoutFileSize(layout, SHAPE_FILE))))
    return result;

  SeasonShape& shape = result.shape;
  shape.league = textAt(bytes, LEAGUE_AT, LEAGUE_NAME_SIZE);
  readTeamsAndDivisions(bytes, layout, shape);
  shape.thisSeason = {get16(bytes, YEAR_AT), get16(bytes, WEEKS_AT), get16(bytes, GAMES_AT),
                      datesIn(bytes, layout.thisDates)};
  shape.lastSeason = {get16(bytes, LAST_YEAR_AT), get16(bytes, LAST_WEEKS_AT),
                      get16(bytes, LAST_GAMES_AT), datesIn(bytes, layout.lastDates)};
  // A fault in the rounds ends the decoding here, so shapeProblem sees only a shape with all its
  // rounds and titles.
  if ((result.problem = readRounds(bytes, layout, shape))) return result;
  if (auto problem = shapeProblem(shape)) result.problem = DAMAGED + *problem;
  return result;
}

// SEASON.DAT decides by being there: if it is damaged, its problem is returned, and classic files
// in the same folder are not tried instead. A folder with neither kind is reported as lacking the
// schedule file.
FolderShape readSeasonShape(const fs::path& folder) {
  try {
    if (present(folder, SHAPE_FILE)) return readShapedFolder(folder);
    if (!present(folder, SCHEDULE_FILE)) return failed(fileProblemText(SCHEDULE_FILE, NOT_FOUND));
    return readClassicFolder(folder);
  } catch (const DataFileError& error) {
    return failed(error.what());
  }
}

std::optional<std::string> writeSeasonShape(const fs::path& folder, const SeasonShape& shape) {
  // Checking first means that a refused shape leaves an existing SEASON.DAT as it was. The text
  // comes back without the "Is Damaged" that decodeShapeFile puts before it.
  if (auto problem = shapeProblem(shape)) return problem;
  replaceFile(pathIn(folder, SHAPE_FILE), encodeShapeFile(shape));
  return std::nullopt;
}

}  // namespace tallyhawk
