#include "reports/run_report.h"

#include <gtest/gtest.h>

#include "reports/report_fixture.h"
#include "support/test_run.h"

namespace tallyhawk {
namespace {

const std::string CRLF = "\r\n";

struct RunReportTest : ::testing::Test {
  testing::TestRun run;
  Context& ctx = run.ctx;
  testing::ReportSeason season{ctx};

  // Prints the report, acknowledging the completion message; answers the bytes.
  std::string printed(ReportKind kind) {
    run.console.printed.clear();
    run.console.keys("x");
    EXPECT_FALSE(run.runUntilWaiting([&] { runReport(ctx, ReportMode::Print, kind); }));
    return run.console.printed;
  }
};

TEST_F(RunReportTest, APrintedBetsReportIsTheWholeLinesWithTheirPageLayout) {
  season.writeBets(testing::fixtureBets());
  std::string expected =
      std::string(30, ' ') + "Tallyhawk" + CRLF + std::string(26, ' ') +
      "Bets For Weekend Of 10/02/94" + CRLF + CRLF + CRLF +
      "      Amount  Team Bet      Spread  Other Team    U/O  Spread  W/L/T" + CRLF +
      "      ------  ---- ---      ------  ----- ----    ---  ------  -----" + CRLF;
  ReportLines report = betsReport(ctx, ReportMode::Print);
  for (int n = 6; n <= 11; ++n) expected += report.line(n) + CRLF;
  EXPECT_EQ(printed(ReportKind::Bets), expected + CRLF + "\f");
}

TEST_F(RunReportTest, AWeekWithoutRowsPrintsTheNoneLineLast) {
  ctx.currentWeek = 6;
  std::string bytes = printed(ReportKind::Picks);
  EXPECT_TRUE(bytes.ends_with("-----\r\n            No Picks For This Week...\r\n\f"));
}

TEST_F(RunReportTest, TheLinesGrowWithTheWeek) {
  std::vector<BetRecord> bets(90, {5, -1, -1, 1, 0, 2, 0, -1, 0, 100, 100});
  season.writeBets(bets);
  std::string bytes = printed(ReportKind::Bets);
  std::string row = betsReport(ctx, ReportMode::Print).line(6) + CRLF;
  std::size_t rows = 0;
  for (std::size_t at = bytes.find(row); at != std::string::npos; at = bytes.find(row, at + 1)) {
    ++rows;
  }
  EXPECT_EQ(rows, 90u);
  EXPECT_TRUE(bytes.ends_with(row + CRLF + "\f"));
}

TEST_F(RunReportTest, ThePrintingWindowGoesWithTheReport) {
  season.writeBets(testing::fixtureBets());
  Screen before = ctx.screen;
  run.console.keys("x");
  EXPECT_FALSE(run.runUntilWaiting([&] { runReport(ctx, ReportMode::Print, ReportKind::Bets); }));
  EXPECT_TRUE(ctx.screen.cells == before.cells);

  run.console.printerStatuses = {0x08, 0x08};
  ASSERT_TRUE(run.runUntilWaiting([&] { runReport(ctx, ReportMode::Print, ReportKind::Bets); }));
  EXPECT_EQ(run.row(13, 16, 49), "\xC9" + std::string(47, '\xCD') + "\xBB");
  EXPECT_EQ(run.row(14, 16, 49), "\xBA Printer Is Not Ready..." + std::string(23, ' ') + "\xBA");
  EXPECT_EQ(run.row(15, 16, 49), "\xC8" + std::string(47, '\xCD') + "\xBC");
}

}  // namespace
}  // namespace tallyhawk
