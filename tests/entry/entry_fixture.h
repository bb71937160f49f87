// A small season for the data-entry and view tests: the minimal season files with
// the games a test sets, the run state read from them, scheme 3 colours and week 2
// current.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "season/file_layout.h"
#include "season/games.h"
#include "season/records.h"
#include "season/season_files.h"
#include "support/season_fixture.h"
#include "support/test_run.h"
#include "ui/cells.h"

namespace tallyhawk::testing {

inline GameRecord gameOf(int week, int away, int home, std::int16_t homeLine = NO_LINE) {
  GameRecord game = scheduledGame(week, away, home);
  game.homeLine = homeLine;
  return game;
}

// The figures of a played game, as they stand in the file.
inline GameRecord played(GameRecord game, std::array<int, 4> away, std::array<int, 4> home) {
  auto v = [](int n) { return static_cast<std::int16_t>(n); };
  game.awayPoints = v(away[0]);
  game.awayRushYards = v(away[1]);
  game.awayPassYards = v(away[2]);
  game.awayTurnovers = v(away[3]);
  game.homePoints = v(home[0]);
  game.homeRushYards = v(home[1]);
  game.homePassYards = v(home[2]);
  game.homeTurnovers = v(home[3]);
  return game;
}

struct EntryTest : ::testing::Test {
  SeasonFolder folder;
  std::unique_ptr<TestRun> session;

  EntryTest() { folder.writeMinimalSeason(940904); }
  void SetUp() override { restart(); }
  // A fresh run over the files as they stand.
  void restart() {
    session = std::make_unique<TestRun>();
    ctx().colours = *schemeColours(3);
    ctx().teamNames = readTeamNames();
    SeasonFile season = openSeason(Season::This);
    ctx().weekDates = readWeekDates(season);
    ctx().currentWeek = 2;
  }
  Context& ctx() { return session->ctx; }
  HeadlessConsole& console() { return session->console; }
  // The game in both teams' blocks.
  void setGame(int awaySlot, int homeSlot, const GameRecord& game) {
    folder.setSlot(game.awayTeam, awaySlot, game);
    folder.setSlot(game.homeTeam, homeSlot, game);
  }
  GameRecord slot(int team, int s) {
    SeasonFile season = openSeason(Season::This);
    return readSlot(season, team, s);
  }
  void writeBets(const std::vector<BetRecord>& bets) {
    std::vector<std::uint8_t> bytes;
    for (const BetRecord& b : bets) {
      BetBytes record = encodeBet(b);
      bytes.insert(bytes.end(), record.begin(), record.end());
    }
    folder.writeFile(BETS_FILE, bytes);
  }
  BetRecord bet(int n) {
    DataFile bets = openBets();
    return readBet(bets, n);
  }
  // Runs the command until the script is used up; false when it returned first.
  bool waits(void (*command)(Context&)) {
    return session->runUntilWaiting([&] { command(ctx()); });
  }
  // The screen as the system left it (the console is shown it at every poll).
  std::string row(int r, int column = 1, int length = 80) {
    return readScreenText(ctx().screen, r, column, length);
  }
  std::uint8_t attrAt(int r, int column) { return ctx().screen.at(r, column).attr; }
  std::uint8_t charAt(int r, int column) { return ctx().screen.at(r, column).ch; }
};

}  // namespace tallyhawk::testing
