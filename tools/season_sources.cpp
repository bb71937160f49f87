/*
 * Reads the season's source files into checked values and stops at the first fault with an error
 * that names the file or the line. The CSV readers share csvRows for the header and fieldsOf for
 * the column count, then parse row by row. readLeague has to run first, because the schedule and
 * the results name their teams and teamNumber turns those names into numbers through the league.
 * Whether the games fit together, such as a team playing twice in a week, is not checked here but
 * when the images are laid out.
 */
#include "season_sources.h"

#include <algorithm>

#include "season/file_layout.h"
#include "source_text.h"

namespace tallyhawk::sample {
namespace {

constexpr int MAX_HOME_FIELD = 9;
constexpr int MAX_POINTS = 99;
constexpr int MAX_YARDS = 999;
constexpr int MAX_TURNOVERS = 20;
// Dates are yymmdd numbers. The lower bound keeps the first digit from being 0, so a date written
// back as text still has six digits.
constexpr int MIN_DATE = 100101;
constexpr int MAX_DATE = 991231;

// The data lines after the header, which must read exactly as expected.
std::vector<SourceLine> csvRows(const std::filesystem::path& file, const std::string& header) {
  std::vector<SourceLine> lines = readDataLines(file);
  if (lines.empty()) throw SourceError(file.string() + ": empty");
  // The columns are later picked by position, so a header with other names or another order must
  // stop the reading.
  if (lines.front().text != header) failAt(lines.front(), "the header must be " + header);
  lines.erase(lines.begin());
  return lines;
}

// Once this returns, the fields can be indexed from 0 to count - 1.
std::vector<std::string> fieldsOf(const SourceLine& line, std::size_t count) {
  std::vector<std::string> fields = splitFields(line.text);
  if (fields.size() != count) failAt(line, "expected " + std::to_string(count) + " fields");
  return fields;
}

// The name must match exactly, capitals and blanks included. The first match will do, since
// readLeague refuses two teams of one name.
int teamNumber(const League& league, const SourceLine& line, const std::string& name) {
  auto found = std::find_if(league.begin(), league.end(),
                            [&](const TeamEntry& team) { return team.name == name; });
  if (found == league.end()) failAt(line, "no team is called " + name);
  return found->number;
}

TeamEntry parseTeam(const SourceLine& line) {
  std::vector<std::string> fields = fieldsOf(line, 4);
  TeamEntry team;
  // The range matters beyond the message: readLeague uses the number less 1 as an index, and
  // checkNamesAndDivisions does the same with the division.
  team.number = parseNumber(line, fields[0], 1, TEAM_COUNT);
  team.name = fields[1];
  // A longer name would be cut when it is put into its fixed field of the teams file.
  if (team.name.empty() || team.name.size() > TEAM_NAME_SIZE) {
    failAt(line, "a team name has 1 to 13 characters");
  }
  if (!std::all_of(team.name.begin(), team.name.end(),
                   [](char c) { return c >= ' ' && c <= '~'; })) {
    failAt(line, "a team name is plain ASCII");
  }
  team.division = parseNumber(line, fields[2], 1, DIVISION_COUNT);
  team.homeField = parseNumber(line, fields[3], 0, MAX_HOME_FIELD);
  return team;
}

void checkNamesAndDivisions(const League& league, const std::filesystem::path& file) {
  std::array<int, DIVISION_COUNT> sizes{};
  for (const TeamEntry& team : league) {
    ++sizes[static_cast<std::size_t>(team.division - 1)];
    auto sameName = [&](const TeamEntry& other) { return other.name == team.name; };
    // The count runs over the whole league, the team itself included, so a unique name gives 1.
    if (std::count_if(league.begin(), league.end(), sameName) != 1) {
      throw SourceError(file.string() + ": two teams are called " + team.name);
    }
  }
  // Compared place by place: the second division must be one of the two with 4 teams, not just
  // any.
  if (sizes != DIVISION_SIZES) {
    throw SourceError(file.string() + ": the divisions must hold 5, 4, 5, 5, 5 and 4 teams");
  }
}

}  // namespace

League readLeague(const std::filesystem::path& file) {
  // A number of 0 marks a place not yet filled, which the test for a team listed twice relies on.
  League league{};
  std::vector<SourceLine> rows = csvRows(file, "number,name,division,home_field");
  // 28 rows with numbers from 1 to 28 and none twice leave no place empty, so the rows may come in
  // any order.
  if (rows.size() != TEAM_COUNT) throw SourceError(file.string() + ": expected 28 teams");
  for (const SourceLine& row : rows) {
    TeamEntry team = parseTeam(row);
    TeamEntry& slot = league[static_cast<std::size_t>(team.number - 1)];
    if (slot.number != 0) failAt(row, "team " + std::to_string(team.number) + " is listed twice");
    slot = team;
  }
  checkNamesAndDivisions(league, file);
  return league;
}

std::vector<Fixture> readSchedule(const std::filesystem::path& file, const League& league,
                                  int weeks) {
  std::vector<Fixture> fixtures;
  for (const SourceLine& row : csvRows(file, SCHEDULE_HEADER)) {
    std::vector<std::string> fields = fieldsOf(row, 3);
    // The braces are evaluated from left to right, so in a row with several faults the week is
    // reported first, then the away team.
    fixtures.push_back({parseNumber(row, fields[0], 1, weeks), teamNumber(league, row, fields[1]),
                        teamNumber(league, row, fields[2])});
  }
  return fixtures;
}

std::vector<GameRecord> readResults(const std::filesystem::path& file, const League& league,
                                    int weeks) {
  std::vector<GameRecord> games;
  for (const SourceLine& row : csvRows(file, RESULTS_HEADER)) {
    std::vector<std::string> f = fieldsOf(row, 12);
    // The upper limits used below are at most 999 or a count of weeks, so the values fit into 16
    // bits.
    auto number = [&](std::size_t i, int high) {
      return static_cast<std::int16_t>(parseNumber(row, f[i], 0, high));
    };
    GameRecord game;
    game.week = number(0, weeks);
    game.awayTeam = static_cast<std::int16_t>(teamNumber(league, row, f[1]));
    game.homeTeam = static_cast<std::int16_t>(teamNumber(league, row, f[2]));
    game.awayPoints = number(3, MAX_POINTS);
    game.awayRushYards = number(4, MAX_YARDS);
    game.awayPassYards = number(5, MAX_YARDS);
    game.awayTurnovers = number(6, MAX_TURNOVERS);
    game.homePoints = number(7, MAX_POINTS);
    game.homeRushYards = number(8, MAX_YARDS);
    game.homePassYards = number(9, MAX_YARDS);
    game.homeTurnovers = number(10, MAX_TURNOVERS);
    // Has a parser of its own: number takes nothing below 0, and a line can be negative or end in
    // a half.
    game.homeLine = parseHalfPoints(row, f[11]);
    // number accepts 0, which is right for points and yards but not for a week.
    if (game.week == 0) failAt(row, "weeks count from 1");
    games.push_back(game);
  }
  return games;
}

std::vector<std::int32_t> readWeekDates(const std::filesystem::path& file, int weeks) {
  // 0 means not dated yet. No real date can be 0, as MIN_DATE lies far above it, so the same mark
  // serves the test for a week dated twice and the final one for gaps.
  std::vector<std::int32_t> dates(static_cast<std::size_t>(weeks), 0);
  for (const SourceLine& line : readDataLines(file)) {
    std::vector<std::string> fields = splitFields(trimmed(line.text), ' ');
    // Columns may be lined up with several blanks; the empty fields these leave are dropped before
    // counting.
    std::erase(fields, "");
    if (fields.size() != 2) failAt(line, "expected a week number and a date yymmdd");
    int week = parseNumber(line, fields[0], 1, weeks);
    // A reference into the list, so the assignment below fills the week's place whatever order the
    // lines come in.
    std::int32_t& date = dates[static_cast<std::size_t>(week - 1)];
    if (date != 0) failAt(line, "week " + fields[0] + " is dated twice");
    if (fields[1].size() != DATE_TEXT_SIZE) failAt(line, "a date has six digits, yymmdd");
    date = parseNumber(line, fields[1], MIN_DATE, MAX_DATE);
  }
  if (std::count(dates.begin(), dates.end(), 0) != 0) {
    throw SourceError(file.string() + ": every week needs a date");
  }
  return dates;
}

// The order of the lines counts: the first title belongs to post-season game 1, and
// postSeasonImage places them by that position.
std::vector<std::string> readPostTitles(const std::filesystem::path& file) {
  std::vector<std::string> titles;
  for (const SourceLine& line : readDataLines(file)) {
    std::string title = trimmed(line.text);
    // Checked here because the image would cut a longer title to its field.
    if (title.size() > POST_TITLE_SIZE) failAt(line, "a title has at most 24 characters");
    titles.push_back(title);
  }
  if (titles.size() != POST_GAME_COUNT) {
    throw SourceError(file.string() + ": expected 11 post-season titles");
  }
  return titles;
}

}  // namespace tallyhawk::sample
