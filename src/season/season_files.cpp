/*
 * Opens the data files and moves whole records between them and the structs of records.h. Season
 * games go through functions that take the layout, and writes are let through for Season::This
 * alone. Bets and picks are flat files of fixed-size records numbered from 1. Their counts are
 * capped at MOST_RECORDS by numberedRecords, which counting, reading all and appending share, so
 * these agree on which records exist.
 */
#include "season/season_files.h"

#include <algorithm>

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
  // The count is capped, so equality also catches a file that is already longer than the limit.
  // The throw comes before the append writes anything.
  if (count == MOST_RECORDS) {
    throw DataFileError(file.name(), "Is Full: " + std::to_string(MOST_RECORDS) +
                                         " Records Are The Most It Can Number");
  }
  return count + 1;
}

}  // namespace

SeasonFile openSeason(const SeasonLayout& layout, Season season) {
  // Other seasons are opened read-only, in step with writeSlot and writeHomeField, which do
  // nothing for them.
  if (season != Season::This) return openSeasonForReading(layout, season);
  return {season, DataFile(seasonFileName(layout, season), FileAccess::ReadWrite), layout};
}

SeasonFile openSeasonForReading(const SeasonLayout& layout, Season season) {
  return {season, DataFile(seasonFileName(layout, season), FileAccess::ReadOnly), layout};
}

DataFile openPostSeason(const SeasonLayout& layout) {
  return DataFile(layout.postGames.file, FileAccess::ReadWrite);
}
DataFile openBets(const SeasonLayout& layout) {
  return DataFile(layout.betsFile, FileAccess::ReadWriteCreate);
}
DataFile openPicks(const SeasonLayout& layout) {
  return DataFile(layout.picksFile, FileAccess::ReadWriteCreate);
}
DataFile openBetsForReading(const SeasonLayout& layout) {
  std::optional<DataFile> bets = DataFile::openIfPresent(layout.betsFile);
  // With no bets file present, openBets opens it with ReadWriteCreate, so the caller gets a
  // DataFile either way.
  return bets ? std::move(*bets) : openBets(layout);
}
DataFile openPicksForReading(const SeasonLayout& layout) {
  std::optional<DataFile> picks = DataFile::openIfPresent(layout.picksFile);
  return picks ? std::move(*picks) : openPicks(layout);
}
DataFile openConfig() {
  return DataFile(CONFIG_FILE, FileAccess::ReadWriteCreate);
}

GameRecord readSlot(const SeasonFile& season, int team, int slot) {
  return readGame(season.layout, season.season, season.file, team, slot);
}

void writeSlot(SeasonFile& season, int team, int slot, const GameRecord& game) {
  // A write to another season is passed over without an error, so the caller gets no sign that
  // nothing was stored.
  if (season.season == Season::This)
    writeGame(season.layout, season.season, season.file, team, slot, game);
}

std::vector<GameRecord> readTeamGames(const SeasonFile& season, int team) {
  return readTeamGames(season.layout, season.season, season.file, team);
}

int readHomeField(const SeasonFile& season, int team) {
  // The overload called below isn't told the season, so other seasons have to be answered here,
  // with 0.
  if (season.season != Season::This) return 0;
  return readHomeField(season.layout, season.file, team);
}

void writeHomeField(SeasonFile& season, int team, int points) {
  if (season.season == Season::This) writeHomeField(season.layout, season.file, team, points);
}

int betCount(const DataFile& bets) {
  return numberedRecords(bets, BET_RECORD_SIZE);
}

BetRecord readBet(const DataFile& bets, int record) {
  BetBytes bytes{};
  // A number under 1 skips the read, and the zeroed bytes decode to an all-zero bet, whose betKind
  // is BET_DELETED.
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
  // As in readBet, a number under 1 gives an all-zero record. Its pickKind of 0 is PICK_VISITORS,
  // so the kind alone doesn't show that nothing was read.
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
  // Takes the raw count, since the capped one from numberedRecords could never exceed the limit. A
  // file of exactly MOST_RECORDS is full for nextRecord but not beyond the numbers here.
  return file.recordCount(recordLength) > MOST_RECORDS;
}

std::vector<HelpIndexEntry> readHelpIndex() {
  DataFile index(HELP_INDEX_FILE, FileAccess::ReadOnly);
  // The cap bounds the buffer below; entries past HELP_INDEX_MOST_ENTRIES are left unread.
  long count = std::min(index.recordCount(HELP_INDEX_ENTRY_SIZE), HELP_INDEX_MOST_ENTRIES);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count * HELP_INDEX_ENTRY_SIZE));
  index.read(0, bytes);
  std::vector<HelpIndexEntry> entries;
  entries.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    // decodeHelpIndexEntry takes a span of fixed length, so each entry is cut out at its exact
    // size: entry 2 covers bytes 12 to 17.
    std::span<const std::uint8_t, HELP_INDEX_ENTRY_SIZE> entry(
        bytes.data() + i * HELP_INDEX_ENTRY_SIZE, HELP_INDEX_ENTRY_SIZE);
    entries.push_back(decodeHelpIndexEntry(entry));
  }
  return entries;
}

}  // namespace tallyhawk
