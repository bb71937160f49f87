// The fixed records of the season files and their byte images. Every field is a
// little-endian integer, 16-bit unless it says otherwise, stored in the order the
// record lists it; a record is read and written whole.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tallyhawk {

// The league of the classic files (classicShape()): their layout and the classic
// shape are made from these counts; everything else follows the season's shape.
inline constexpr int TEAM_COUNT = 28;
inline constexpr int SLOTS_PER_TEAM = 16;
inline constexpr int REGULAR_WEEKS = 17;
inline constexpr int LAST_SEASON_WEEKS = 18;
inline constexpr int WEEK_COUNT = 21;  // with the four post-season weeks
inline constexpr int FIRST_POST_WEEK = 18;
inline constexpr int POST_GAME_COUNT = 11;
inline constexpr int DIVISION_COUNT = 6;

inline constexpr std::int16_t NO_LINE = 1000;  // a homeLine of +1000 or -1000

// One team's copy of one game.
struct GameRecord {
  std::int16_t week = 0;
  std::int16_t awayTeam = 0;
  std::int16_t awayPoints = 0;
  std::int16_t awayRushYards = 0;
  std::int16_t awayPassYards = 0;
  std::int16_t awayTurnovers = 0;
  std::int16_t homeTeam = 0;
  std::int16_t homePoints = 0;
  std::int16_t homeRushYards = 0;
  std::int16_t homePassYards = 0;
  std::int16_t homeTurnovers = 0;
  std::int16_t homeLine = 0;  // tenths of a point, for the home team
  // Only the game files of a shaped season keep these two; the classic record has
  // no room for them and reads them as 0.
  std::int16_t totalLine = 0;  // the totals line in tenths of a point; 0 none
  std::int32_t date = 0;       // yyyymmdd, the day it is played; 0 its week's date
  friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// betKind
inline constexpr std::int16_t BET_DELETED = 0;
inline constexpr std::int16_t BET_SIDE = -1;
inline constexpr std::int16_t BET_UNDER = 1;
inline constexpr std::int16_t BET_OVER = 2;
// result
inline constexpr std::int16_t BET_OPEN = 0;
inline constexpr std::int16_t BET_WON = -1;
inline constexpr std::int16_t BET_LOST = 1;
inline constexpr std::int16_t BET_PUSH = 2;
// sideFlag
inline constexpr std::int16_t BET_ON_HOME = -1;
inline constexpr std::int16_t BET_ON_VISITORS = 0;
inline constexpr std::int16_t BET_ON_TOTALS = 1;

struct BetRecord {
  std::int16_t week = 0;
  std::int16_t betKind = 0;
  std::int16_t result = 0;
  std::int16_t betTeam = 0;
  std::int16_t betTeamPoints = 0;
  std::int16_t otherTeam = 0;
  std::int16_t otherPoints = 0;
  std::int16_t sideFlag = 0;
  std::int16_t lineTenths = 0;
  std::int16_t amount = 0;
  std::int16_t vigTenths = 0;
  friend bool operator==(const BetRecord&, const BetRecord&) = default;
};

// pickKind
inline constexpr std::int16_t PICK_HOME = -1;
inline constexpr std::int16_t PICK_VISITORS = 0;
inline constexpr std::int16_t PICK_WITHDRAWN = 1;

struct PickRecord {
  std::int16_t week = 0;
  std::int16_t pickKind = 0;
  std::int16_t pickTeam = 0;
  std::int16_t otherTeam = 0;
  std::int16_t lineTenths = 0;
  std::int16_t reserved = 0;
  std::int16_t lastYearFlag = 0;
  std::int16_t gamesUsed = 0;
  std::int16_t pickPoints = 0;
  std::int16_t otherPoints = 0;
  friend bool operator==(const PickRecord&, const PickRecord&) = default;
};

// One topic of ZEB.IDX: where its text starts in ZEB.TXT.
struct HelpIndexEntry {
  std::int32_t textOffset = 0;  // 32-bit
  std::int16_t topic = 0;
  friend bool operator==(const HelpIndexEntry&, const HelpIndexEntry&) = default;
};

inline constexpr int GAME_RECORD_SIZE = 24;
inline constexpr int SHAPED_GAME_RECORD_SIZE = 32;  // the classic 24, the totals line, the date
inline constexpr int BET_RECORD_SIZE = 22;
inline constexpr int PICK_RECORD_SIZE = 20;
inline constexpr int HELP_INDEX_ENTRY_SIZE = 6;

using GameBytes = std::array<std::uint8_t, GAME_RECORD_SIZE>;
using ShapedGameBytes = std::array<std::uint8_t, SHAPED_GAME_RECORD_SIZE>;
using BetBytes = std::array<std::uint8_t, BET_RECORD_SIZE>;
using PickBytes = std::array<std::uint8_t, PICK_RECORD_SIZE>;
using HelpIndexBytes = std::array<std::uint8_t, HELP_INDEX_ENTRY_SIZE>;

GameRecord decodeGame(std::span<const std::uint8_t, GAME_RECORD_SIZE> bytes);
GameBytes encodeGame(const GameRecord& game);
GameRecord decodeShapedGame(std::span<const std::uint8_t, SHAPED_GAME_RECORD_SIZE> bytes);
ShapedGameBytes encodeShapedGame(const GameRecord& game);
BetRecord decodeBet(std::span<const std::uint8_t, BET_RECORD_SIZE> bytes);
BetBytes encodeBet(const BetRecord& bet);
PickRecord decodePick(std::span<const std::uint8_t, PICK_RECORD_SIZE> bytes);
PickBytes encodePick(const PickRecord& pick);
HelpIndexEntry decodeHelpIndexEntry(std::span<const std::uint8_t, HELP_INDEX_ENTRY_SIZE> bytes);
HelpIndexBytes encodeHelpIndexEntry(const HelpIndexEntry& entry);

}  // namespace tallyhawk
