// The monkey: long random streams of keys and mouse steps through the whole
// program, from start-up on, against a copy of the sample season (some with a
// history of bets and picks), with a printer that fails now and then. A stream runs
// until its input is used up; a run that ends the program (a click on "F10=Quit")
// starts the program again with the rest of the stream. Every run must end
// normally, and afterwards the season must pass seasonProblems: whole records, the
// files no command writes as supplied. The seeds are fixed: a failure names its
// seed and step, and runs again the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/global_keys.h"
#include "app/program_exit.h"
#include "app/startup.h"
#include "season/file_layout.h"
#include "season/season_files.h"
#include "support/monkey_stream.h"
#include "support/season_checks.h"
#include "support/season_fixture.h"
#include "support/watchful_console.h"

namespace tallyhawk {
namespace {

using testing::SeasonFolder;
using testing::WatchfulConsole;

constexpr int EVENTS_PER_STREAM = 5000;
constexpr int PRINTER_ANSWERS = 20000;  // enough for a few printed reports

struct Stream {
  std::uint32_t seed;
  CalendarDate today;   // puts the current week early, late, in the post-season, after it
  int timeOfDay;        // seconds since midnight
  bool monochrome;      // a monochrome display: no colour chooser, "/B"
  bool bettingHistory;  // bets and picks on every regular-season game to start with
};

void PrintTo(const Stream& s, std::ostream* out) {
  *out << "seed " << s.seed;
}

const Stream STREAMS[] = {
    {1994, {1994, 9, 10}, 10 * 3600, false, true},
    {61, {1994, 10, 5}, 23 * 3600 + 3500, false, false},
    {1207, {1994, 12, 20}, 8 * 3600, false, true},
    {1995, {1995, 1, 10}, 15 * 3600, true, false},
    {2024, {1995, 1, 25}, 12 * 3600, false, true},
    {316, {1995, 6, 1}, 0, false, false},
    {7, {1994, 9, 30}, 19 * 3600, false, true},
    {4242, {1994, 11, 15}, 6 * 3600, true, true},
};

// Every regular-season game from its home team's copy: a side bet on one team, a
// totals bet and a pick, so that settling, deleting and rewriting find records.
void writeBettingHistory() {
  SeasonFile season = openSeason(classicLayout(), Season::This);
  DataFile bets = openBets(classicLayout());
  DataFile picks = openPicks(classicLayout());
  for (int team = 1; team <= TEAM_COUNT; ++team) {
    for (int slot = 0; slot < SLOTS_PER_TEAM; ++slot) {
      GameRecord g = readSlot(season, team, slot);
      if (g.week == 0 || g.homeTeam != team) continue;
      bool onHome = (g.week + team) % 2 == 0;
      std::int16_t side = onHome ? g.homeTeam : g.awayTeam;
      std::int16_t other = onHome ? g.awayTeam : g.homeTeam;
      std::int16_t line = static_cast<std::int16_t>(onHome ? -35 : 35);
      appendBet(bets, {g.week, BET_SIDE, BET_OPEN, side, 0, other, 0,
                       static_cast<std::int16_t>(onHome ? -1 : 0), line, 100, 100});
      appendBet(bets, {g.week, onHome ? BET_UNDER : BET_OVER, BET_OPEN, g.homeTeam, 0, g.awayTeam,
                       0, 1, 415, 50, 100});
      appendPick(picks,
                 {g.week, onHome ? PICK_HOME : PICK_VISITORS, side, other, line, 0, 0, 11, 0, 0});
    }
  }
}

// What a stream did, for its failure message.
struct StreamRun {
  int starts = 0;
  int exits = 0;
  std::string failure;  // empty: every run ended normally
};

class Monkey : public ::testing::TestWithParam<Stream> {
 protected:
  void SetUp() override {
    folder.copySampleSeason();
    const Stream& s = GetParam();
    if (s.bettingHistory) writeBettingHistory();
    console.date = s.today;
    console.timeOfDay = s.timeOfDay;
    if (s.monochrome) console.kind = DISPLAY_MONOCHROME;
    testing::addMonkeyStream(console, s.seed, EVENTS_PER_STREAM);
    testing::addFlakyPrinter(console, s.seed, PRINTER_ANSWERS);
    steps = console.scriptLeft();
  }

  std::size_t stepsTaken() const { return steps - console.scriptLeft(); }
  std::string where() const { return " at step " + std::to_string(stepsTaken()); }

  // One run of the program; false when the stream is used up or a run went wrong.
  bool runOnce(StreamRun& run) {
    Context ctx(console);
    installGlobalKeys(ctx);
    std::size_t before = console.scriptLeft();
    ++run.starts;
    try {
      runTallyhawk(ctx, CommandLine{GetParam().monochrome, false});
      run.failure = "the main loop returned" + where();
    } catch (const InputExhausted&) {
      return false;
    } catch (const ProgramExit& exit) {
      ++run.exits;
      if (exit.status != 0) run.failure = "ended with status " + std::to_string(exit.status);
      if (!exit.message.empty()) run.failure += " saying: " + exit.message;
      if (console.scriptLeft() == before) run.failure = "a run read no input";
      if (!run.failure.empty()) run.failure += where();
    } catch (const std::exception& error) {
      run.failure = std::string(error.what()) + where();
    }
    return run.failure.empty();
  }

  SeasonFolder folder;
  WatchfulConsole console;
  std::size_t steps = 0;
};

TEST_P(Monkey, EveryStreamEndsNormallyAndLeavesTheSeasonWhole) {
  StreamRun run;
  while (runOnce(run)) {
  }
  EXPECT_EQ(run.failure, "") << "run " << run.starts << ", after " << run.exits << " exits";
  for (const std::string& problem : testing::seasonProblems(folder.path(), SEASON_FILES_DIR))
    ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Streams, Monkey, ::testing::ValuesIn(STREAMS));

TEST(WatchfulConsole, ALoopThatNeverReadsInputAgainIsStopped) {
  WatchfulConsole console;
  console.keys("x");
  Screen screen;
  for (int i = 0; i < 1000; ++i) console.present(screen);
  console.readKey(WaitLimit::Input);
  for (long i = 0; i < WatchfulConsole::CALLS_WITHOUT_INPUT; ++i) console.waitForTick();
  EXPECT_THROW(console.present(screen), testing::NoInputRead);
}

}  // namespace
}  // namespace tallyhawk
