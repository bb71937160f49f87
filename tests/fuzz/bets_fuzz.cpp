// BETS94P.DAT as any bytes, through its readers: the count and the records, the sum
// of the week's bets the game board shows, the report rows and the year-to-date
// sums, and the settlement of a game, whose
// rewrite must leave every bet that is not the game's byte for byte. The game
// settled is taken from the first record: its week, its two teams as the home and
// visiting team, its points as the final score.
#include "board/game_screen.h"
#include "entry/settle_game.h"
#include "fuzz/fuzz_support.h"
#include "reports/report_lines.h"
#include "reports/year_to_date.h"
#include "season/season_files.h"

namespace tallyhawk::fuzz {
namespace {

void checkRecords(const DataFile& bets, Bytes input) {
  int count = betCount(bets);
  promise(count == static_cast<int>(input.size() / BET_RECORD_SIZE), "whole records only");
  for (int n = 1; n <= count + 1; ++n) {
    std::vector<std::uint8_t> bytes = bytesAt(input, recordOffset(n, BET_RECORD_SIZE), 22);
    promise(readBet(bets, n) ==
                decodeBet(std::span<const std::uint8_t, BET_RECORD_SIZE>(bytes.data(), 22)),
            "a bet is its 22 bytes, zeros past the end");
  }
  promise(readBet(bets, 0) == BetRecord{} && readBet(bets, -5) == BetRecord{},
          "no bet before record 1");
}

void checkWeekSum(const DataFile& bets) {
  BetRecord first = readBet(bets, 1);
  std::int32_t sum = 0;
  for (int n = 1; n <= betCount(bets); ++n) {
    BetRecord bet = readBet(bets, n);
    if (bet.week == first.week) sum += bet.amount;
  }
  promise(betsOfWeek(bets, first.week) == sum, "the week's amounts, deleted bets too");
}

// A sound bet's row is 66 characters; any other is named damaged, never shown.
void checkReport(const DataFile& bets) {
  TeamNames names(TEAM_COUNT, std::string(TEAM_NAME_SIZE, 'N'));
  for (int n = 1; n <= betCount(bets); ++n) {
    BetRecord bet = readBet(bets, n);
    std::string row = betRow(bet, n, names);
    bool damaged = row.find(" Is Damaged") != std::string::npos;
    promise(damaged != betIsSound(bet, names), "a row is a bet or says the record is damaged");
    promise(damaged || row.size() == 66, "a bet row is 66 characters");
  }
  for (const std::string& line : yearToDateLines(sumSettledBets(bets))) {
    promise(line.size() <= 80, "a year-to-date line fits the screen");
  }
}

void checkSettlement(Bytes input) {
  std::vector<BetRecord> before;
  {
    DataFile bets(BETS_FILE, FileAccess::ReadOnly);
    for (int n = 1; n <= betCount(bets); ++n) before.push_back(readBet(bets, n));
  }
  BetRecord first = before.empty() ? BetRecord{} : before.front();
  GameRecord game;
  game.week = first.week;
  game.homeTeam = first.betTeam;
  game.awayTeam = first.otherTeam;
  game.homePoints = first.betTeamPoints;
  game.awayPoints = first.otherPoints;
  game.homeLine = first.lineTenths;
  DataFile bets = openBets(classicLayout());
  DataFile picks = openPicks(classicLayout());
  settleGame(bets, picks, game.week, game.homeTeam, game, TEAM_COUNT);
  promise(bets.length() == static_cast<long>(input.size()), "settling never grows the file");
  promise(picks.length() == 0, "no pick appears");
  for (std::size_t i = 0; i < before.size(); ++i) {
    int n = static_cast<int>(i) + 1;
    std::optional<BetRecord> settled =
        settledBet(before[i], game.week, game.homeTeam, game, TEAM_COUNT);
    promise(readBet(bets, n) == settled.value_or(before[i]), "only the game's bets change");
    if (settled) {
      promise(settled->result == BET_OPEN || settled->result == BET_WON ||
                  settled->result == BET_LOST || settled->result == BET_PUSH,
              "a settled bet has a result the reports know");
    }
  }
  std::vector<std::uint8_t> after = folder().readFile(BETS_FILE);
  std::size_t whole = before.size() * BET_RECORD_SIZE;
  promise(std::equal(after.begin() + static_cast<long>(whole), after.end(),
                     input.begin() + static_cast<long>(whole)),
          "a partial last record stays as it was");
}

}  // namespace
}  // namespace tallyhawk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyhawk;
  using namespace tallyhawk::fuzz;
  Bytes input(data, size);
  writeInput(BETS_FILE, input);
  folder().writeFile(PICKS_FILE, {});
  {
    DataFile bets(BETS_FILE, FileAccess::ReadOnly);
    checkRecords(bets, input);
    checkWeekSum(bets);
    checkReport(bets);
  }
  checkSettlement(input);
  return 0;
}
