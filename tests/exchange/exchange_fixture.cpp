/*
 * Keeps a temporary season folder and moves records between it and the tests. Bets and picks are
 * encoded into whole files and read back through read-only handles, while an import takes its text
 * from memory and writes into the same folder. The relative paths rely on that folder being the
 * current directory. Each read opens its file afresh, so it shows what the last write or import
 * left.
 */
#include "exchange/exchange_fixture.h"

#include <filesystem>

#include "season/data_file.h"
#include "season/season_files.h"

namespace tallyhawk::testing {
namespace {

// The encoded records are joined without a header or separator, so a record's place in the vector
// is its place in the file; an empty vector gives an empty file.
template <typename Record, typename Encode>
std::vector<std::uint8_t> recordBytes(const std::vector<Record>& records, Encode encode) {
  std::vector<std::uint8_t> bytes;
  for (const Record& record : records) {
    auto one = encode(record);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return bytes;
}

// A braced initialiser does not let an int variable narrow by itself, hence the explicit cast. The
// range is not checked, so callers pass values that fit 16 bits.
std::int16_t int16(int n) {
  return static_cast<std::int16_t>(n);
}

}  // namespace

// The copy comes first, because the shape is read from the files it puts into the folder.
SampleSeason::SampleSeason() {
  folder.copySampleSeason();
  shape = readSeasonShape(".");
}

ImportOutcome SampleSeason::import(const std::string& text) {
  return importIntoSeason(".", shape.shape, shape.format, text, IMPORT_FILE);
}

void SampleSeason::writeBets(const std::vector<BetRecord>& bets) {
  folder.writeFile(BETS_FILE, recordBytes(bets, encodeBet));
}

void SampleSeason::writePicks(const std::vector<PickRecord>& picks) {
  folder.writeFile(PICKS_FILE, recordBytes(picks, encodePick));
}

std::vector<BetRecord> SampleSeason::bets() const {
  return readBets(DataFile(BETS_FILE, FileAccess::ReadOnly));
}

std::vector<PickRecord> SampleSeason::picks() const {
  return readPicks(DataFile(PICKS_FILE, FileAccess::ReadOnly));
}

GameRecord SampleSeason::slot(int team, int s) const {
  return readSlot(openSeasonForReading(Season::This), team, s);
}

GameRecord SampleSeason::postGame(int game) const {
  return readPostGame(DataFile(POST_SEASON_FILE, FileAccess::ReadOnly), game);
}

FolderBytes SampleSeason::bytes() const {
  FolderBytes files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    std::string name = entry.path().filename().string();
    files[name] = folder.readFile(name);
  }
  return files;
}

// Only the files named in the map are written over; a file added since the bytes were taken stays.
void SampleSeason::restore(const FolderBytes& files) {
  for (const auto& [name, bytes] : files) folder.writeFile(name, bytes);
}

std::vector<std::string> errorTexts(const CsvErrors& errors) {
  std::vector<std::string> texts;
  for (const CsvError& error : errors) texts.push_back(csvErrorText(error));
  return texts;
}

BetRecord openBet(int week, int kind, int team, int other, int sideFlag, int lineTenths, int amount,
                  int vigTenths) {
  return {int16(week),     int16(kind),       BET_OPEN,      int16(team),     0, int16(other), 0,
          int16(sideFlag), int16(lineTenths), int16(amount), int16(vigTenths)};
}

PickRecord openPick(int week, int kind, int team, int other, int lineTenths) {
  return {int16(week), int16(kind), int16(team), int16(other), int16(lineTenths), 0, 0, 11, 0, 0};
}

}  // namespace tallyhawk::testing
