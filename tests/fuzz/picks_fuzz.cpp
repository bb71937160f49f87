// PICKS94P.DAT as any bytes, through its readers: the count and the records, the
// search for a week's pick of a team, the report rows, the rewrite of a game's pick by the
// prediction and the settlement of a game. Each rewrite must leave every other pick byte for byte.
// The game is taken from the first record: its week, its teams and points.
#include "entry/settle_game.h"
#include "fuzz/fuzz_support.h"
#include "model/pick_record.h"
#include "reports/report_lines.h"
#include "season/season_files.h"

namespace tallyhawk::fuzz {
namespace {

// Takes a copy through a handle of its own, which closes on return. The checks that rewrite the
// file call this first, so they can compare each record with what it held before.
std::vector<PickRecord> allPicks() {
  DataFile picks(PICKS_FILE, FileAccess::ReadOnly);
  std::vector<PickRecord> records;
  for (int n = 1; n <= pickCount(picks); ++n) records.push_back(readPick(picks, n));
  return records;
}

void checkRecords(Bytes input) {
  DataFile picks(PICKS_FILE, FileAccess::ReadOnly);
  int count = pickCount(picks);
  promise(count == static_cast<int>(input.size() / PICK_RECORD_SIZE), "whole records only");
  // Goes one record past the count to reach a partial tail. An input of 50 bytes counts 2 picks,
  // and record 3 is then its last ten bytes followed by ten zeros.
  for (int n = 1; n <= count + 1; ++n) {
    std::vector<std::uint8_t> bytes = bytesAt(input, recordOffset(n, PICK_RECORD_SIZE), 20);
    promise(readPick(picks, n) ==
                decodePick(std::span<const std::uint8_t, PICK_RECORD_SIZE>(bytes.data(), 20)),
            "a pick is its 20 bytes, zeros past the end");
  }
  promise(readPick(picks, 0) == PickRecord{}, "no pick before record 1");
}

// A sound pick's row is at most 66 characters; any other is named damaged.
void checkReport(const std::vector<PickRecord>& records) {
  TeamNames names(TEAM_COUNT, std::string(TEAM_NAME_SIZE, 'N'));
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::string row = pickRow(records[i], static_cast<int>(i) + 1, names);
    bool damaged = row.find(" Is Damaged") != std::string::npos;
    // The two flags must differ: a sound pick reported as damaged fails here just as a damaged one
    // shown as a pick does.
    promise(damaged != pickIsSound(records[i], names), "a row is a pick or says it is damaged");
    promise(row.size() <= 66, "a pick row fits its report");
  }
}

void checkFind(const PickRecord& game) {
  std::vector<PickRecord> before = allPicks();
  DataFile picks(PICKS_FILE, FileAccess::ReadOnly);
  // Both numbers come straight from the input, so they may be zero, equal or no team at all; the
  // search has to cope with each.
  for (int team : {static_cast<int>(game.pickTeam), static_cast<int>(game.otherTeam)}) {
    int found = findPick(picks, game.week, team);
    promise(found >= 0 && found <= static_cast<int>(before.size()), "a record or none");
    // A result of 0 means no match, so every record is checked and none may name the team. A
    // result of 3 checks records 1 to 3: the first two must not name it and the third must.
    for (int n = 1; n <= (found == 0 ? static_cast<int>(before.size()) : found); ++n) {
      const PickRecord& p = before[static_cast<std::size_t>(n - 1)];
      bool names = p.week == game.week && (p.pickTeam == team || p.otherTeam == team);
      promise(names == (n == found), "the week's first pick naming the team");
    }
  }
}

void checkRewrite(const PickRecord& first, long length) {
  std::vector<PickRecord> before = allPicks();
  PickedGame game{first.week, first.pickTeam, first.otherTeam, 3.5f, false, 11};
  DataFile picks = openPicks(classicLayout());
  // Searched before recordPick runs, since afterwards a newly added pick would be found too and
  // the two cases could not be told apart.
  int found = findPick(picks, game.week, game.homeTeam);
  recordPick(picks, SidePlay::Home, game);
  long whole = static_cast<long>(before.size()) * PICK_RECORD_SIZE;
  // With 50 bytes and no match the new pick starts at 40, over the partial tail, and the file ends
  // at 60. With a match the length stays 50, tail included.
  promise(picks.length() == (found == 0 ? whole + PICK_RECORD_SIZE : length),
          "a new pick goes after the last whole record");
  for (std::size_t i = 0; i < before.size(); ++i) {
    int n = static_cast<int>(i) + 1;
    if (n == found) continue;
    promise(readPick(picks, n) == before[i], "only the game's pick is rewritten");
  }
}

void checkSettlement(const PickRecord& first, long length) {
  std::vector<PickRecord> before = allPicks();
  GameRecord game;
  game.week = first.week;
  game.homeTeam = first.pickTeam;
  game.awayTeam = first.otherTeam;
  game.homePoints = first.pickPoints;
  game.awayPoints = first.otherPoints;
  DataFile bets = openBets(classicLayout());
  DataFile picks = openPicks(classicLayout());
  settleGame(bets, picks, game.week, game.homeTeam, game, TEAM_COUNT);
  promise(picks.length() == length && bets.length() == 0, "settling never grows a file");
  for (std::size_t i = 0; i < before.size(); ++i) {
    int n = static_cast<int>(i) + 1;
    // The expected record is worked out from the copy taken before settling; no value means the
    // pick must be unchanged.
    std::optional<PickRecord> settled = settledPick(before[i], game.week, game.homeTeam, game);
    promise(readPick(picks, n) == settled.value_or(before[i]), "only the game's picks change");
  }
}

}  // namespace
}  // namespace tallyhawk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyhawk;
  using namespace tallyhawk::fuzz;
  Bytes input(data, size);
  long length = static_cast<long>(size);
  // The folder outlives each input, so the bets are emptied every time; checkSettlement relies on
  // their length being 0.
  folder().writeFile(BETS_FILE, {});
  writeInput(PICKS_FILE, input);
  checkRecords(input);
  std::vector<PickRecord> records = allPicks();
  PickRecord first = records.empty() ? PickRecord{} : records.front();
  checkReport(records);
  checkFind(first);
  checkSettlement(first, length);
  // Settling may have changed picks in the file, so the input is written again. The rewrite check
  // then starts from the bytes that first and length were taken from.
  writeInput(PICKS_FILE, input);
  checkRewrite(first, length);
  return 0;
}
