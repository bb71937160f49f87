#include "season/records.h"

#include <gtest/gtest.h>

namespace tallyhawk {
namespace {

TEST(Records, GameRecordFieldsSitAtTheirOffsetsLittleEndian) {
  GameRecord game;
  game.week = 7;
  game.awayTeam = 5;
  game.homeTeam = 12;
  game.homeLine = -35;
  GameBytes bytes = encodeGame(game);
  EXPECT_EQ(bytes[0], 7);
  EXPECT_EQ(bytes[2], 5);
  EXPECT_EQ(bytes[12], 12);
  EXPECT_EQ(bytes[22], 0xDD);  // -35 = 0xFFDD
  EXPECT_EQ(bytes[23], 0xFF);
  EXPECT_EQ(decodeGame(bytes), game);
}

TEST(Records, BetAndPickRecordsRoundTrip) {
  BetRecord bet{3, BET_SIDE, BET_WON, 9, 24, 4, 17, -1, -35, 32750, 100};
  EXPECT_EQ(decodeBet(encodeBet(bet)), bet);
  EXPECT_EQ(encodeBet(bet)[18], 32750 & 0xFF);  // amount at offset 18
  PickRecord pick{3, PICK_HOME, 9, 4, -35, 0, -1, 11, 24, 17};
  EXPECT_EQ(decodePick(encodePick(pick)), pick);
  EXPECT_EQ(encodePick(pick)[14], 11);  // gamesUsed at offset 14
}

}  // namespace
}  // namespace tallyhawk
