// Each record layout pinned by one byte image written out by hand: a record whose
// fields all differ encodes to exactly these bytes, and the bytes decode back to it.
// A field moved, dropped or stored in the wrong byte order changes the image.
#include "season/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "season/settings.h"

namespace tallyhawk {
namespace {

constexpr std::uint8_t GAME_IMAGE[] = {
    0x07, 0x00,  // week 7
    0x05, 0x00,  // awayTeam 5
    0x15, 0x00,  // awayPoints 21
    0x38, 0x01,  // awayRushYards 312
    0xFC, 0xFF,  // awayPassYards -4
    0x02, 0x00,  // awayTurnovers 2
    0x1C, 0x00,  // homeTeam 28
    0x18, 0x00,  // homePoints 24
    0x8D, 0x00,  // homeRushYards 141
    0x02, 0x01,  // homePassYards 258
    0x03, 0x00,  // homeTurnovers 3
    0xDD, 0xFF,  // homeLine -35, the home side giving 3.5
};

const GameRecord GAME{.week = 7,
                      .awayTeam = 5,
                      .awayPoints = 21,
                      .awayRushYards = 312,
                      .awayPassYards = -4,
                      .awayTurnovers = 2,
                      .homeTeam = 28,
                      .homePoints = 24,
                      .homeRushYards = 141,
                      .homePassYards = 258,
                      .homeTurnovers = 3,
                      .homeLine = -35};

TEST(RecordImages, GameRecord) {
  static_assert(std::size(GAME_IMAGE) == GAME_RECORD_SIZE);
  EXPECT_EQ(encodeGame(GAME), std::to_array(GAME_IMAGE));
  EXPECT_EQ(decodeGame(GAME_IMAGE), GAME);
}

// The shaped files' game record: the classic one, then these.
constexpr std::uint8_t SHAPED_GAME_TAIL[] = {
    0xA3, 0x01,              // totalLine 419 tenths, 41.9
    0x00, 0x00,              // reserved
    0xF9, 0x3B, 0x35, 0x01,  // date 20265977: any 32-bit number, as stored
};

TEST(RecordImages, ShapedGameRecordWithItsTotalsLineAndDate) {
  static_assert(std::size(GAME_IMAGE) + std::size(SHAPED_GAME_TAIL) == SHAPED_GAME_RECORD_SIZE);
  ShapedGameBytes image{};
  std::copy(std::begin(SHAPED_GAME_TAIL), std::end(SHAPED_GAME_TAIL),
            std::copy(std::begin(GAME_IMAGE), std::end(GAME_IMAGE), image.begin()));
  GameRecord game = GAME;
  game.totalLine = 419;
  game.date = 20265977;
  EXPECT_EQ(encodeShapedGame(game), image);
  EXPECT_EQ(decodeShapedGame(image), game);
  // The classic record has no room for the two: they are neither written nor read.
  EXPECT_EQ(encodeGame(game), std::to_array(GAME_IMAGE));
  EXPECT_EQ(decodeGame(encodeGame(game)), GAME);
}

constexpr std::uint8_t BET_IMAGE[] = {
    0x03, 0x00,  // week 3
    0x02, 0x00,  // betKind: over
    0xFF, 0xFF,  // result: won
    0x09, 0x00,  // betTeam 9
    0x18, 0x00,  // betTeamPoints 24
    0x04, 0x00,  // otherTeam 4
    0x11, 0x00,  // otherPoints 17
    0x01, 0x00,  // sideFlag: totals
    0x9F, 0x01,  // lineTenths 415
    0xEE, 0x7F,  // amount 32750
    0x64, 0x00,  // vigTenths 100
};

TEST(RecordImages, BetRecord) {
  static_assert(std::size(BET_IMAGE) == BET_RECORD_SIZE);
  const BetRecord bet{.week = 3,
                      .betKind = BET_OVER,
                      .result = BET_WON,
                      .betTeam = 9,
                      .betTeamPoints = 24,
                      .otherTeam = 4,
                      .otherPoints = 17,
                      .sideFlag = 1,
                      .lineTenths = 415,
                      .amount = 32750,
                      .vigTenths = 100};
  EXPECT_EQ(encodeBet(bet), std::to_array(BET_IMAGE));
  EXPECT_EQ(decodeBet(BET_IMAGE), bet);
}

constexpr std::uint8_t PICK_IMAGE[] = {
    0x06, 0x00,  // week 6
    0x01, 0x00,  // pickKind: withdrawn
    0x0C, 0x00,  // pickTeam 12
    0x1B, 0x00,  // otherTeam 27
    0xBF, 0xFF,  // lineTenths -65
    0x00, 0x00,  // reserved
    0xFF, 0xFF,  // lastYearFlag on
    0x0B, 0x00,  // gamesUsed 11
    0x1F, 0x00,  // pickPoints 31
    0x0A, 0x00,  // otherPoints 10
};

TEST(RecordImages, PickRecord) {
  static_assert(std::size(PICK_IMAGE) == PICK_RECORD_SIZE);
  const PickRecord pick{.week = 6,
                        .pickKind = PICK_WITHDRAWN,
                        .pickTeam = 12,
                        .otherTeam = 27,
                        .lineTenths = -65,
                        .reserved = 0,
                        .lastYearFlag = FLAG_ON,
                        .gamesUsed = 11,
                        .pickPoints = 31,
                        .otherPoints = 10};
  EXPECT_EQ(encodePick(pick), std::to_array(PICK_IMAGE));
  EXPECT_EQ(decodePick(PICK_IMAGE), pick);
}

constexpr std::uint8_t HELP_INDEX_IMAGE[] = {
    0x70, 0x11, 0x01, 0x00,  // textOffset 70000, four bytes
    0x04, 0x01,              // topic 260
};

TEST(RecordImages, HelpIndexEntry) {
  static_assert(std::size(HELP_INDEX_IMAGE) == HELP_INDEX_ENTRY_SIZE);
  const HelpIndexEntry entry{.textOffset = 70000, .topic = 260};
  EXPECT_EQ(encodeHelpIndexEntry(entry), std::to_array(HELP_INDEX_IMAGE));
  EXPECT_EQ(decodeHelpIndexEntry(HELP_INDEX_IMAGE), entry);
}

constexpr std::uint8_t CONFIG_IMAGE[] = {
    0x05, 0x00,  // colourScheme 5
    0x5A, 0x00,  // autoVigRate 90
    0xFF, 0xFF,  // autoVigorish: automatic
    0x08, 0x00,  // previousGamesUsed 8
    0x00, 0x00,  // deleteImportFile off
};

TEST(RecordImages, SettingsInConfigDat) {
  static_assert(std::size(CONFIG_IMAGE) == SETTINGS_FILE_SIZE);
  const Settings settings{.colourScheme = 5,
                          .autoVigRate = 90,
                          .autoVigorish = FLAG_ON,
                          .previousGamesUsed = 8,
                          .deleteImportFile = FLAG_OFF};
  EXPECT_EQ(encodeSettings(settings), std::to_array(CONFIG_IMAGE));
  EXPECT_EQ(decodeSettings(CONFIG_IMAGE), settings);
}

}  // namespace
}  // namespace tallyhawk
