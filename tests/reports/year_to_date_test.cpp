/*
 * Sums settled bets into a table of won, lost, vigorish and net for team, under and over bets, and
 * checks it as exact text. The tests write bets to a season folder and read them back through the
 * bets file, so record encoding is part of what is checked. Later tests show the same table in a
 * screen window and on paper, where only the surroundings differ. In each case the bets must be
 * written before the file is opened or the report is run.
 */
#include "reports/year_to_date.h"

#include <gtest/gtest.h>

#include "reports/report_fixture.h"
#include "reports/run_report.h"
#include "season/season_files.h"
#include "support/test_run.h"

namespace tallyhawk {
namespace {

struct YearToDateTest : ::testing::Test {
  testing::TestRun run;
  Context& ctx = run.ctx;
  testing::ReportSeason season{ctx};

  // Each call replaces the bets of the call before it, so one test can compare several lists.
  std::array<std::string, 10> linesFor(const std::vector<BetRecord>& bets) {
    season.writeBets(bets);
    return yearToDateLines(sumSettledBets(openBets(classicLayout())));
  }
};

std::vector<BetRecord> copies(int count, BetRecord bet) {
  return std::vector<BetRecord>(static_cast<std::size_t>(count), bet);
}

TEST_F(YearToDateTest, EverySettledBetOfTheSeasonWhateverItsWeek) {
  std::array<std::string, 10> lines = linesFor(testing::fixtureBets());
  // The net is won less lost less vigorish: 1,110 - 250 - 25 = 835. The total row adds the
  // columns: 1,210 - 350 - 29.50 = 830.50.
  EXPECT_EQ(lines[5], "Team     1,110.00      250.00       25.00     +$835.00");
  EXPECT_EQ(lines[6], "Under      100.00      100.00        4.50       -$4.50");
  EXPECT_EQ(lines[7], "Over         0.00        0.00        0.00       +$0.00");
  EXPECT_EQ(lines[8], "       ----------  ----------  ----------   ----------");
  EXPECT_EQ(lines[9], "Total   $1,210.00     $350.00      $29.50     +$830.50");
  EXPECT_EQ(lines[1], std::string(31, ' ') + "Tallyhawk");
  EXPECT_EQ(lines[2], std::string(26, ' ') + "Year To Date Betting Results");
  EXPECT_EQ(lines[3], "            Won        Lost         Vig        Total");
  EXPECT_EQ(lines[4], "            ---        ----         ---        -----");
}

TEST_F(YearToDateTest, PushesOpenAndDeletedBetsAddNothingAndVigIsChargedOnLossesOnly) {
  // The second field is the kind (-1 team, 1 under, 2 over, 0 deleted) and the third the result
  // (-1 won, 1 lost, 2 pushed, 0 open). The last two are the dollars and the vigorish in tenths of
  // a percent, so the second bet costs 150 x 10 % = 15.00.
  std::array<std::string, 10> lines = linesFor({
      {1, -1, -1, 1, 0, 2, 0, -1, 0, 300, 100},  // won
      {2, -1, 1, 1, 0, 2, 0, -1, 0, 150, 100},   // lost at 10 %
      {3, 1, 1, 1, 0, 2, 0, 1, 0, 100, 45},      // under lost at 4.5 %
      {4, 2, 2, 1, 0, 2, 0, 1, 0, 200, 100},     // over pushed
      {5, -1, 0, 1, 0, 2, 0, -1, 0, 50, 100},    // open
      {6, 0, 1, 1, 0, 2, 0, -1, 0, 70, 100},     // deleted
      {7, 1, 1, 1, 0, 2, 0, 1, 0, 0, 0},         // lost without vigorish
  });
  EXPECT_EQ(lines[5], "Team       300.00      150.00       15.00     +$135.00");
  EXPECT_EQ(lines[6], "Under        0.00      100.00        4.50     -$104.50");
  EXPECT_EQ(lines[7], "Over         0.00        0.00        0.00       +$0.00");
  EXPECT_EQ(lines[9], "Total     $300.00     $250.00      $19.50      +$30.50");

  // With no bets at all the table keeps its rows, and a net of zero carries a plus sign.
  lines = linesFor({});
  EXPECT_EQ(lines[5], "Team         0.00        0.00        0.00       +$0.00");
  EXPECT_EQ(lines[9], "Total       $0.00       $0.00       $0.00       +$0.00");
}

TEST_F(YearToDateTest, EachVigorishIsRoundedToTheCentAndOverflowShowsAPercentSign) {
  // One bet's vigorish is 333 x 4.5 % = 14.985. Rounding each bet gives 21 x 14.99 = 314.79, while
  // rounding only the sum would give 314.69.
  std::array<std::string, 10> lines = linesFor(copies(21, {1, 1, 1, 1, 0, 2, 0, 1, 0, 333, 45}));
  EXPECT_EQ(lines[6].substr(19, 10), "  6,993.00");
  EXPECT_EQ(lines[6].substr(31, 10), "    314.79") << "21 times 14.985, half up: 14.99";
  EXPECT_EQ(lines[6].substr(41, 13), "   -$7,307.79") << "the net of its columns";

  // 31 x 32,750 = 1,015,250.00 is too wide for its column. The percent sign takes the first place
  // and the rightmost characters stay, so the columns of 10, 12 and 13 places cut the number at
  // different points.
  lines = linesFor(copies(31, {1, -1, -1, 1, 0, 2, 0, -1, 0, 32750, 100}));
  EXPECT_EQ(lines[5].substr(7, 10), "%15,250.00");
  EXPECT_EQ(lines[9].substr(5, 12), "%,015,250.00");
  EXPECT_EQ(lines[5].substr(41, 13), "%1,015,250.00");
}

TEST_F(YearToDateTest, SumsAbove100000KeepTheirCents) {
  // 1601 lost side bets of $333 at 7 %: $23.31 of vigorish each.
  std::array<std::string, 10> lines =
      linesFor(copies(1601, {1, -1, 1, 1, 0, 2, 0, -1, 0, 333, 70}));
  // A 32-bit float steps by 1/16 at this size and could not hold 570,452.31 to the cent.
  EXPECT_EQ(lines[5], "Team         0.00  533,133.00   37,319.31 -$570,452.31");
  EXPECT_EQ(lines[9], "Total       $0.00 $533,133.00  $37,319.31 -$570,452.31");
}

TEST_F(YearToDateTest, RecordsWithAKindOrResultNoBetCanHaveOrNegativeMoneyAreLeftOut) {
  std::vector<BetRecord> bets = testing::fixtureBets();
  bets.push_back({5, 77, -1, 1, 0, 2, 0, 0, 0, 500, 100});
  bets.push_back({5, -1, 9, 1, 0, 2, 0, 0, 0, 500, 100});
  bets.push_back({5, -2, 1, 1, 0, 2, 0, 0, 0, 500, 100});
  bets.push_back({5, -1, 1, 1, 0, 2, 0, 0, 0, -500, 100});  // a loss of -500 would gain
  bets.push_back({5, 1, -1, 1, 0, 2, 0, 1, 0, -300, 100});
  bets.push_back({5, 2, 1, 1, 0, 2, 0, 1, 0, 200, -100});  // a negative vigorish
  // Comparing the whole table shows that none of the six added records reaches any column or
  // total.
  EXPECT_EQ(linesFor(bets), linesFor(testing::fixtureBets()));
}

TEST_F(YearToDateTest, OnScreenTheTableOnlyInAWindowUntilAKey) {
  season.writeBets(testing::fixtureBets());
  ASSERT_TRUE(run.runUntilWaiting([&] { showYearToDate(ctx, false); }));
  std::array<std::string, 10> lines = yearToDateLines(sumSettledBets(openBets(classicLayout())));
  for (int row = 11; row <= 17; ++row) {
    const std::string& line = lines[static_cast<std::size_t>(row - 8)];
    EXPECT_EQ(run.row(row, 14, static_cast<int>(line.size())), line) << "row " << row;
    EXPECT_EQ(run.console.attrAt(row, 14), ctx.colours.item);
  }
  EXPECT_EQ(run.console.charAt(10, 12), 0xC9) << "the window's corner";
  EXPECT_EQ(run.console.charAt(18, 69), 0xBC);

  // The first run has no key and is left waiting in the window. This one gets a key, so the
  // command ends and the screen can be compared with its state before.
  testing::TestRun keyed;
  keyed.ctx.colours = ctx.colours;
  Screen before = keyed.ctx.screen;
  keyed.console.keys("x");
  EXPECT_FALSE(keyed.runUntilWaiting([&] { showYearToDate(keyed.ctx, false); }));
  EXPECT_EQ(keyed.ctx.screen.cells, before.cells) << "the window is gone";
}

TEST_F(YearToDateTest, PrintedTheTableFollowsTheTitleAfterOneEmptyLine) {
  season.writeBets(testing::fixtureBets());
  // The key is queued before the call because runReport is called directly here and has to run to
  // its end.
  run.console.keys("x");
  runReport(ctx, ReportMode::Print, ReportKind::YtdBets);
  std::string expected = std::string(31, ' ') + "Tallyhawk\r\n" + std::string(26, ' ') +
                         "Year To Date Betting Results\r\n\r\n";
  std::array<std::string, 10> lines = yearToDateLines(sumSettledBets(openBets(classicLayout())));
  // The title lines carry their own indent, but the table's lines are moved 12 places to the right
  // on paper.
  for (std::size_t m = 3; m <= 9; ++m) expected += std::string(12, ' ') + lines[m] + "\r\n";
  EXPECT_EQ(run.console.printed, expected + "\f");
}

}  // namespace
}  // namespace tallyhawk
