#include "reports/report_view.h"

#include <gtest/gtest.h>

#include "reports/report_choice.h"
#include "reports/report_fixture.h"
#include "reports/run_report.h"
#include "season/season_files.h"
#include "support/test_run.h"

namespace tallyhawk {
namespace {

using testing::pick;

// n settled side bets of the week, of $101, $102 ... so each row shows its number.
std::vector<BetRecord> numberedBets(int n) {
  std::vector<BetRecord> bets;
  for (int i = 1; i <= n; ++i) {
    bets.push_back({5, -1, -1, 1, 0, 2, 0, -1, -35, static_cast<std::int16_t>(100 + i), 100});
  }
  return bets;
}

struct ReportViewTest : ::testing::Test {
  testing::TestRun run;
  Context& ctx = run.ctx;
  testing::ReportSeason season{ctx};

  void SetUp() override { ctx.mousePresent = true; }
  // Runs the view of a report over these keys and leaves it waiting for the next.
  void view(ReportKind kind, const std::vector<Key>& keys) {
    for (Key k : keys) run.console.key(k);
    ASSERT_TRUE(run.runUntilWaiting([&] { runReport(ctx, ReportMode::View, kind); }));
  }
  int barRow() const {
    int bar = 0;
    for (int r = FIRST_LIST_ROW; r <= LAST_LIST_ROW; ++r) {
      if (run.console.attrAt(r, 4) == ctx.colours.highlight) {
        EXPECT_EQ(bar, 0) << "one bar only";
        bar = r;
      }
    }
    return bar;
  }
  std::string amountShown(int row) const { return run.row(row, 8, 4); }
};

TEST_F(ReportViewTest, TheBetsOfTheWeekUnderTheirHeading) {
  season.writeBets(testing::fixtureBets());
  view(ReportKind::Bets, {});
  EXPECT_EQ(run.row(10, 31, 9), "Tallyhawk");
  EXPECT_EQ(run.row(11, 26, 28), "Bets For Weekend Of 10/02/94");
  EXPECT_EQ(run.row(13, 6, 6), "Amount");
  ReportLines report = betsReport(ctx, ReportMode::View);
  for (int row = 15; row <= 20; ++row) {
    EXPECT_EQ(run.row(row, 6, 60), report.line(row - 9).substr(6)) << "row " << row;
  }
  EXPECT_EQ(run.row(15, 65, 1) + run.row(16, 65, 1) + run.row(17, 65, 1) + run.row(18, 65, 1),
            "WLWT");
  EXPECT_EQ(run.row(21, 4, 73), std::string(73, ' '));
  EXPECT_EQ(barRow(), 15);
  EXPECT_EQ(run.console.attrAt(15, 76), ctx.colours.highlight);
  EXPECT_EQ(run.console.attrAt(15, 77), ctx.colours.box) << "the frame";
  EXPECT_EQ(run.console.attrAt(16, 4), ctx.colours.box);
  EXPECT_EQ(run.console.charAt(9, 3), 0xC9);
  EXPECT_EQ(run.console.charAt(24, 77), 0xBC);
}

TEST_F(ReportViewTest, TheKeysMoveTheBarAndScrollTheRows) {
  struct Case {
    int rows;
    std::vector<Key> keys;
    int barRow;
    std::string row15, row23;  // the amounts shown there
  };
  const Key ALT_F1 = Key::scanCode(104), ALT_F9 = Key::scanCode(112);  // 'h' and 'p'
  const std::string NONE = "    ";
  const Case cases[] = {
      {0, {}, 15, "No B", NONE},
      {0, {keys::End}, 15, "No B", NONE},
      {0, {keys::PgDn}, 15, "No B", NONE},
      {0, {keys::Down, keys::Up}, 15, "No B", NONE},
      {12, {}, 15, "$101", "$109"},
      {12, {keys::End}, 23, "$104", "$112"},
      {12, {keys::PgDn}, 23, "$104", "$112"},
      {12, {keys::End, keys::Down}, 23, "$104", "$112"},
      {12, {keys::End, keys::Home}, 15, "$101", "$109"},
      {12, {keys::End, keys::PgUp}, 15, "$101", "$109"},
      {12, {keys::Down, keys::Down, keys::Down}, 18, "$101", "$109"},
      {12, {keys::Up}, 15, "$101", "$109"},
      {12, std::vector<Key>(9, keys::Down), 23, "$102", "$110"},
      {12, {keys::End, keys::PgUp, keys::PgDn, keys::Up, keys::Up}, 21, "$104", "$112"},
      {12,
       {keys::End, keys::Home, keys::End, keys::Up, keys::Up, keys::Up, keys::Up, keys::Up,
        keys::Up, keys::Up, keys::Up, keys::Up},
       15,
       "$103",
       "$111"},
      {30, {keys::PgDn}, 15, "$110", "$118"},
      {30, {keys::PgDn, keys::PgDn}, 15, "$119", "$127"},
      {30, {keys::PgDn, keys::PgDn, keys::PgDn}, 23, "$122", "$130"},
      {30, {keys::PgDn, keys::PgDn, keys::PgDn, keys::PgUp}, 23, "$113", "$121"},
      {30, {keys::End}, 23, "$122", "$130"},
      {30, {keys::End, keys::PgUp, keys::PgUp, keys::PgUp}, 15, "$101", "$109"},
      {30, {keys::Down, ALT_F9}, 16, "$101", "$109"},
      {30, {keys::Down, keys::Down, ALT_F1}, 17, "$101", "$109"},
      {30, {keys::Down, Key::character('p'), Key::character('2')}, 16, "$101", "$109"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rows << " rows, " << c.keys.size() << " keys");
    testing::TestRun fresh;
    testing::ReportSeason freshSeason{fresh.ctx};
    freshSeason.writeBets(numberedBets(c.rows));
    for (Key k : c.keys) fresh.console.key(k);
    ASSERT_TRUE(
        fresh.runUntilWaiting([&] { runReport(fresh.ctx, ReportMode::View, ReportKind::Bets); }));
    int bar = 0;
    for (int r = 15; r <= 23; ++r) {
      if (fresh.console.attrAt(r, 4) == fresh.ctx.colours.highlight) bar = r;
    }
    EXPECT_EQ(bar, c.barRow);
    EXPECT_EQ(c.rows == 0 ? fresh.row(15, 12, 4) : fresh.row(15, 8, 4), c.row15);
    EXPECT_EQ(fresh.row(23, 8, 4), c.row23);
  }
}

TEST_F(ReportViewTest, EscOrTheRightButtonAloneClosesTheView) {
  for (bool button : {false, true}) {
    testing::TestRun fresh;
    testing::ReportSeason freshSeason{fresh.ctx};
    freshSeason.writeBets(testing::fixtureBets());
    fresh.ctx.mousePresent = true;
    Screen before = fresh.ctx.screen;
    if (button) {
      // Both buttons are not the right one alone: the Down after them is still read.
      fresh.console.mousePress(20, 40, MOUSE_LEFT).mousePress(20, 40, MOUSE_RIGHT);
      fresh.console.key(keys::Down).mouseRelease(20, 40, MOUSE_LEFT);
    } else {
      fresh.console.key(keys::Esc);
    }
    EXPECT_FALSE(fresh.runUntilWaiting([&] {
      runReport(fresh.ctx, ReportMode::View, ReportKind::Bets);
    })) << "returned";
    EXPECT_EQ(fresh.console.scriptLeft(), 0u);
    EXPECT_TRUE(fresh.ctx.screen.cells == before.cells) << "the screen under the view is back";
  }
}

TEST_F(ReportViewTest, AShorterRowLeavesNothingOfTheLongerOneBeforeIt) {
  std::vector<PickRecord> picks;
  for (int i = 1; i <= 12; ++i) {
    picks.push_back(i % 2 ? pick(5, -1, 1, 2, -35, 24, 17) : pick(5, 0, 3, 4, 70, 0, 0));
  }
  season.writePicks(picks);
  view(ReportKind::Picks, {keys::End});
  for (int row = 15; row <= 23; ++row) {
    int shown = row - 14 + 3;  // offset 3
    EXPECT_EQ(run.console.charAt(row, 60), shown % 2 ? 'W' : ' ') << "row " << row;
  }
}

TEST_F(ReportViewTest, AWeekOfManyRowsIsShownWhole) {
  season.writeBets(numberedBets(80));
  view(ReportKind::Bets, {keys::End});
  EXPECT_EQ(amountShown(23), "$180");
  EXPECT_EQ(amountShown(15), "$172");
}

TEST_F(ReportViewTest, F1ShowsTheHelpOfTheChosenReport) {
  struct Case {
    int downs;
    const char* text;
  };
  for (Case c : {Case{0, "Help on bets"}, {1, "Help on picks"}, {2, "Help on the year"}}) {
    testing::TestRun fresh;
    testing::ReportSeason freshSeason{fresh.ctx};
    freshSeason.writeBets(testing::fixtureBets());
    freshSeason.folder.writeHelp({{245, {"Bets", "", "Help on bets", "|"}},
                                  {250, {"Picks", "", "Help on picks", "|"}},
                                  {255, {"YTD", "", "Help on the year", "|"}}});
    fresh.ctx.helpIndex = readHelpIndex();
    for (int i = 0; i < c.downs; ++i) fresh.console.key(keys::Down);
    fresh.console.key(keys::Enter).key(keys::F1);
    ASSERT_TRUE(fresh.runUntilWaiting([&] { chooseReport(fresh.ctx, ReportMode::View); }));
    bool shown = false;
    for (int r = 1; r <= SCREEN_ROWS; ++r) {
      shown = shown || fresh.row(r).find(c.text) != std::string::npos;
    }
    EXPECT_TRUE(shown) << c.text;
  }
}

}  // namespace
}  // namespace tallyhawk
