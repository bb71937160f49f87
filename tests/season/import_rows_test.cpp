// Import files read into rows: Tallyhawk's own columns as a table of inputs with their
// exact faults and lines, and the public schedule file as its publisher writes it
// (tests/data holds its first rows), its spreads turned to the home team's sign.
#include "season/import_rows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tallyhawk {

// Googletest finds this by argument-dependent lookup, so it has to stand in the namespace of
// ImportRow itself. Moved into the unnamed namespace below, it would not be found and failed
// comparisons would print raw bytes.
void PrintTo(const ImportRow& row, std::ostream* out) {
  *out << "line " << row.line << " week " << row.week << " round " << row.round << ": " << row.away
       << " at " << row.home;
  // Optional parts are printed only when they are there, so a missing line and a line of 0 look
  // different in a failure.
  if (row.figures) {
    const TeamFigures& a = row.figures->away;
    const TeamFigures& h = row.figures->home;
    *out << " figures " << a.points << "/" << a.rush << "/" << a.pass << "/" << a.turnovers << " "
         << h.points << "/" << h.rush << "/" << h.pass << "/" << h.turnovers;
  }
  if (row.pointsOnly) *out << " points only";
  if (row.homeLineTenths) *out << " line " << *row.homeLineTenths;
  if (row.totalTenths) *out << " total " << *row.totalTenths;
}

namespace {

// LA is the start of both LAC and "LA Chargers", so a match has to be on the whole code or name.
// Kansas City is not in the list, and the tests use KC as a team that cannot be found.
const std::vector<TeamKey> TEAMS = {
    {1, "ATL", "Atlanta"},    {2, "DAL", "Dallas"},      {3, "DET", "Detroit"},
    {4, "LA", "Los Angeles"}, {5, "LAC", "LA Chargers"}, {6, "MIN", "Minnesota"},
    {7, "NE", "New England"}, {8, "NYG", "New York G"},  {9, "PHI", "Philadelphia"},
    {10, "SEA", "Seattle"},   {11, "TB", "Tampa Bay"},   {12, "WAS", "Washington"},
};
constexpr int YEAR = 2025;

const std::string OWN_HEADER =
    "week,away,home,away_points,away_rush,away_pass,away_turnovers,home_points,home_rush,"
    "home_pass,home_turnovers,home_line,total\n";

std::vector<std::string> errorTexts(const ImportRows& read) {
  std::vector<std::string> texts;
  for (const CsvError& error : read.errors) texts.push_back(csvErrorText(error));
  return texts;
}

// Leaves the figures, the lines and the round at their defaults; a test sets just what its row
// should hold.
ImportRow game(int line, int week, int away, int home) {
  ImportRow row;
  row.line = line;
  row.week = week;
  row.away = away;
  row.home = home;
  return row;
}

TEST(ImportRows, OwnColumnsWithQuotesAByteOrderMarkAndCrLf) {
  // The teams by code, by name in other case, by number.
  std::string text =
      "\xEF\xBB\xBF# week 1, typed in a spreadsheet\r\n"
      "Total, HOME_LINE ,Week,home,away,extra,away_points,away_rush,away_pass,away_turnovers,"
      "home_points,home_rush,home_pass,home_turnovers\r\n"
      "41.5,-3.5,1,\" new england \",nyg,\"a, b\",17,-5,210,2,24,130,190,0\r\n"
      "\r\n"
      ",,2,12,\"Minnesota\",,,,,,,,,\r\n"
      "44,+7,2,DAL,PHI,,,,,,,,,";
  ImportRows read = readImportRows(text, "IMPORT.CSV", TEAMS, YEAR);
  EXPECT_EQ(errorTexts(read), std::vector<std::string>());
  EXPECT_EQ(read.format, ImportFormat::Tallyhawk);
  ImportRow played = game(3, 1, 8, 7);
  played.figures = GameFigures{{17, -5, 210, 2}, {24, 130, 190, 0}};
  // Lines and totals are kept in tenths: -3.5 becomes -35, 41.5 becomes 415 and +7 becomes 70.
  played.homeLineTenths = -35;
  played.totalTenths = 415;
  // Empty figures and lines mean a game not played yet, which is no fault.
  ImportRow unplayed = game(5, 2, 6, 12);
  ImportRow lined = game(6, 2, 9, 2);
  lined.homeLineTenths = 70;
  lined.totalTenths = 440;
  EXPECT_EQ(read.rows, (std::vector<ImportRow>{played, unplayed, lined}));
}

TEST(ImportRows, OwnColumnsWithoutFiguresOrLines) {
  ImportRows read = readImportRows("week,away,home\n3,ne,Kc_\n3,TB,sea\n", "R.CSV", TEAMS, YEAR);
  EXPECT_EQ(errorTexts(read),
            (std::vector<std::string>{"R.CSV, line 2, column home: expected a team's code, name or "
                                      "number, found \"Kc_\""}));
  EXPECT_EQ(read.rows, (std::vector<ImportRow>{game(3, 3, 11, 10)}));
}

// A text and the full list of its errors, in the order they are reported.
struct FaultCase {
  std::string text;
  std::vector<std::string> errors;
};

// One figure column in the header calls for all eight, and each missing one is reported by itself.
// In a data row the figures likewise come all or none. The range cases use values just outside the
// limits, such as -100 yards, 1000 points and a line of 100.
TEST(ImportRows, EveryFaultWithItsLineAndColumn) {
  for (const FaultCase& c : std::vector<FaultCase>{
           {"week,home\n1,NE\n", {"IMPORT.CSV, line 1, column away: missing from the header row"}},
           {"week,away,home,away_points,home_points,Home_Rush\n",
            {"IMPORT.CSV, line 1, column away_rush: missing from the header row: the eight "
             "figures come all or none",
             "IMPORT.CSV, line 1, column away_pass: missing from the header row: the eight "
             "figures come all or none",
             "IMPORT.CSV, line 1, column away_turnovers: missing from the header row: the eight "
             "figures come all or none",
             "IMPORT.CSV, line 1, column home_pass: missing from the header row: the eight "
             "figures come all or none",
             "IMPORT.CSV, line 1, column home_turnovers: missing from the header row: the eight "
             "figures come all or none"}},
           {OWN_HEADER + "1,NYG,NE,17,80,200,1,1000,-100,1000,1000,,\n",
            {"IMPORT.CSV, line 2, column home_points: expected a whole number from 0 to 999, "
             "found \"1000\"",
             "IMPORT.CSV, line 2, column home_rush: expected a whole number from -99 to 999, "
             "found \"-100\"",
             "IMPORT.CSV, line 2, column home_pass: expected a whole number from -99 to 999, "
             "found \"1000\"",
             "IMPORT.CSV, line 2, column home_turnovers: expected a whole number from 0 to 999, "
             "found \"1000\""}},
           {OWN_HEADER + "1,NYG,NE,17,80,,1,20,100,200,,-3,\n",
            {"IMPORT.CSV, line 2, column away_pass: expected all eight figures or none, found an "
             "empty field",
             "IMPORT.CSV, line 2, column home_turnovers: expected all eight figures or none, found "
             "an empty field"}},
           {OWN_HEADER + "0,NYG,nyg,,,,,,,,,100,0.5\n",
            {"IMPORT.CSV, line 2, column week: expected a whole number from 1 to 99, found \"0\"",
             "IMPORT.CSV, line 2, column home: expected a team other than the visitors, found "
             "\"nyg\"",
             "IMPORT.CSV, line 2, column home_line: expected a number of whole or half points "
             "from -99.5 to 99.5, found \"100\"",
             "IMPORT.CSV, line 2, column total: expected a number of whole or half points from "
             "1 to 999, found \"0.5\""}},
           {"week,away,home,home_line\n1,NYG,NE,3.25\n\n2,\"DAL\n\",DET\n3,ATL\n",
            {"IMPORT.CSV, line 2, column home_line: expected a number of whole or half points "
             "from -99.5 to 99.5, found \"3.25\"",
             "IMPORT.CSV, line 4: expected 4 fields as in the header row, found 3",
             "IMPORT.CSV, line 6: expected 4 fields as in the header row, found 2"}},
       }) {
    ImportRows read = readImportRows(c.text, "IMPORT.CSV", TEAMS, YEAR);
    EXPECT_EQ(errorTexts(read), c.errors) << c.text;
    // None of these texts gives a row: a row with any fault is left out whole, not kept with the
    // fields that could be read.
    EXPECT_TRUE(read.rows.empty()) << c.text;
  }
}

// Read in binary so that the line ends reach the reader unchanged. A file that cannot be opened
// gives an empty string, which then fails the comparison of rows.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ImportRows, ThePublicScheduleFileWithItsSpreadsTurned) {
  ImportRows read = readImportRows(fixture("public-schedule-sample.csv"), "sched.csv", TEAMS, YEAR);
  EXPECT_EQ(errorTexts(read), std::vector<std::string>());
  EXPECT_EQ(read.format, ImportFormat::PublicSchedule);
  // The publisher gives scores but no yards or turnovers, so those are 0 and pointsOnly marks that
  // they are not real figures.
  auto played = [](int line, int week, int away, int awayPoints, int home, int homePoints,
                   int homeLine, int total) {
    ImportRow row = game(line, week, away, home);
    row.figures = GameFigures{{awayPoints, 0, 0, 0}, {homePoints, 0, 0, 0}};
    row.pointsOnly = true;
    // The file's spread is positive when the home team is favoured, the opposite of the line kept
    // here, so a spread of 7 becomes -70.
    row.homeLineTenths = homeLine;
    row.totalTenths = total;
    return row;
  };
  // Without scores there are no figures at all, yet pointsOnly is still set; the lines are
  // optional because the last row has neither.
  auto unplayed = [](int line, int week, int away, int home, std::optional<int> homeLine,
                     std::optional<int> total) {
    ImportRow row = game(line, week, away, home);
    row.pointsOnly = true;
    row.homeLineTenths = homeLine;
    row.totalTenths = total;
    return row;
  };
  EXPECT_EQ(read.rows, (std::vector<ImportRow>{
                           played(2, 13, 8, 15, 7, 33, -70, 465),  // NE favoured by 7
                           played(3, 14, 2, 30, 3, 44, -35, 555),
                           played(4, 14, 10, 37, 1, 9, 70, 445),  // the visitors favoured
                           played(5, 14, 12, 0, 6, 31, 15, 435),
                           unplayed(6, 14, 9, 5, 25, 415),
                           unplayed(7, 15, 1, 11, -45, 445),
                           unplayed(8, 16, 4, 10, std::nullopt, std::nullopt),
                       }));
  EXPECT_EQ(read.otherSeasonRows, 0);

  // Asked for the following season, the same seven rows are counted as another season's, without
  // rows or errors.
  ImportRows nextSeason =
      readImportRows(fixture("public-schedule-sample.csv"), "sched.csv", TEAMS, YEAR + 1);
  EXPECT_TRUE(nextSeason.errors.empty());
  EXPECT_TRUE(nextSeason.rows.empty());
  EXPECT_EQ(nextSeason.otherSeasonRows, 7);
}

TEST(ImportRows, ThePublicScheduleFileFaultsAndRounds) {
  // Row c has an unknown round and team but brings no error, because its season is checked first
  // and is not the one asked for. Row b shows that one row can report two faults.
  std::string text =
      "game_id,season,game_type,week,away_team,away_score,home_team,home_score,spread_line\n"
      "a,2025,WC,19,PHI,20,LAC,,-2.5\n"
      "b,2025,PRE,1,PHI,,KC,,\n"
      "c,2024,XX,1,nobody,,,,\n"
      "d,25,REG,1,PHI,1,LAC,2,\n"
      "e,2025,sb,22,NE,20,SEA,24,-4.5\n";
  ImportRows read = readImportRows(text, "sched.csv", TEAMS, YEAR);
  EXPECT_EQ(errorTexts(read),
            (std::vector<std::string>{
                "sched.csv, line 2, column home_score: expected both scores or neither, found an "
                "empty field",
                "sched.csv, line 3, column game_type: expected REG, WC, DIV, CON or SB, found "
                "\"PRE\"",
                "sched.csv, line 3, column home_team: expected a team's code, name or number, "
                "found \"KC\"",
                "sched.csv, line 5, column season: expected a whole number from 1000 to 9999, "
                "found \"25\""}));
  // Only row e is left. Its round is written in lower case and is number 4, the last in the order
  // WC, DIV, CON, SB. The spread of -4.5 turns into a home line of 45.
  ImportRow final = game(6, 22, 7, 10);
  final.round = 4;
  final.figures = GameFigures{{20, 0, 0, 0}, {24, 0, 0, 0}};
  final.pointsOnly = true;
  final.homeLineTenths = 45;
  EXPECT_EQ(read.rows, std::vector<ImportRow>{final});
  EXPECT_EQ(read.otherSeasonRows, 1);

  // The header is still taken as the public schedule's without its season column. The spread and
  // total columns are not among the errors, so they may be absent.
  ImportRows headerless =
      readImportRows("game_id,game_type,week,away_team,home_team\n", "sched.csv", TEAMS, YEAR);
  EXPECT_EQ(errorTexts(headerless),
            (std::vector<std::string>{
                "sched.csv, line 1, column season: missing from the header row",
                "sched.csv, line 1, column away_score: missing from the header row",
                "sched.csv, line 1, column home_score: missing from the header row"}));
}

}  // namespace
}  // namespace tallyhawk
