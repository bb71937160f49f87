/*
 * Opens the bets report in view mode, moves the bar with scripted keys and checks what Enter and
 * the answer to the delete question do to the screen and to the file. Each run stops when the view
 * waits for a key beyond the script. The file is compared byte by byte with a copy taken in SetUp,
 * so a change to any other record is noticed. Deleting marks the record's kind and leaves the
 * file's size alone.
 */
#include "reports/bet_deletion.h"

#include <gtest/gtest.h>

#include "reports/report_fixture.h"
#include "reports/run_report.h"
#include "season/season_files.h"
#include "support/test_run.h"

namespace tallyhawk {
namespace {

constexpr int RECORD_7_ROW = 19;  // line 10, the fifth row
// Four of these take the bar from the first row to the fifth, where record 7 stands.
const Key DOWN = keys::Down;

struct BetDeletionTest : ::testing::Test {
  testing::TestRun run;
  Context& ctx = run.ctx;
  testing::ReportSeason season{ctx};
  std::vector<std::uint8_t> original;

  void SetUp() override {
    season.writeBets(testing::fixtureBets());
    original = season.betBytes();
  }
  // The bets view over these keys, left waiting for the next one.
  void view(const std::vector<Key>& keys) {
    for (Key k : keys) run.console.key(k);
    ASSERT_TRUE(run.runUntilWaiting([&] { runReport(ctx, ReportMode::View, ReportKind::Bets); }));
  }
};

TEST_F(BetDeletionTest, TheQuestionInTheAlertColourWithItsShadow) {
  view({DOWN, DOWN, DOWN, DOWN, keys::Enter});
  const std::uint8_t alert = ctx.colours.alert;
  EXPECT_EQ(run.row(11, 30, 21), "\xC9" + std::string(19, '\xCD') + "\xBB");
  EXPECT_EQ(run.row(12, 30, 21), "\xBA Delete Bet? (Y/N) \xBA");
  EXPECT_EQ(run.row(13, 30, 21), "\xC8" + std::string(19, '\xCD') + "\xBC");
  for (int c = 30; c <= 50; ++c) EXPECT_EQ(run.console.attrAt(12, c), alert) << c;
  // The shadow lies two columns to the right and one row below the box, so row 14 is shaded from
  // column 32 on and column 31 keeps the view's own colour.
  for (auto [r, c] : {std::pair{12, 51}, {13, 52}, {14, 32}, {14, 52}}) {
    EXPECT_EQ(run.console.attrAt(r, c), ATTR_SHADOW) << r << "," << c;
  }
  EXPECT_EQ(run.console.attrAt(14, 31), ctx.colours.box);
}

TEST_F(BetDeletionTest, YesDeletesThatBetInItsRecordOnly) {
  for (Key yes : {Key::character('y'), Key::character('Y')}) {
    // The previous pass deleted the bet, so the file is put back before the other letter is tried.
    season.writeBets(testing::fixtureBets());
    testing::TestRun fresh;
    season.prepare(fresh.ctx);
    // Enter again on the row, now blank, asks nothing.
    for (Key k : {DOWN, DOWN, DOWN, DOWN, keys::Enter, yes, keys::Enter}) fresh.console.key(k);
    ASSERT_TRUE(
        fresh.runUntilWaiting([&] { runReport(fresh.ctx, ReportMode::View, ReportKind::Bets); }));
    EXPECT_GE(fresh.console.ticks, 17u) << "\"Bet Deleted...\" shows about a second";

    std::vector<std::uint8_t> after = season.betBytes();
    ASSERT_EQ(after.size(), original.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
      // A record is 11 fields of 2 bytes, 22 in all. Record 7 starts at 6 * 22 = 132, and its
      // second field, the kind, fills bytes 134 and 135.
      if (i != 134 && i != 135) {
        EXPECT_EQ(after[i], original[i]) << "byte " << i;
      }
    }
    EXPECT_EQ(readBet(openBets(classicLayout()), 7).betKind, BET_DELETED);
    EXPECT_EQ(fresh.row(RECORD_7_ROW, 6, 69), std::string(69, ' ')) << "the row stays, blank";
    EXPECT_EQ(fresh.console.attrAt(RECORD_7_ROW, 4), fresh.ctx.colours.highlight)
        << "the bar stands on it";
    EXPECT_EQ(fresh.row(12, 30, 21), std::string(21, ' ')) << "no question";
    // Proves that the second Enter was really read, so the missing question is not just a key
    // still waiting.
    EXPECT_EQ(fresh.console.scriptLeft(), 0u);
  }
}

TEST_F(BetDeletionTest, AnyOtherAnswerChangesNothing) {
  view({DOWN, DOWN, DOWN, DOWN});
  Screen open = run.console.shown();
  // Enter counts as a no, so pressing it twice on a bet deletes nothing.
  for (Key answer : {Key::character('n'), keys::Esc, Key::character('x'), keys::Enter}) {
    testing::TestRun answered;
    season.prepare(answered.ctx);
    for (Key k : {DOWN, DOWN, DOWN, DOWN, keys::Enter, answer}) answered.console.key(k);
    ASSERT_TRUE(answered.runUntilWaiting(
        [&] { runReport(answered.ctx, ReportMode::View, ReportKind::Bets); }));
    EXPECT_EQ(season.betBytes(), original);
    EXPECT_TRUE(answered.console.shown().cells == open.cells) << "as before the question";
    Cursor cursor = answered.console.shown().cursor;
    EXPECT_EQ(std::pair(cursor.row, cursor.column), std::pair(open.cursor.row, open.cursor.column))
        << "the view's cursor stays where it was";
    // No tick has passed, so no "Bet Deleted..." message was held on the screen.
    EXPECT_EQ(answered.console.ticks, 0u);
  }
}

TEST_F(BetDeletionTest, SettledBetsAndTheNoneLineOpenNoQuestion) {
  // The y is sent in case a question did open: it would then delete the bet and the byte
  // comparison would fail.
  view({keys::Enter, Key::character('y')});
  EXPECT_EQ(run.row(12, 30, 21).find("Delete"), std::string::npos) << "record 1 is settled";
  EXPECT_EQ(season.betBytes(), original);

  testing::TestRun empty;
  season.prepare(empty.ctx);
  empty.ctx.currentWeek = 6;
  empty.console.key(keys::Enter).key(Key::character('y'));
  ASSERT_TRUE(
      empty.runUntilWaiting([&] { runReport(empty.ctx, ReportMode::View, ReportKind::Bets); }));
  EXPECT_EQ(empty.row(15, 12, 24), "No Bets For This Week...");
  EXPECT_EQ(empty.row(12, 30, 21).find("Delete"), std::string::npos);
  EXPECT_EQ(season.betBytes(), original);
}

TEST_F(BetDeletionTest, ADamagedRecordCannotBeDeletedAndStaysAsItIs) {
  std::vector<BetRecord> bets = testing::fixtureBets();
  // The kind 77 makes this tenth record a damaged one.
  bets.push_back({5, 77, 0, 1, 0, 2, 0, 0, 0, 10, 100});
  season.writeBets(bets);
  std::vector<std::uint8_t> bytes = season.betBytes();
  // Seven bytes are less than a 22-byte record, so they get no row and End stops on record 10.
  // They must also survive in the file.
  bytes.insert(bytes.end(), {1, 2, 3, 4, 5, 6, 7});  // a partial record at the end
  season.folder.writeFile("BETS94P.DAT", bytes);
  view({keys::End, keys::Enter, Key::character('y')});
  EXPECT_EQ(run.row(21, 6, 30), "      Bet Record 10 Is Damaged");
  EXPECT_EQ(run.console.attrAt(21, 4), ctx.colours.highlight);
  EXPECT_EQ(season.betBytes(), bytes);
}

}  // namespace
}  // namespace tallyhawk
