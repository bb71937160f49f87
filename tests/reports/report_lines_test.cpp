#include "reports/report_lines.h"

#include <gtest/gtest.h>

#include "reports/report_fixture.h"
#include "support/folder_season.h"
#include "support/test_run.h"

namespace tallyhawk {
namespace {

using testing::fixtureBets;
using testing::fixturePicks;
using testing::pick;

struct ReportLinesTest : ::testing::Test {
  testing::TestRun run;
  Context& ctx = run.ctx;
  testing::ReportSeason season{ctx};
};

TEST_F(ReportLinesTest, TheBetsOfTheWeekInRecordOrderWithTheirResults) {
  season.writeBets(fixtureBets());
  ReportLines report = betsReport(ctx, ReportMode::View);
  ASSERT_EQ(report.lastRow, 11) << "records 1, 2, 3, 4, 7 and 9";
  const char* rows[] = {
      "        $110  ALDER OWLS      -3.5  Birch Elks                   W",
      "        $250  Cedar Moles     +7.0  DOVER WASPS                  L",
      "        $100  ALDER OWLS       vs.  Birch Elks     U    +41.5    W",
      "        $200  ALDER OWLS       vs.  Birch Elks     O    +41.0    T",
      "      $32750  Elm Otters      +0.0  FENWICK CROWS                 ",
      "         $75  FENWICK CROWS    vs.  Elm Otters     O    +44.5     ",
  };
  for (int n = 6; n <= 11; ++n) {
    EXPECT_EQ(report.line(n), rows[n - 6]) << "line " << n;
    EXPECT_EQ(report.line(n).size(), 66u);
  }
  for (int n = 0; n <= 11; ++n) {
    EXPECT_EQ(report.betRecordAt(n), n == 10 ? 7 : n == 11 ? 9 : 0) << "only open bets, line " << n;
  }
  EXPECT_EQ(report.line(1), std::string(31, ' ') + "Tallyhawk");
  EXPECT_EQ(report.line(2), std::string(26, ' ') + "Bets For Weekend Of 10/02/94");
  EXPECT_EQ(report.line(3), "");
  EXPECT_EQ(report.line(4), "      Amount  Team Bet      Spread  Other Team    U/O  Spread  W/L/T");
  EXPECT_EQ(report.line(5), "      ------  ---- ---      ------  ----- ----    ---  ------  -----");
  EXPECT_EQ(betsReport(ctx, ReportMode::Print).line(1), std::string(30, ' ') + "Tallyhawk");
}

TEST_F(ReportLinesTest, ThePicksOfTheWeekLeavingOutWithdrawnOnes) {
  season.writePicks(fixturePicks());
  ReportLines report = picksReport(ctx, ReportMode::Print);
  ASSERT_EQ(report.lastRow, 9);
  EXPECT_EQ(report.line(6), "                 ALDER OWLS      -3.5  vs. Birch Elks       W");
  EXPECT_EQ(report.line(7), "                 Cedar Moles     +7.0  vs. DOVER WASPS      L");
  EXPECT_EQ(report.line(8), "                 Elm Otters      +3.0  vs. FENWICK CROWS");
  EXPECT_EQ(report.line(9), "                 HALE LYNXES     -3.0  vs. Glen Herons      T");
  EXPECT_EQ(report.line(0), "Printing Picks Report...");
  EXPECT_EQ(report.line(2), std::string(26, ' ') + "Picks For Weekend Of 10/02/94");
  EXPECT_EQ(report.line(4), "                 Pick          Spread      Other Team     W/L/T");
  EXPECT_EQ(report.line(5), "                 ----          ------      ----- ----     -----");
}

TEST_F(ReportLinesTest, APickIsJudgedAgainstItsLine) {
  struct Case {
    std::int16_t lineTenths, points, otherPoints;
    const char* result;
  };
  for (Case c : {Case{-30, 20, 17, "    T"},
                 {-35, 20, 17, "    L"},
                 {-25, 20, 17, "    W"},
                 {35, 14, 17, "    W"},
                 {0, 0, 0, ""},
                 {-30, 0, 3, "    L"}}) {
    std::string row =
        pickRow(pick(5, -1, 1, 2, c.lineTenths, c.points, c.otherPoints), 1, ctx.teamNames);
    EXPECT_EQ(row.substr(56), c.result) << c.lineTenths << " " << c.points << "-" << c.otherPoints;
  }
}

TEST_F(ReportLinesTest, AWeekWithoutRowsSaysSoAndAnUndatedWeekIsNamed) {
  season.writeBets(fixtureBets());
  ctx.currentWeek = 6;
  EXPECT_EQ(betsReport(ctx, ReportMode::View).line(6), "            No Bets For This Week...");
  EXPECT_EQ(betsReport(ctx, ReportMode::View).lastRow, 5);
  EXPECT_EQ(picksReport(ctx, ReportMode::View).line(6), "            No Picks For This Week...")
      << "a missing picks file is an empty one";
  EXPECT_TRUE(season.folder.exists("PICKS94P.DAT"));

  ctx.currentWeek = 18;
  testing::setSixDigitWeekDate(ctx, 18, 0);
  EXPECT_EQ(betsReport(ctx, ReportMode::View).line(2),
            std::string(26, ' ') + "Bets For Weekend Of Wild Card");
  testing::setSixDigitWeekDate(ctx, 18, 50109);
  EXPECT_EQ(betsReport(ctx, ReportMode::View).line(2),
            std::string(26, ' ') + "Bets For Weekend Of 01/09/05")
      << "yymmdd padded to six digits";
}

TEST_F(ReportLinesTest, ADamagedRecordShowsAsDamagedAndCannotBeDeleted) {
  std::vector<BetRecord> bets = fixtureBets();
  bets.push_back({5, 77, 0, 1, 0, 2, 0, 0, 0, 10, 100});  // 10: no such kind
  bets.push_back({5, -1, 5, 1, 0, 2, 0, 0, 0, 10, 100});  // 11: no such result
  bets.push_back({5, -1, 0, 0, 0, 2, 0, 0, 0, 10, 100});  // 12: no team 0
  bets.push_back({5, 1, 0, 1, 0, 29, 0, 1, 0, 10, 100});  // 13: no team 29
  season.writeBets(bets);
  ReportLines report = betsReport(ctx, ReportMode::View);
  ASSERT_EQ(report.lastRow, 15);
  for (int n = 12, record = 10; n <= 15; ++n, ++record) {
    EXPECT_EQ(report.line(n), "            Bet Record " + std::to_string(record) + " Is Damaged");
    EXPECT_EQ(report.betRecordAt(n), 0) << "record " << record;
  }

  std::vector<PickRecord> picks = fixturePicks();
  picks.push_back(pick(5, 3, 1, 2, 0, 0, 0));
  picks.push_back(pick(5, 0, 1, -4, 0, 0, 0));
  season.writePicks(picks);
  ReportLines pickReport = picksReport(ctx, ReportMode::View);
  EXPECT_EQ(pickReport.line(10), "            Pick Record 7 Is Damaged");
  EXPECT_EQ(pickReport.line(11), "            Pick Record 8 Is Damaged");
}

TEST_F(ReportLinesTest, UpperCasingChangesOnlyTheLettersAToZ) {
  ctx.teamNames[0] = "Caf\x82 \x84ls 9ers";  // 13 characters with CP437 letters
  std::string row = betRow({5, -1, 0, 1, 0, 2, 0, -1, 0, 10, 100}, 1, ctx.teamNames);
  EXPECT_EQ(row.substr(14, 13), "CAF\x82 \x84LS 9ERS");
}

}  // namespace
}  // namespace tallyhawk
