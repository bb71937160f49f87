#include "season/season_files.h"

#include <algorithm>

#include "season/byte_order.h"

namespace tallyhawk {
namespace {

bool validTeam(int team) {
  return team >= 1 && team <= TEAM_COUNT;
}
bool validSlot(int slot) {
  return slot >= 0 && slot < SLOTS_PER_TEAM;
}
bool validPostGame(int game) {
  return game >= 1 && game <= POST_GAME_COUNT;
}

GameRecord readGameAt(const DataFile& file, long offset) {
  GameBytes bytes{};
  file.read(offset, bytes);
  return decodeGame(bytes);
}

std::int16_t readInt16At(const DataFile& file, long offset) {
  std::array<std::uint8_t, INT16_RECORD_SIZE> bytes{};
  file.read(offset, bytes);
  return getInt16(bytes.data());
}

void writeInt16At(DataFile& file, long offset, std::int16_t value) {
  std::array<std::uint8_t, INT16_RECORD_SIZE> bytes{};
  putInt16(bytes.data(), value);
  file.write(offset, bytes);
}

int numberedRecords(const DataFile& file, int recordLength) {
  return static_cast<int>(std::min<long>(file.recordCount(recordLength), MOST_RECORDS));
}

// The numbered records of a bets or picks file in one read instead of one each.
template <typename Record, std::size_t Size>
std::vector<Record> readAll(const DataFile& file,
                            Record (*decode)(std::span<const std::uint8_t, Size>)) {
  auto count = static_cast<std::size_t>(numberedRecords(file, static_cast<int>(Size)));
  std::vector<std::uint8_t> bytes(count * Size);
  file.read(0, bytes);
  std::vector<Record> records;
  records.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    records.push_back(decode(std::span<const std::uint8_t, Size>(bytes.data() + i * Size, Size)));
  }
  return records;
}

// The next record, when its number can be written in 16 bits.
int nextRecord(const DataFile& file, int recordLength) {
  int count = numberedRecords(file, recordLength);
  if (count == MOST_RECORDS) {
    throw DataFileError(file.name(), "Is Full: " + std::to_string(MOST_RECORDS) +
                                         " Records Are The Most It Can Number");
  }
  return count + 1;
}

}  // namespace

SeasonFile openSeason(Season season) {
  if (season == Season::This) return {season, DataFile(SCHEDULE_FILE, FileAccess::ReadWrite)};
  return openSeasonForReading(season);
}

SeasonFile openSeasonForReading(Season season) {
  const char* name = season == Season::This ? SCHEDULE_FILE : LAST_SEASON_FILE;
  return {season, DataFile(name, FileAccess::ReadOnly)};
}

DataFile openPostSeason() {
  return DataFile(POST_SEASON_FILE, FileAccess::ReadWrite);
}
DataFile openBets() {
  return DataFile(BETS_FILE, FileAccess::ReadWriteCreate);
}
DataFile openPicks() {
  return DataFile(PICKS_FILE, FileAccess::ReadWriteCreate);
}
DataFile openConfig() {
  return DataFile(CONFIG_FILE, FileAccess::ReadWriteCreate);
}

GameRecord readSlot(const SeasonFile& season, int team, int slot) {
  if (!validTeam(team) || !validSlot(slot)) return {};
  return readGameAt(season.file, slotOffset(season.season, team, slot));
}

void writeSlot(SeasonFile& season, int team, int slot, const GameRecord& game) {
  if (season.season != Season::This || !validTeam(team) || !validSlot(slot)) return;
  GameBytes bytes = encodeGame(game);
  season.file.write(slotOffset(season.season, team, slot), bytes);
}

TeamBlock readTeamBlock(const SeasonFile& season, int team) {
  TeamBlock block{};
  for (int s = 0; s < SLOTS_PER_TEAM; ++s)
    block[static_cast<std::size_t>(s)] = readSlot(season, team, s);
  return block;
}

int readHomeField(const SeasonFile& season, int team) {
  if (season.season != Season::This || !validTeam(team)) return 0;
  return readInt16At(season.file, homeFieldOffset(team));
}

void writeHomeField(SeasonFile& season, int team, int points) {
  if (season.season != Season::This || !validTeam(team)) return;
  writeInt16At(season.file, homeFieldOffset(team), static_cast<std::int16_t>(points));
}

std::int32_t dateTextValue(std::span<const std::uint8_t> text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::int32_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

WeekDateTable readWeekDates(const SeasonFile& season) {
  WeekDateTable dates{};
  int weeks = season.season == Season::This ? WEEK_COUNT : LAST_SEASON_WEEKS;
  for (int w = 1; w <= weeks; ++w) {
    std::array<std::uint8_t, DATE_TEXT_SIZE> text{};
    season.file.read(weekDateOffset(season.season, w), text);
    dates[static_cast<std::size_t>(w)] = dateTextValue(text);
  }
  return dates;
}

std::string readPostTitle(const DataFile& post, int game) {
  if (!validPostGame(game)) return {};
  std::array<std::uint8_t, POST_TITLE_SIZE> bytes{};
  post.read(postTitleOffset(game), bytes);
  std::string title(bytes.begin(), bytes.end());
  std::size_t end = title.find_last_not_of(std::string(" \0", 2));
  return end == std::string::npos ? std::string() : title.substr(0, end + 1);
}

GameRecord readPostGame(const DataFile& post, int game) {
  if (!validPostGame(game)) return {};
  return readGameAt(post, postGameOffset(game));
}

void writePostGame(DataFile& post, int game, const GameRecord& record) {
  if (!validPostGame(game)) return;
  GameBytes bytes = encodeGame(record);
  post.write(postGameOffset(game), bytes);
}

int betCount(const DataFile& bets) {
  return numberedRecords(bets, BET_RECORD_SIZE);
}

BetRecord readBet(const DataFile& bets, int record) {
  BetBytes bytes{};
  if (record >= 1) bets.read(recordOffset(record, BET_RECORD_SIZE), bytes);
  return decodeBet(bytes);
}

std::vector<BetRecord> readBets(const DataFile& bets) {
  return readAll<BetRecord, BET_RECORD_SIZE>(bets, decodeBet);
}

void writeBet(DataFile& bets, int record, const BetRecord& bet) {
  if (record < 1) return;
  BetBytes bytes = encodeBet(bet);
  bets.write(recordOffset(record, BET_RECORD_SIZE), bytes);
}

void appendBet(DataFile& bets, const BetRecord& bet) {
  writeBet(bets, nextRecord(bets, BET_RECORD_SIZE), bet);
}

int pickCount(const DataFile& picks) {
  return numberedRecords(picks, PICK_RECORD_SIZE);
}

PickRecord readPick(const DataFile& picks, int record) {
  PickBytes bytes{};
  if (record >= 1) picks.read(recordOffset(record, PICK_RECORD_SIZE), bytes);
  return decodePick(bytes);
}

std::vector<PickRecord> readPicks(const DataFile& picks) {
  return readAll<PickRecord, PICK_RECORD_SIZE>(picks, decodePick);
}

void writePick(DataFile& picks, int record, const PickRecord& pick) {
  if (record < 1) return;
  PickBytes bytes = encodePick(pick);
  picks.write(recordOffset(record, PICK_RECORD_SIZE), bytes);
}

void appendPick(DataFile& picks, const PickRecord& pick) {
  writePick(picks, nextRecord(picks, PICK_RECORD_SIZE), pick);
}

bool beyondRecordNumbers(const DataFile& file, int recordLength) {
  return file.recordCount(recordLength) > MOST_RECORDS;
}

TeamNames readTeamNames() {
  DataFile teams(TEAMS_FILE, FileAccess::ReadOnly);
  TeamNames names;
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    std::array<std::uint8_t, TEAM_NAME_SIZE> bytes{};
    teams.read(teamNameOffset(t), bytes);
    // A name is shown in columns; a zero byte from a short file shows as a blank.
    std::replace(bytes.begin(), bytes.end(), std::uint8_t{0}, std::uint8_t{' '});
    names[static_cast<std::size_t>(t - 1)] = std::string(bytes.begin(), bytes.end());
  }
  return names;
}

Divisions readDivisions() {
  DataFile teams(TEAMS_FILE, FileAccess::ReadOnly);
  Divisions divisions{};
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    divisions[static_cast<std::size_t>(t - 1)] = readInt16At(teams, divisionOffset(t));
  }
  return divisions;
}

std::vector<HelpIndexEntry> readHelpIndex() {
  DataFile index(HELP_INDEX_FILE, FileAccess::ReadOnly);
  long count = std::min(index.recordCount(HELP_INDEX_ENTRY_SIZE), HELP_INDEX_MOST_ENTRIES);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count * HELP_INDEX_ENTRY_SIZE));
  index.read(0, bytes);
  std::vector<HelpIndexEntry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    std::span<const std::uint8_t, HELP_INDEX_ENTRY_SIZE> entry(
        bytes.data() + i * HELP_INDEX_ENTRY_SIZE, HELP_INDEX_ENTRY_SIZE);
    entries.push_back(decodeHelpIndexEntry(entry));
  }
  return entries;
}

}  // namespace tallyhawk
