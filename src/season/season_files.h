// The record operations on the season files. Each command opens what it needs
// (the open* functions, through the season's layout), reads and writes whole
// records through these, and lets the file close when it is done. Teams, slots,
// weeks and post-season games are numbered as the layout has them; an argument out
// of range reads a zero record and writes nothing, so bad numbers from a damaged
// file never reach outside a record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "season/data_file.h"
#include "season/file_layout.h"
#include "season/records.h"
#include "season/season_layout.h"
#include "season/season_records.h"

namespace tallyhawk {

// One season's file and the layout it is read with: the classic files unless the
// folder's shape says otherwise.
struct SeasonFile {
  Season season;
  DataFile file;
  SeasonLayout layout = classicLayout();
};

// The season file the layout names: this season for reading and writing, last
// season for reading only.
SeasonFile openSeason(const SeasonLayout& layout, Season season);
// Either season for reading only: for the commands that only show it, so a schedule
// file that cannot be written still starts the system and shows its views.
SeasonFile openSeasonForReading(const SeasonLayout& layout, Season season);
// All of a team's games, as many as the layout gives a team.
std::vector<GameRecord> readTeamGames(const SeasonFile& season, int team);
// The file that holds the post-season games: POST94.DAT, or a shaped season's GAMES.DAT.
DataFile openPostSeason(const SeasonLayout& layout);
DataFile openBets(const SeasonLayout& layout);   // created empty when missing
DataFile openPicks(const SeasonLayout& layout);  // created empty when missing
DataFile openConfig();                           // created empty when missing
// Bets or picks for reading only, for the reports that only show them, so a file
// that cannot be written is still shown; a missing one is created empty as above.
DataFile openBetsForReading(const SeasonLayout& layout);
DataFile openPicksForReading(const SeasonLayout& layout);

GameRecord readSlot(const SeasonFile& season, int team, int slot);
void writeSlot(SeasonFile& season, int team, int slot, const GameRecord& game);
int readHomeField(const SeasonFile& season, int team);
void writeHomeField(SeasonFile& season, int team, int points);
// Bets and picks are numbered in 16 bits: a file with more records than that is
// damaged, and only the records these numbers reach are read. A file that holds them
// all takes no more: appending to it is a DataFileError.
inline constexpr int MOST_RECORDS = 32767;

int betCount(const DataFile& bets);  // at most MOST_RECORDS
BetRecord readBet(const DataFile& bets, int record);
// Every numbered bet, read in one go: element i is record recordOf(i).
std::vector<BetRecord> readBets(const DataFile& bets);
void writeBet(DataFile& bets, int record, const BetRecord& bet);
void appendBet(DataFile& bets, const BetRecord& bet);
int pickCount(const DataFile& picks);  // at most MOST_RECORDS
PickRecord readPick(const DataFile& picks, int record);
std::vector<PickRecord> readPicks(const DataFile& picks);
void writePick(DataFile& picks, int record, const PickRecord& pick);
void appendPick(DataFile& picks, const PickRecord& pick);
// The file holds records past MOST_RECORDS, which no number reaches.
bool beyondRecordNumbers(const DataFile& file, int recordLength);
// The record number of element i of readBets or readPicks.
constexpr int recordOf(std::size_t i) {
  return static_cast<int>(i) + 1;
}

// A help index holds at most one entry for each 16-bit topic number; the entries of a
// longer file after these are ignored, so a damaged or huge ZEB.IDX costs at most
// 384 KB to read.
inline constexpr long HELP_INDEX_MOST_ENTRIES = 65536;

// The first entries of ZEB.IDX, up to HELP_INDEX_MOST_ENTRIES; a partial entry is dropped.
std::vector<HelpIndexEntry> readHelpIndex();

}  // namespace tallyhawk
