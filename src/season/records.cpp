// The game, bet and pick records are their 16-bit fields in order, so one field
// list per record serves both directions; a help index entry is its 32-bit text
// offset and then its topic.
#include "season/records.h"

#include <algorithm>

#include "season/byte_order.h"

namespace tallyhawk {
namespace {

constexpr std::size_t FIELD_SIZE = 2;  // a 16-bit field
constexpr int TOPIC_AT = 4;            // after the text offset
// A shaped game record is the classic one, then these two and two reserved bytes.
constexpr int TOTAL_LINE_AT = GAME_RECORD_SIZE;
// The totals line takes bytes 24-25 and the reserved pair 26-27, so the date's four bytes start at
// 28 and end the 32-byte record.
constexpr int GAME_DATE_AT = GAME_RECORD_SIZE + 4;

// Holds pointers to 16-bit members only, so a field of another width, such as the 32-bit date, has
// to be read and written separately.
template <typename Record, std::size_t N>
using FieldList = std::array<std::int16_t Record::*, N>;

// Entry i lies at byte 2 * i, so homeLine, at index 11, is at byte 22. Moving an entry changes the
// file format. totalLine is 16-bit as well but must stay out, or the list would outgrow the
// 24-byte record.
constexpr FieldList<GameRecord, 12> GAME_FIELDS = {
    &GameRecord::week,          &GameRecord::awayTeam,      &GameRecord::awayPoints,
    &GameRecord::awayRushYards, &GameRecord::awayPassYards, &GameRecord::awayTurnovers,
    &GameRecord::homeTeam,      &GameRecord::homePoints,    &GameRecord::homeRushYards,
    &GameRecord::homePassYards, &GameRecord::homeTurnovers, &GameRecord::homeLine};

constexpr FieldList<BetRecord, 11> BET_FIELDS = {
    &BetRecord::week,          &BetRecord::betKind,   &BetRecord::result,      &BetRecord::betTeam,
    &BetRecord::betTeamPoints, &BetRecord::otherTeam, &BetRecord::otherPoints, &BetRecord::sideFlag,
    &BetRecord::lineTenths,    &BetRecord::amount,    &BetRecord::vigTenths};

// `reserved` is listed so that its value survives a read and a write back, and so that the fields
// after it keep their offsets.
constexpr FieldList<PickRecord, 10> PICK_FIELDS = {
    &PickRecord::week,         &PickRecord::pickKind,   &PickRecord::pickTeam,
    &PickRecord::otherTeam,    &PickRecord::lineTenths, &PickRecord::reserved,
    &PickRecord::lastYearFlag, &PickRecord::gamesUsed,  &PickRecord::pickPoints,
    &PickRecord::otherPoints};

// N comes from the field list, and the span must then hold exactly N * 2 bytes, so a list that
// gains or loses a field without a matching change of record size doesn't compile.
template <typename Record, std::size_t N>
Record decode(const FieldList<Record, N>& fields,
              std::span<const std::uint8_t, N * FIELD_SIZE> bytes) {
  Record record;
  for (std::size_t i = 0; i < N; ++i) record.*fields[i] = getInt16(bytes.data() + FIELD_SIZE * i);
  return record;
}

template <typename Record, std::size_t N>
std::array<std::uint8_t, N * FIELD_SIZE> encode(const FieldList<Record, N>& fields,
                                                const Record& record) {
  std::array<std::uint8_t, N * FIELD_SIZE> bytes{};
  for (std::size_t i = 0; i < N; ++i) putInt16(bytes.data() + FIELD_SIZE * i, record.*fields[i]);
  return bytes;
}

}  // namespace

GameRecord decodeGame(std::span<const std::uint8_t, GAME_RECORD_SIZE> bytes) {
  return decode(GAME_FIELDS, bytes);
}
// totalLine and date are dropped here; a shaped season's games need encodeShapedGame to keep them.
GameBytes encodeGame(const GameRecord& game) {
  return encode(GAME_FIELDS, game);
}
GameRecord decodeShapedGame(std::span<const std::uint8_t, SHAPED_GAME_RECORD_SIZE> bytes) {
  // The classic decode leaves totalLine and date at 0, and the next two lines fill them.
  GameRecord game = decodeGame(bytes.first<GAME_RECORD_SIZE>());
  game.totalLine = getInt16(bytes.data() + TOTAL_LINE_AT);
  game.date = getInt32(bytes.data() + GAME_DATE_AT);
  return game;
}
ShapedGameBytes encodeShapedGame(const GameRecord& game) {
  // Zeroed first because nothing below writes the reserved bytes 26-27.
  ShapedGameBytes bytes{};
  GameBytes classic = encodeGame(game);
  std::copy(classic.begin(), classic.end(), bytes.begin());
  putInt16(bytes.data() + TOTAL_LINE_AT, game.totalLine);
  putInt32(bytes.data() + GAME_DATE_AT, game.date);
  return bytes;
}
BetRecord decodeBet(std::span<const std::uint8_t, BET_RECORD_SIZE> bytes) {
  return decode(BET_FIELDS, bytes);
}
BetBytes encodeBet(const BetRecord& bet) {
  return encode(BET_FIELDS, bet);
}
PickRecord decodePick(std::span<const std::uint8_t, PICK_RECORD_SIZE> bytes) {
  return decode(PICK_FIELDS, bytes);
}
PickBytes encodePick(const PickRecord& pick) {
  return encode(PICK_FIELDS, pick);
}
HelpIndexEntry decodeHelpIndexEntry(std::span<const std::uint8_t, HELP_INDEX_ENTRY_SIZE> bytes) {
  // The braces fill HelpIndexEntry in its declared order, the offset and then the topic.
  return {getInt32(bytes.data()), getInt16(bytes.data() + TOPIC_AT)};
}
HelpIndexBytes encodeHelpIndexEntry(const HelpIndexEntry& entry) {
  HelpIndexBytes bytes{};
  putInt32(bytes.data(), entry.textOffset);
  putInt16(bytes.data() + TOPIC_AT, entry.topic);
  return bytes;
}

}  // namespace tallyhawk
