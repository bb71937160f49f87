#include "season/season_files.h"

#include <algorithm>

#include "text/dates.h"

namespace tallyhawk {
namespace {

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
  return openSeason(classicLayout(), season);
}

SeasonFile openSeasonForReading(Season season) {
  return openSeasonForReading(classicLayout(), season);
}

SeasonFile openSeason(const SeasonLayout& layout, Season season) {
  if (season != Season::This) return openSeasonForReading(layout, season);
  return {season, DataFile(seasonFileName(layout, season), FileAccess::ReadWrite), layout};
}

SeasonFile openSeasonForReading(const SeasonLayout& layout, Season season) {
  return {season, DataFile(seasonFileName(layout, season), FileAccess::ReadOnly), layout};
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
DataFile openBetsForReading() {
  std::optional<DataFile> bets = DataFile::openIfPresent(BETS_FILE);
  return bets ? std::move(*bets) : openBets();
}
DataFile openPicksForReading() {
  std::optional<DataFile> picks = DataFile::openIfPresent(PICKS_FILE);
  return picks ? std::move(*picks) : openPicks();
}
DataFile openConfig() {
  return DataFile(CONFIG_FILE, FileAccess::ReadWriteCreate);
}

GameRecord readSlot(const SeasonFile& season, int team, int slot) {
  return readGame(season.layout, season.season, season.file, team, slot);
}

void writeSlot(SeasonFile& season, int team, int slot, const GameRecord& game) {
  if (season.season == Season::This)
    writeGame(season.layout, season.season, season.file, team, slot, game);
}

TeamBlock readTeamBlock(const SeasonFile& season, int team) {
  TeamBlock block{};
  for (int s = 0; s < SLOTS_PER_TEAM; ++s)
    block[static_cast<std::size_t>(s)] = readSlot(season, team, s);
  return block;
}

std::vector<GameRecord> readTeamGames(const SeasonFile& season, int team) {
  return readTeamGames(season.layout, season.season, season.file, team);
}

int readHomeField(const SeasonFile& season, int team) {
  if (season.season != Season::This) return 0;
  return readHomeField(season.layout, season.file, team);
}

void writeHomeField(SeasonFile& season, int team, int points) {
  if (season.season == Season::This) writeHomeField(season.layout, season.file, team, points);
}

WeekDateTable readWeekDates(const SeasonFile& season) {
  WeekDateTable dates{};
  if (season.layout.format != SeasonFormat::Classic) return dates;
  int weeks = season.season == Season::This ? WEEK_COUNT : LAST_SEASON_WEEKS;
  for (int w = 1; w <= weeks; ++w) {
    std::int32_t date = readWeekDate(season.layout, season.season, season.file, w);
    dates[static_cast<std::size_t>(w)] = sixDigitDate(date);
  }
  return dates;
}

std::string readPostTitle(const DataFile& post, int game) {
  return readPostTitle(classicLayout(), post, game);
}

GameRecord readPostGame(const DataFile& post, int game) {
  return readPostGame(classicLayout(), post, game);
}

void writePostGame(DataFile& post, int game, const GameRecord& record) {
  writePostGame(classicLayout(), post, game, record);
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
  for (int t = 1; t <= TEAM_COUNT; ++t)
    names[static_cast<std::size_t>(t - 1)] = readTeamName(classicLayout(), teams, t);
  return names;
}

Divisions readDivisions() {
  DataFile teams(TEAMS_FILE, FileAccess::ReadOnly);
  Divisions divisions{};
  for (int t = 1; t <= TEAM_COUNT; ++t)
    divisions[static_cast<std::size_t>(t - 1)] = readDivision(classicLayout(), teams, t);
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
