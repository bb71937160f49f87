// Damaged season files: what reads as no game is no game, and a settlement keeps
// the records it has no business with and a partial record's bytes.
#include <gtest/gtest.h>

#include "entry/data_entry.h"
#include "entry/database_view.h"
#include "entry/entry_fixture.h"

namespace tallyhawk {
namespace {

using testing::gameOf;

constexpr long TEAM_28_BLOCK = 10656;

struct TruncatedScheduleTest : testing::EntryTest {
  void SetUp() override {
    for (int s = 0; s < 16; ++s) {
      int week = s + 1 + (s >= 8);  // the bye in week 9
      folder.setSlot(27, s, gameOf(week, 27, 28));
      folder.setSlot(28, s, gameOf(week, 27, 28));
    }
    std::vector<std::uint8_t> schedule = folder.readFile(SCHEDULE_FILE);
    schedule.resize(TEAM_28_BLOCK);
    folder.writeFile(SCHEDULE_FILE, schedule);
    restart();
  }
};

TEST_F(TruncatedScheduleTest, TheLostBlockHasNoGameToEnterOrShow) {
  console().key(keys::End).key(keys::Enter).key(keys::Enter).key(keys::Down).key(keys::Enter);
  ASSERT_TRUE(waits(dataEntryCommand));
  for (int w = 1; w <= 17; ++w) {
    std::string entry = std::to_string(w);
    entry.resize(4, ' ');
    EXPECT_EQ(row(3 + w, 58, 5), entry + "-") << "week " << w;
  }
  EXPECT_NE(row(8, 10, 6), "Week #") << "Enter does nothing";

  restart();
  console().key(keys::End).key(keys::Enter);
  ASSERT_TRUE(waits(viewDatabaseCommand));
  EXPECT_EQ(row(5, 40, 7), "Team 28");
  for (int r = 8; r <= 23; ++r) EXPECT_EQ(row(r, 7, 67), std::string(67, ' ')) << "row " << r;

  restart();
  console().key(keys::End).key(keys::Up).key(keys::Enter).key(keys::Enter);
  ASSERT_TRUE(waits(dataEntryCommand));
  EXPECT_EQ(row(8, 10, 55).substr(0, 25), "Week # 1  Data For:  Team") << "team 27 still plays";
  EXPECT_EQ(folder.readFile(SCHEDULE_FILE).size(), static_cast<std::size_t>(TEAM_28_BLOCK));
}

struct DamagedBetsTest : testing::EntryTest {
  void SetUp() override {
    setGame(0, 0, gameOf(1, 1, 2, -35));
    restart();
  }
};

TEST_F(DamagedBetsTest, ASettlementKeepsAPartialRecordAndABetItCannotJudge) {
  BetRecord onTheGame{1, BET_SIDE, BET_OPEN, 1, 0, 2, 0, 0, 35, 100, 100};
  BetRecord outOfRange = onTheGame;
  outOfRange.betTeam = 40;
  BetRecord over{1, BET_OVER, BET_WON, 2, 50, 1, 50, 1, 415, 100, 100};
  writeBets({onTheGame, outOfRange, over});
  std::vector<std::uint8_t> bytes = folder.readFile(BETS_FILE);
  const std::vector<std::uint8_t> tail{9, 8, 7, 6, 5, 4, 3};
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  folder.writeFile(BETS_FILE, bytes);

  console().key(keys::Enter).key(keys::Enter);
  for (int f : {120, 250, 95, 180, 24, 17, 2, 1})
    console().keys(std::to_string(f)).key(keys::Enter);
  console().keys("y");
  dataEntryCommand(ctx());

  std::vector<std::uint8_t> after = folder.readFile(BETS_FILE);
  ASSERT_EQ(after.size(), 73u);
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), after.begin() + 66)) << "the tail is kept";
  EXPECT_TRUE(std::equal(after.begin() + 22, after.begin() + 44, bytes.begin() + 22))
      << "the bet on team 40 byte for byte";
  EXPECT_EQ(bet(1).result, BET_WON);
  EXPECT_EQ(bet(3).result, BET_LOST) << "41 points against 41.5: a stale win lost";
}

}  // namespace
}  // namespace tallyhawk
