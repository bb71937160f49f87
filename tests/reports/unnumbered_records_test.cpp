// A bets or picks file longer than its record numbers reach: the report shows what
// the numbered records hold and ends with a row that says the file is damaged.
#include <gtest/gtest.h>

#include <filesystem>

#include "reports/report_fixture.h"
#include "reports/report_lines.h"
#include "season/season_files.h"
#include "support/test_run.h"

namespace tallyhawk {
namespace {

TEST(UnnumberedRecords, TheReportSaysTheFileIsDamagedAfterTheRowsItCouldRead) {
  testing::TestRun run;
  testing::ReportSeason season{run.ctx};
  season.writeBets(testing::fixtureBets());
  season.writePicks(testing::fixturePicks());
  ReportLines bets = betsReport(run.ctx, ReportMode::View);
  ReportLines picks = picksReport(run.ctx, ReportMode::View);
  for (auto [name, length] :
       {std::pair{BETS_FILE, BET_RECORD_SIZE}, {PICKS_FILE, PICK_RECORD_SIZE}}) {
    std::filesystem::resize_file(season.folder.path() / name,
                                 static_cast<std::uintmax_t>(MOST_RECORDS + 1) * length);
  }
  for (auto [before, after, name] :
       {std::tuple{bets, betsReport(run.ctx, ReportMode::View), BETS_FILE},
        {picks, picksReport(run.ctx, ReportMode::View), PICKS_FILE}}) {
    ASSERT_EQ(after.lastRow, before.lastRow + 1) << name;
    for (int n = 0; n <= before.lastRow; ++n) EXPECT_EQ(after.line(n), before.line(n)) << name;
    EXPECT_EQ(after.line(after.lastRow),
              std::string(12, ' ') + name + " Is Damaged: Records After 32767 Are Not Read");
    EXPECT_EQ(after.betRecordAt(after.lastRow), 0) << "nothing to delete";
  }
}

}  // namespace
}  // namespace tallyhawk
