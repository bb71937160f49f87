/*
 * Follows bets from the file through bankrollOf to weekly sums, drawdown and chart, and compares
 * the printed rows as text. Most cases write a small bets file, build a Bankroll from it and check
 * both its numbers and the lines that bankrollLines makes of them. Money is held in cents and bars
 * are measured in half cells, so the expected rows can be worked out by hand. Vigorish is charged
 * on lost bets alone.
 */
#include "reports/bankroll.h"

#include <gtest/gtest.h>

#include "reports/bankroll_report.h"
#include "reports/folder_season.h"
#include "reports/report_fixture.h"
#include "reports/year_to_date.h"
#include "support/test_run.h"

namespace tallyhawk {
namespace {

// (week, kind, result, amount, vigTenths); the teams do not matter here.
BetRecord bet(std::int16_t week, std::int16_t kind, std::int16_t result, std::int16_t amount,
              std::int16_t vigTenths) {
  // Every kind but a side bet, a deleted one included, gets the totals side.
  std::int16_t side = kind == BET_SIDE ? BET_ON_HOME : BET_ON_TOTALS;
  return {week, kind, result, 1, 0, 2, 0, side, -30, amount, vigTenths};
}

// Bars of the chart as the code page draws them: a right half block ends a loss's bar
// on its far side, a left half block a gain's.
std::string bar(int leftBlanks, const std::string& left, const std::string& right,
                int rightBlanks) {
  // The middle character is the zero column. The cells on both sides of it must add up to 51 in
  // each row of a chart.
  return std::string(static_cast<std::size_t>(leftBlanks), ' ') + left + "\xB3" + right +
         std::string(static_cast<std::size_t>(rightBlanks), ' ');
}
// Code page bytes take one byte per cell, so string length equals width on the page.
std::string full(int cells) {
  return std::string(static_cast<std::size_t>(cells), '\xDB');
}

// The season is built from run's context, so run must stay declared before it: members are
// initialised in the order of declaration.
struct BankrollTest : ::testing::Test {
  testing::TestRun run;
  testing::ReportSeason season{run.ctx};

  Bankroll fromFile(const std::vector<BetRecord>& bets) {
    season.writeBets(bets);
    return bankrollOf(readFolderBets());
  }
  // Drops the report's heading; the report must have at least FIRST_ROW_LINE lines.
  static std::vector<std::string> rows(const ReportLines& report) {
    return {report.lines.begin() + FIRST_ROW_LINE, report.lines.end()};
  }
};

TEST_F(BankrollTest, AFixtureBetsFileWeekByWeek) {
  // Week 2 comes last to show that the weeks are sorted. It loses 110 at 4.5 %: 4.95 vigorish, net
  // -114.95, which is -104.5 % of the stake. The push in week 4 counts in the 300 staked but costs
  // nothing. In week 5 the open 40 is reported apart and the deleted 999 is left out.
  std::vector<BetRecord> bets = {
      bet(3, BET_SIDE, BET_WON, 100, 100),    bet(3, BET_UNDER, BET_LOST, 50, 100),
      bet(4, BET_SIDE, BET_LOST, 200, 100),   bet(4, BET_OVER, BET_PUSH, 100, 100),
      bet(5, BET_SIDE, BET_WON, 300, 100),    bet(5, BET_SIDE, BET_OPEN, 40, 100),
      bet(5, BET_DELETED, BET_WON, 999, 100), bet(2, BET_SIDE, BET_LOST, 110, 45),
  };
  Bankroll b = fromFile(bets);
  std::vector<std::string> expected = {
      "          2    1    110      0    110     4.95    -114.95    -114.95 -104.5",
      "          3    2    150    100     50     5.00     +45.00     -69.95  +30.0",
      "          4    2    300      0    200    20.00    -220.00    -289.95  -73.3",
      "          5    1    300    300      0     0.00    +300.00     +10.05 +100.0",
      "            ---- ------ ------ ------ -------- ---------- ---------- ------",
      "      Total    6    860    400    360    29.95     +10.05     +10.05   +1.2",
      "",
      "      Largest Drawdown: $289.95, From The Start To Week 4",
      "      Not Settled Yet: 1 Bet Of $40.00",
      "",
      "      Cumulative Net By Week",
      // 51 cells: the losses take 49 of them, the longest loss all 49.
      "          2 " + bar(29, "\xDE" + full(19), "", 2) + "    -114.95",
      "          3 " + bar(37, full(12), "", 2) + "     -69.95",
      "          4 " + bar(0, full(49), "", 2) + "    -289.95",
      "          5 " + bar(49, "", full(1) + "\xDD", 0) + "     +10.05",
  };
  std::vector<std::string> shown = rows(bankrollLines(b, {}, ReportMode::Print));
  // Cuts off the lines after the chart, which this test does not compare.
  shown.resize(expected.size());
  EXPECT_EQ(shown, expected);

  EXPECT_EQ(b.drawdown.cents, 28995);
  EXPECT_EQ(b.drawdown.fromWeek, 0);
  EXPECT_EQ(b.drawdown.toWeek, 4);
  // One column of the chart's width is kept for the zero line.
  ChartScale scale = chartScale(b.weeks, CHART_WIDTH - 1);
  EXPECT_EQ(scale.leftCells, 49);
  EXPECT_EQ(scale.rightCells, 2);
  std::vector<int> halves;
  for (const BankrollWeek& w : b.weeks) halves.push_back(barHalves(scale, w.cumulative));
  // The longest loss, 289.95, fills 49 cells or 98 halves. Week 2 gets 114.95 / 289.95 * 98 =
  // 38.9, so 39 halves: 19 full cells and a half one. The gain of 10.05 gets 3 halves on the
  // right.
  EXPECT_EQ(halves, (std::vector<int>{39, 24, 98, 3}));

  // To the cent with the year-to-date results.
  KindSums ytd = shownTotal(sumSettledBets(bets));
  EXPECT_EQ(b.total.sums.won, ytd.won);
  EXPECT_EQ(b.total.sums.lost, ytd.lost);
  EXPECT_EQ(b.total.sums.vig, ytd.vig);
  EXPECT_EQ(b.total.net, netCents(ytd));
}

TEST_F(BankrollTest, OnlyLossesDrawEveryBarLeftOfTheZeroColumn) {
  // With no gain the left side takes all 51 cells, and the cumulative 110, 220 and 330 give bars
  // of 17, 34 and 51.
  Bankroll b = fromFile({bet(1, BET_SIDE, BET_LOST, 100, 100), bet(2, BET_OVER, BET_LOST, 100, 100),
                         bet(3, BET_SIDE, BET_LOST, 100, 100)});
  std::vector<std::string> shown = rows(bankrollLines(b, {}, ReportMode::Print));
  std::vector<std::string> expected = {
      "          1    1    100      0    100    10.00    -110.00    -110.00 -110.0",
      "          2    1    100      0    100    10.00    -110.00    -220.00 -110.0",
      "          3    1    100      0    100    10.00    -110.00    -330.00 -110.0",
      "            ---- ------ ------ ------ -------- ---------- ---------- ------",
      "      Total    3    300      0    300    30.00    -330.00    -330.00 -110.0",
      "",
      "      Largest Drawdown: $330.00, From The Start To Week 3",
      "",
      "      Cumulative Net By Week",
      "          1 " + bar(34, full(17), "", 0) + "    -110.00",
      "          2 " + bar(17, full(34), "", 0) + "    -220.00",
      "          3 " + bar(0, full(51), "", 0) + "    -330.00",
  };
  shown.resize(expected.size());
  EXPECT_EQ(shown, expected);
}

TEST_F(BankrollTest, AnEmptyFileHasNoWeeksNoDrawdownAndNoChart) {
  Bankroll b = fromFile({});
  EXPECT_TRUE(b.weeks.empty());
  EXPECT_EQ(b.drawdown.cents, 0);
  EXPECT_EQ(b.total.net, 0);
  std::vector<std::string> shown = rows(bankrollLines(b, {}, ReportMode::View));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0], "            No Settled Bets Yet...");
  for (const std::string& line : shown) {
    EXPECT_EQ(line.find("Cumulative"), std::string::npos) << line;
    EXPECT_EQ(line.find("Drawdown"), std::string::npos) << line;
  }
}

TEST_F(BankrollTest, AGainAfterAPeakNamesThePeakWeek) {
  // The cumulative net runs +500, +280, +170, +1070. The drawdown is the fall from the peak in
  // week 2 to the low in week 4, 500 - 170 = 330, and the later gain does not erase it.
  Bankroll b =
      fromFile({bet(2, BET_SIDE, BET_WON, 500, 100), bet(3, BET_SIDE, BET_LOST, 200, 100),
                bet(4, BET_SIDE, BET_LOST, 100, 100), bet(6, BET_SIDE, BET_WON, 900, 100)});
  EXPECT_EQ(b.drawdown.cents, 33000);
  EXPECT_EQ(b.drawdown.fromWeek, 2);
  EXPECT_EQ(b.drawdown.toWeek, 4);
  ChartScale scale = chartScale(b.weeks, CHART_WIDTH - 1);
  EXPECT_EQ(scale.leftCells, 0) << "no week below 0";
  // The last week is the highest, so its bar fills the whole right side: 51 cells of two halves.
  EXPECT_EQ(barHalves(scale, b.weeks.back().cumulative), 2 * 51);
}

}  // namespace
}  // namespace tallyhawk
