// "Import Data..." with IMPORT.CSV in the season folder: the window of what was
// imported, the file deleted or kept as "Delete Import File" says, and the window of
// the first errors, which writes nothing and keeps the file.
#include "exchange/import_window.h"

#include <gtest/gtest.h>

#include "app/settings_commands.h"
#include "exchange/exchange_fixture.h"
#include "season/settings.h"
#include "support/test_run.h"
#include "ui/colour_scheme.h"

namespace tallyhawk {
namespace {

// Figures and a line stand in the same row, so a single game counts under both in the summary.
const std::string WEEK_ONE =
    "week,away,home,away_points,away_rush,away_pass,away_turnovers,home_points,home_rush,"
    "home_pass,home_turnovers,home_line\n"
    "1,Ashby Forge,Ironvale,17,95,180,1,24,120,250,2,-3.5\n";

// Members are built in the order they are declared: the season folder is in place before the run
// is made, and outlasts it.
struct ImportWindowTest : ::testing::Test {
  testing::SampleSeason season;
  testing::TestRun run;

  void SetUp() override { run.ctx.colours = *schemeColours(3); }
  void writeImportFile(const std::string& text) {
    season.folder.writeFile(IMPORT_FILE, {text.begin(), text.end()});
  }
  // The rows of text inside the window's frame, trimmed, while it waits for a key.
  std::vector<std::string> windowRows() {
    // The check is an EXPECT because gtest's ASSERT macros return without a value and so can't be
    // used in a function that returns one.
    EXPECT_TRUE(run.runUntilWaiting([&] { importDataCommand(run.ctx); }));
    std::vector<std::string> rows;
    for (int row = 3; row <= 22; ++row) {
      std::string text = run.row(row, 5, 72);
      // Only blanks at the end are cut, so indents stay and the expected rows must contain them.
      // In a row of blanks nothing is found, and npos + 1 wraps to 0, which empties the text.
      text.erase(text.find_last_not_of(' ') + 1);
      // Empty rows and rows that begin with the frame's character are left out, so the rows
      // returned don't show where blank rows lie in the window.
      if (!text.empty() && text.front() != FRAME) rows.push_back(text);
    }
    return rows;
  }
  static constexpr char FRAME = '\xCD';
};

TEST_F(ImportWindowTest, TheSummaryAndTheFileDeletedOrKept) {
  for (std::int16_t deleting : {FLAG_ON, FLAG_OFF}) {
    // The file is written anew for each pass, since the first pass deletes it. The second pass
    // meets the game already played; a row that brings figures still counts for both the figures
    // and the line.
    writeImportFile(WEEK_ONE);
    run.ctx.settings.deleteImportFile = deleting;
    std::string fate = deleting == FLAG_ON ? "IMPORT.CSV is deleted."
                                           : "IMPORT.CSV is kept (\"Delete Import File\" is off).";
    EXPECT_EQ(windowRows(), (std::vector<std::string>{
                                "IMPORT.CSV Imported",
                                "1 game got its figures, 1 game its lines.",
                                "0 bets and 0 picks settled.",
                                fate,
                                std::string(23, ' ') + "Press Any Key To Continue",
                            }));
    EXPECT_EQ(season.folder.exists(IMPORT_FILE), deleting == FLAG_OFF);
    EXPECT_EQ(season.slot(1, 0).homePoints, 24);
  }
}

TEST_F(ImportWindowTest, ErrorsAreListedWithTheirLinesAndNothingIsWritten) {
  // Deleting is switched on to show that errors keep the file even so.
  run.ctx.settings.deleteImportFile = FLAG_ON;
  writeImportFile(WEEK_ONE +
                  "2,Ashby Forge,Ironvale,,,,,,,,,\n1,Ashby Forge,Springfield,,,,,,,,,\n");
  // Taken after the import file is written, so the comparison at the end covers that file as well
  // as the season.
  testing::FolderBytes before = season.bytes();
  EXPECT_EQ(windowRows(),
            (std::vector<std::string>{
                "Nothing Imported: 2 Errors In IMPORT.CSV",
                "IMPORT.CSV, line 3: week 2 has no game of Ashby Forge at Ironvale",
                "IMPORT.CSV, line 4, column home: expected a team's code, name or number,",
                "  found \"Springfield\"",
                std::string(23, ' ') + "Press Any Key To Continue",
            }));
  EXPECT_EQ(season.bytes(), before) << "the file kept, the season as it was";

  std::string many = "week,away,home\n";
  for (int row = 0; row < 30; ++row) many += "2,Ashby Forge,Ironvale\n";
  writeImportFile(many);
  std::vector<std::string> rows = windowRows();
  ASSERT_EQ(rows.size(), 16u) << "the title, 13 errors, the rest counted, the prompt";
  EXPECT_EQ(rows.front(), "Nothing Imported: 30 Errors In IMPORT.CSV");
  EXPECT_EQ(rows[13], "IMPORT.CSV, line 14: week 2 has no game of Ashby Forge at Ironvale");
  EXPECT_EQ(rows[14], "... and 17 more");
}

TEST(WrappedLines, BreakAtBlanksOrWithinAWordTooLong) {
  // The indent of a continued row counts towards the width. "one two" takes 7 of 8 places, and "
  // three" 7 again; with a width of 4 the later rows have room for just two letters.
  EXPECT_EQ(wrappedLines("one two three", 8), (std::vector<std::string>{"one two", "  three"}));
  EXPECT_EQ(wrappedLines("abcdefghij", 4),
            (std::vector<std::string>{"abcd", "  ef", "  gh", "  ij"}));
  EXPECT_EQ(wrappedLines("short", 8), std::vector<std::string>{"short"});
}

}  // namespace
}  // namespace tallyhawk
