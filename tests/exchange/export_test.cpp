// The exports of the 1994 sample: the bets of a fixture as a checked-in CSV, the
// year-to-date table to the cent as the screen shows it, and the games read back by
// the import into a fresh copy of the season giving the same files.
#include "exchange/season_export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "exchange/exchange_fixture.h"
#include "reports/report_fixture.h"
#include "reports/year_to_date.h"
#include "season/file_layout.h"
#include "support/test_run.h"
#include "ui/colour_scheme.h"

namespace tallyhawk {
namespace {

// Binary mode keeps the line ends as they are on disk, so the comparison is byte for byte. A file
// that can't be opened gives an empty string, which then shows up as a failed comparison.
std::string checkedIn(const std::string& name) {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ExportTest : ::testing::Test {
  testing::SampleSeason season;

  // The export reads the folder's files and not records in memory, so a test must write its bets
  // or run its import before it calls this. Without a week the export is asked for with no week to
  // limit it.
  std::string exported(ExportTable table, std::optional<int> week = std::nullopt) {
    return exportFromFolder(".", season.shape.shape, season.shape.format, table, week);
  }
};

TEST_F(ExportTest, BetsOfAFixtureAreTheCheckedInCsv) {
  season.writeBets(testing::fixtureBets());
  EXPECT_EQ(exported(ExportTable::Bets), checkedIn("export-bets.csv"));
  std::string week3 = exported(ExportTable::Bets, 3);
  // Everything after the header is compared, so this also proves that week 3 gives a single row.
  // Its last field is the stake with the vigorish on top: 4.5 percent of 100.00 is 4.50, hence
  // -104.50.
  EXPECT_EQ(week3.substr(week3.find('\n') + 1),
            "8,3,1994-09-18,under,Bramblewood,Ashby Forge,45,100.00,4.5,lost,20,24,-104.50\n");
}

// The figures of the screen's year-to-date table, row by row: "1,110.00" as 1110.00,
// "+$835.00" as 835.00.
std::vector<std::vector<std::string>> screenFigures(testing::TestRun& run) {
  // Four rows come back, in the order of the screen, each with its label as the first word. A
  // minus sign is not stripped, so a loss keeps its sign for the comparison with the CSV.
  std::vector<std::vector<std::string>> rows;
  for (int row = 13; row <= 17; ++row) {
    if (row == 16) continue;  // the rule above the totals
    std::istringstream words(run.row(row, 14, 54));
    std::vector<std::string> figures;
    // Splitting at blanks makes the width of the columns irrelevant, but it needs each label to be
    // one word, or the figures after it would shift.
    for (std::string word; words >> word;) {
      std::string figure;
      for (char c : word)
        if (c != ',' && c != '$' && c != '+') figure += c;
      figures.push_back(figure);
    }
    rows.push_back(figures);
  }
  return rows;
}

TEST_F(ExportTest, YearToDateIsTheScreensFiguresToTheCent) {
  season.writeBets(testing::fixtureBets());
  testing::TestRun run;
  run.ctx.colours = *schemeColours(3);
  // The table is drawn and then waits for a key, so its rows can be read from the screen once this
  // returns true.
  ASSERT_TRUE(run.runUntilWaiting([&] { showYearToDate(run.ctx, false); }));
  std::vector<std::vector<std::string>> screen = screenFigures(run);

  std::istringstream csv(exported(ExportTable::YearToDate));
  std::string line;
  std::getline(csv, line);
  EXPECT_EQ(line, "kind,won,lost,vigorish,net");
  const char* labels[] = {"Team", "Under", "Over", "Total"};
  for (std::size_t k = 0; k < 4; ++k) {
    // A missing row stops the test here, before an old line could be compared again.
    ASSERT_TRUE(std::getline(csv, line));
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, ',');) fields.push_back(field);
    // The CSV's own kind is dropped and the screen's label is checked by itself, so that only the
    // figures of the two have to agree.
    fields.erase(fields.begin());
    ASSERT_EQ(screen[k].front(), labels[k]);
    EXPECT_EQ(fields, std::vector<std::string>(screen[k].begin() + 1, screen[k].end()))
        << labels[k];
  }
}

TEST_F(ExportTest, GamesReadBackByTheImportGiveTheSameSeason) {
  // The rows mix the cases an export could lose: a negative rushing figure, a line of 0 as against
  // no line, a game with a line but no score, and post-season games with and without figures.
  std::string figures =
      "week,away,home,away_points,away_rush,away_pass,away_turnovers,home_points,home_rush,"
      "home_pass,home_turnovers,home_line\n"
      "1,Ashby Forge,Ironvale,17,95,180,1,24,120,250,2,-3.5\n"
      "1,Brindle Cove,Port Calder,21,-5,301,0,20,140,99,3,0\n"
      "2,Port Calder,Ashby Forge,,,,,,,,,7\n"
      "18,Ashby Forge,Ironvale,10,80,120,1,14,90,200,0,-2.5\n"
      "18,Brindle Cove,Port Calder,,,,,,,,,\n";
  season.writeBets({testing::openBet(1, BET_SIDE, 13, 1, BET_ON_HOME, -35)});
  // Taken after the bet is written and before anything is imported, so that going back to it makes
  // the bet open and the games unplayed again.
  testing::FolderBytes fresh = season.bytes();
  ImportOutcome entered = season.import(figures);
  ASSERT_TRUE(entered.errors.empty()) << testing::errorTexts(entered.errors).front();
  testing::FolderBytes played = season.bytes();
  std::string games = exported(ExportTable::Games);

  // Without this the second import would meet games already played and post-season match-ups
  // already filled, and equal files would prove nothing.
  season.restore(fresh);
  ImportOutcome readBack = season.import(games);
  ASSERT_TRUE(readBack.errors.empty()) << testing::errorTexts(readBack.errors).front();
  // The whole folder is compared, so the bet settled by the first import must be settled alike by
  // the second.
  EXPECT_EQ(season.bytes(), played);
  // The unplayed game has ten empty fields after its teams: eight figures, the line and the total.
  // Zeros there would be read back as a game that was played. The total is empty in the played row
  // too, as its import gave none.
  EXPECT_EQ(exported(ExportTable::Games, 18),
            "week,date,away,home,away_points,away_rush,away_pass,away_turnovers,home_points,"
            "home_rush,home_pass,home_turnovers,home_line,total\n"
            "18,1994-12-31,Ashby Forge,Ironvale,10,80,120,1,14,90,200,0,-2.5,\n"
            "18,1994-12-31,Brindle Cove,Port Calder,,,,,,,,,,\n");
}

}  // namespace
}  // namespace tallyhawk
