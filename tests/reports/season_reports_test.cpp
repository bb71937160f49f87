/*
 * The method record's lines are first checked as literal text against a hand-filled record. The
 * other tests fill a season folder with played games and bets, work out the expected lines from
 * those files and then run the report's command against a scripted console. Each command runs
 * twice, once left waiting in its view and once keyed through printing to its end, so screen and
 * paper are compared with the same data. The folder has to be filled first, because the expected
 * lines are read from it.
 */
#include <gtest/gtest.h>

#include "model/method_record.h"
#include "reports/bankroll_report.h"
#include "reports/folder_season.h"
#include "reports/method_record_report.h"
#include "reports/report_fixture.h"
#include "support/played_season.h"
#include "support/season_fixture.h"
#include "support/test_run.h"
#include "text/text_case.h"

namespace tallyhawk {
namespace {

const std::string CRLF = "\r\n";

TEST(MethodRecordLines, EachRowItsRecordWinPercentAndUnits) {
  MethodRecord record;
  // A win earns one unit and a loss costs 1.1 at 10% vigorish: 6 - 4 x 1.1 = +1.60. Pushes count
  // in neither figure, so 4-4-2 gives 4 of 8, 50.00 %, and 4 - 4.4 = -0.40.
  record.rows[static_cast<std::size_t>(RecordRow::PtsYd)] = {6, 4, 0};
  record.rows[static_cast<std::size_t>(RecordRow::SumAvg)] = {4, 4, 2};
  record.games = 10;
  record.agreedGames = 4;
  record.firstWeek = 2;
  record.lastWeek = 9;
  ReportLines lines = methodRecordLines(record, 100, ReportMode::Print);
  EXPECT_EQ(lines.line(2), std::string(26, ' ') + "Method Record, Weeks 2 To 9");
  EXPECT_EQ(lines.line(3), "") << "the keys are for the screen only";
  EXPECT_EQ(lines.line(4),
            "          Play                   Won   Lost   Push    Win %      Units");
  EXPECT_EQ(lines.line(6),
            "          Pts/Yd Alone             6      4      0    60.00      +1.60");
  EXPECT_EQ(lines.line(7),
            "          Sum/Avg Alone            4      4      2    50.00      -0.40");
  EXPECT_EQ(lines.line(8),
            "          Both Agree               0      0      0        -      +0.00");
  EXPECT_EQ(lines.line(9),
            "            Edge Under 3           0      0      0        -      +0.00");
  EXPECT_EQ(lines.line(15), "");
  EXPECT_EQ(lines.line(16), "          Win % To Break Even At 10% Vigorish: 52.38");
  EXPECT_EQ(lines.line(17), "          The Methods Agreed On 4 Of 10 Games (40.00 %)");
  EXPECT_EQ(lines.rows(), 12);

  // An empty record must give a sentence in place of the summary, not a division by zero games.
  EXPECT_EQ(methodRecordLines({}, 50, ReportMode::Print).line(17),
            "          No Game From Week 2 On Has Its Final And A Spread Yet...");
  // Vigorish is held in tenths of a percent, so 45 is 4.5% and the 100 used above is 10%.
  EXPECT_EQ(vigorishText(45), "4.5%");
}

// A season of four teams with every game played, in the classic files, and the
// fixture's bets: both reports have rows to scroll.
struct SeasonReportsTest : ::testing::Test {
  testing::TestRun run;
  Context& ctx = run.ctx;
  testing::SeasonFolder folder;

  void SetUp() override {
    folder.writeMinimalSeason();
    testing::PlayedSeason played = testing::playedSeason(4, 16);
    // Teams count from 1 but the list of teams from 0, hence the team - 1.
    for (int team = 1; team <= 4; ++team) {
      const auto& list = played.games.teams[static_cast<std::size_t>(team - 1)];
      for (std::size_t s = 0; s < list.size(); ++s) {
        folder.setSlot(team, static_cast<int>(s), list[s]);
      }
    }
    std::vector<std::uint8_t> bytes;
    for (const BetRecord& bet : testing::fixtureBets()) {
      BetBytes b = encodeBet(bet);
      bytes.insert(bytes.end(), b.begin(), b.end());
    }
    folder.writeFile("BETS94P.DAT", bytes);
    ctx.colours = *schemeColours(3);
  }

  // The printed bytes of a report's paper lines.
  static std::string paper(const ReportLines& report) {
    std::string bytes;
    for (int m = 1; m <= report.lastRow + 1; ++m) {
      bytes += (m == 3 ? CRLF : "") + report.line(m) + CRLF;
    }
    return bytes + "\f";
  }

  // End in the view, then in a run of its own P, a key for the completion message
  // and Esc.
  void opensScrollsAndPrints(void (*command)(Context&), const ReportLines& shown,
                             const ReportLines& printed) {
    // Taken before the first command draws; the second run starts from its own fresh screen and
    // must come back to these same cells.
    Screen before = ctx.screen;
    // The pause leaves the command waiting after End, so its view is still on the screen for the
    // checks below.
    run.console.key(keys::End).pause();
    ASSERT_TRUE(run.runUntilWaiting([&] { command(ctx); }));
    EXPECT_EQ(run.row(11, 6, 40), shown.line(2).substr(6, 40)) << "the title";
    EXPECT_EQ(run.row(23, 6, 69), fitted(shown.line(shown.lastRow).substr(6), 69))
        << "End shows the last row at the foot of the list";
    EXPECT_EQ(run.console.attrAt(23, 10), ctx.colours.highlight);

    testing::TestRun printing;
    // The second run has a context of its own, without the colours that SetUp gave the first.
    printing.ctx.colours = ctx.colours;
    printing.console.keys("p").keys("x").key(keys::Esc);
    EXPECT_FALSE(printing.runUntilWaiting([&] { command(printing.ctx); }));
    EXPECT_EQ(printing.console.printed, paper(printed));
    EXPECT_TRUE(printing.ctx.screen.cells == before.cells)
        << "the view and its printing window went";
  }
};

TEST_F(SeasonReportsTest, TheMethodRecordOpensScrollsAndPrints) {
  FolderSeason season = readFolderSeason();
  MethodRecord record = tallyWalk(walkSeason(season.shape, season.games, 11));
  // Four teams make two games a week and the record starts in week 2, so weeks 2 to 16 give 15 x 2
  // = 30 games.
  ASSERT_EQ(record.games, 30);
  opensScrollsAndPrints(methodRecordCommand, methodRecordLines(record, 100, ReportMode::View),
                        methodRecordLines(record, 100, ReportMode::Print));
}

TEST_F(SeasonReportsTest, TheBankrollOpensScrollsAndPrints) {
  FolderSeason season = readFolderSeason();
  std::vector<BetRecord> bets = readFolderBets();
  LineValueSummary value =
      summariseLineValues(closingLineValues(bets, scheduledGames(season.shape, season.games)));
  Bankroll bankroll = bankrollOf(bets);
  opensScrollsAndPrints(bankrollCommand, bankrollLines(bankroll, value, ReportMode::View),
                        bankrollLines(bankroll, value, ReportMode::Print));
}

}  // namespace
}  // namespace tallyhawk
