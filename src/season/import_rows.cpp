/*
 * Turns CSV text into typed game rows and a list of faults. readImportRows parses the text, picks
 * one of two column layouts from the header, resolves that layout's columns, and then sends each
 * record through readRows to the matching row reader. Faults collect in result.errors, which the
 * field readers reach through the CsvRow, and readRows knows a bad row by that list having grown.
 * A value that fails becomes 0 or stays unset, relying on that check to drop the row, so reading
 * can go on and report further faults.
 */
#include "season/import_rows.h"

#include <algorithm>
#include <array>

#include "text/csv_fields.h"
#include "text/text_case.h"

namespace tallyhawk {
namespace {

constexpr int FIRST_WEEK = 1;
constexpr int LAST_WEEK = 99;
constexpr int MAX_POINTS = 999;
constexpr int MIN_YARDS = -99;
constexpr int MAX_YARDS = 999;
constexpr int MAX_TURNOVERS = 999;
// 995 tenths is 99.5, the last half point under 100. The game record's NO_LINE marker is 1000
// tenths of either sign, so a line within this limit can't be mistaken for it.
constexpr int LINE_LIMIT_TENTHS = 995;  // a line's magnitude stays below 100 points
constexpr int MIN_TOTAL_TENTHS = 10;
constexpr int MAX_TOTAL_TENTHS = 9990;
constexpr int FIRST_YEAR = 1000;
constexpr int LAST_YEAR = 9999;

// An entry's index is the round stored in ImportRow, so REG must stay first to match
// REGULAR_ROUND, and a new order would renumber the rounds.
constexpr std::array<std::string_view, 5> GAME_TYPES = {"REG", "WC", "DIV", "CON", "SB"};
constexpr std::string_view GAME_TYPES_EXPECTED = "REG, WC, DIV, CON or SB";

constexpr std::size_t FIGURE_COUNT = 8;
constexpr std::array<std::string_view, FIGURE_COUNT> FIGURE_COLUMNS = {
    "away_points", "away_rush", "away_pass", "away_turnovers",
    "home_points", "home_rush", "home_pass", "home_turnovers"};

struct Limits {
  int low;
  int high;
};
constexpr std::array<Limits, 4> FIGURE_LIMITS = {
    {{0, MAX_POINTS}, {MIN_YARDS, MAX_YARDS}, {MIN_YARDS, MAX_YARDS}, {0, MAX_TURNOVERS}}};

// The columns both kinds of file name a game by.
struct GameColumns {
  CsvColumn week;
  CsvColumn away;
  CsvColumn home;
  std::optional<CsvColumn> homeLine;
  std::optional<CsvColumn> total;
};

struct OwnColumns {
  GameColumns game;
  std::optional<std::array<CsvColumn, FIGURE_COUNT>> figures;
};

struct PublicColumns {
  GameColumns game;
  CsvColumn season;
  CsvColumn gameType;
  CsvColumn awayScore;
  CsvColumn homeScore;
};

// The columns a kind of file reads; `sound` falls when a required one is missing.
struct HeaderReader {
  const CsvTable& table;
  CsvErrors& errors;
  bool sound = true;

  // A missing column doesn't end the header check: `sound` goes false, a default CsvColumn fills
  // the place, and the other columns are still looked up. Both callers return nothing when `sound`
  // is false, so no row is read with the default.
  CsvColumn required(std::string_view name) {
    std::optional<CsvColumn> column = requireColumn(table, name, errors);
    sound = sound && column;
    return column.value_or(CsvColumn{});
  }
  std::optional<CsvColumn> optional(std::string_view name) {
    return findColumn(table, name, errors);
  }
};

// All eight figures or none: some of them are a fault naming each one missing.
void readFigureColumns(HeaderReader& header, OwnColumns& columns) {
  std::array<std::optional<CsvColumn>, FIGURE_COUNT> found;
  std::size_t present = 0;
  for (std::size_t i = 0; i < FIGURE_COUNT; ++i) {
    found[i] = header.optional(FIGURE_COLUMNS[i]);
    present += found[i] ? 1 : 0;
  }
  if (present == 0) return;
  if (present == FIGURE_COUNT) {
    columns.figures.emplace();
    for (std::size_t i = 0; i < FIGURE_COUNT; ++i) (*columns.figures)[i] = *found[i];
    return;
  }
  for (std::size_t i = 0; i < FIGURE_COUNT; ++i) {
    if (found[i]) continue;
    addHeaderError(header.table, FIGURE_COLUMNS[i],
                   "missing from the header row: the eight figures come all or none",
                   header.errors);
  }
  // Cleared by hand because the figures were looked up with optional(), which leaves `sound`
  // alone.
  header.sound = false;
}

std::optional<OwnColumns> readOwnColumns(const CsvTable& table, CsvErrors& errors) {
  HeaderReader header{table, errors};
  OwnColumns columns{{header.required("week"), header.required("away"), header.required("home"),
                      header.optional("home_line"), header.optional("total")},
                     std::nullopt};
  readFigureColumns(header, columns);
  if (!header.sound) return std::nullopt;
  return columns;
}

std::optional<PublicColumns> readPublicColumns(const CsvTable& table, CsvErrors& errors) {
  HeaderReader header{table, errors};
  PublicColumns columns{
      {header.required("week"), header.required("away_team"), header.required("home_team"),
       header.optional("spread_line"), header.optional("total_line")},
      header.required("season"),
      header.required("game_type"),
      header.required("away_score"),
      header.required("home_score")};
  if (!header.sound) return std::nullopt;
  return columns;
}

// Which way a file's spread leans: Tallyhawk's is negative when the home team is
// favoured, the public file's positive.
enum class SpreadSign { HomeFavouredNegative, HomeFavouredPositive };

// The week, the two teams and the lines, which both kinds of file give alike.
void readGame(CsvRow row, const GameColumns& columns, std::span<const TeamKey> teams,
              SpreadSign sign, ImportRow& game) {
  game.week = wholeNumberField(row, columns.week, FIRST_WEEK, LAST_WEEK).value_or(0);
  game.away = teamField(row, columns.away, teams).value_or(0);
  game.home = teamField(row, columns.home, teams).value_or(0);
  // 0 stands for a team that wasn't found; without this test, two unknown teams would also be
  // reported as one team playing itself.
  if (game.away != 0 && game.away == game.home) {
    addFieldError(row, columns.home, "a team other than the visitors");
  }
  if (columns.homeLine && !isBlankField(row, *columns.homeLine)) {
    game.homeLineTenths =
        halfPointsField(row, *columns.homeLine, -LINE_LIMIT_TENTHS, LINE_LIMIT_TENTHS);
    // Only a line that was read is turned: a public spread of 3.5 is 35 tenths and becomes -35,
    // the home team favoured.
    if (game.homeLineTenths && sign == SpreadSign::HomeFavouredPositive) {
      *game.homeLineTenths = -*game.homeLineTenths;
    }
  }
  if (columns.total && !isBlankField(row, *columns.total)) {
    game.totalTenths = halfPointsField(row, *columns.total, MIN_TOTAL_TENTHS, MAX_TOTAL_TENTHS);
  }
}

void readOwnFigures(CsvRow row, const std::array<CsvColumn, FIGURE_COUNT>& columns,
                    ImportRow& game) {
  auto blank = [&](const CsvColumn& column) { return isBlankField(row, column); };
  // All blank leaves `figures` unset. Filling in zeros would make an unplayed game look like a 0-0
  // result.
  if (std::all_of(columns.begin(), columns.end(), blank)) return;
  std::array<int, FIGURE_COUNT> values{};
  for (std::size_t i = 0; i < FIGURE_COUNT; ++i) {
    if (blank(columns[i])) {
      // Goes on after a blank so that each blank column gets its own fault. The 0 left in
      // values[i] goes no further, since readRows drops the row.
      addFieldError(row, columns[i], "all eight figures or none");
      continue;
    }
    // The four limits serve both teams: home_rush is column 5, and 5 % 4 is 1, the same yards
    // limits as away_rush.
    const Limits& limits = FIGURE_LIMITS[i % FIGURE_LIMITS.size()];
    values[i] = wholeNumberField(row, columns[i], limits.low, limits.high).value_or(0);
  }
  game.figures = GameFigures{{values[0], values[1], values[2], values[3]},
                             {values[4], values[5], values[6], values[7]}};
}

std::optional<ImportRow> readOwnRow(CsvRow row, const OwnColumns& columns,
                                    std::span<const TeamKey> teams) {
  ImportRow game;
  game.line = row.record.line;
  readGame(row, columns.game, teams, SpreadSign::HomeFavouredNegative, game);
  if (columns.figures) readOwnFigures(row, *columns.figures, game);
  return game;
}

// The public file's scores: both or neither.
void readScores(CsvRow row, const PublicColumns& columns, ImportRow& game) {
  bool awayBlank = isBlankField(row, columns.awayScore);
  bool homeBlank = isBlankField(row, columns.homeScore);
  if (awayBlank && homeBlank) return;
  if (awayBlank || homeBlank) {
    addFieldError(row, awayBlank ? columns.awayScore : columns.homeScore, "both scores or neither");
    return;
  }
  std::optional<int> away = wholeNumberField(row, columns.awayScore, 0, MAX_POINTS);
  std::optional<int> home = wholeNumberField(row, columns.homeScore, 0, MAX_POINTS);
  if (!away || !home) return;
  // Only the points are known. The zeros for yards and turnovers are told from real ones by
  // pointsOnly, which readPublicRow sets.
  game.figures = GameFigures{{*away, 0, 0, 0}, {*home, 0, 0, 0}};
}

// Nothing for a row of another season, which is skipped.
std::optional<ImportRow> readPublicRow(CsvRow row, const PublicColumns& columns,
                                       std::span<const TeamKey> teams, int seasonYear) {
  std::optional<int> season = wholeNumberField(row, columns.season, FIRST_YEAR, LAST_YEAR);
  // Tested before the other fields so that faults in another season's rows aren't reported. An
  // unreadable season returns nothing too, and readRows tells the two apart by the fault count.
  if (!season || *season != seasonYear) return std::nullopt;
  ImportRow game;
  game.line = row.record.line;
  game.pointsOnly = true;
  std::string type = upperCased(std::string(fieldText(row, columns.gameType)));
  auto known = std::find(GAME_TYPES.begin(), GAME_TYPES.end(), type);
  if (known == GAME_TYPES.end()) {
    addFieldError(row, columns.gameType, GAME_TYPES_EXPECTED);
  } else {
    game.round = static_cast<int>(known - GAME_TYPES.begin());
  }
  readGame(row, columns.game, teams, SpreadSign::HomeFavouredPositive, game);
  readScores(row, columns, game);
  return game;
}

// Both columns are needed, so a file in Tallyhawk's own columns that happens to have a game_id is
// still read as such.
bool isPublicSchedule(const CsvTable& table) {
  CsvErrors unused;  // a column written twice is a fault where it is read
  return findColumn(table, "game_id", unused) && findColumn(table, "game_type", unused);
}

// Each record through `readRow`; a row is kept when it added no fault.
template <typename ReadRow>
void readRows(const CsvTable& table, ImportRows& result, ReadRow readRow) {
  for (const CsvRecord& record : table.records) {
    std::size_t faults = result.errors.size();
    std::optional<ImportRow> game = readRow(CsvRow{table, record, result.errors});
    // This test must come before the look at `game`: a row that returned nothing because of a
    // fault would otherwise be counted as another season's.
    if (result.errors.size() != faults) continue;
    if (game) {
      result.rows.push_back(*game);
    } else {
      ++result.otherSeasonRows;
    }
  }
}

}  // namespace

ImportRows readImportRows(std::string_view text, const std::string& file,
                          std::span<const TeamKey> teams, int seasonYear) {
  ImportRows result;
  CsvTable table = readCsv(text, file, result.errors);
  if (table.headerLine == 0) return result;
  if (isPublicSchedule(table)) {
    result.format = ImportFormat::PublicSchedule;
    if (std::optional<PublicColumns> columns = readPublicColumns(table, result.errors)) {
      readRows(table, result,
               [&](CsvRow row) { return readPublicRow(row, *columns, teams, seasonYear); });
    }
  } else if (std::optional<OwnColumns> columns = readOwnColumns(table, result.errors)) {
    readRows(table, result, [&](CsvRow row) { return readOwnRow(row, *columns, teams); });
  }
  // Row faults are added after those readCsv found in the whole text, so the list has to be put in
  // line order. The stable sort keeps faults of one line in the order they were found.
  std::stable_sort(result.errors.begin(), result.errors.end(),
                   [](const CsvError& a, const CsvError& b) { return a.line < b.line; });
  return result;
}

}  // namespace tallyhawk
