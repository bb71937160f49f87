// An import gives exactly what typing the same figures in "Data Entry..." gives, for
// each game the visitors' side first and then the home team's: the same bytes in
// every file of the 1994 sample, bets and picks settled alike, also for a game whose
// home copy already held other figures.
#include <gtest/gtest.h>

#include "entry/data_entry.h"
#include "exchange/exchange_fixture.h"
#include "season/season_files.h"
#include "support/test_run.h"
#include "ui/colour_scheme.h"

namespace tallyhawk {
namespace {

using testing::openBet;
using testing::openPick;

struct TypedGame {
  int away, home;
  std::array<int, 4> awayFigures, homeFigures;  // points, rushing, passing, turnovers
};

// Week 1 of the sample. Maple Ferry's copy of its game already holds a final of its own.
constexpr int ASHBY = 1, BRINDLE = 3, CARROW = 4, COPPER = 5, COYOTE = 6, DUNMERE = 7,
              EASTBROOK = 8, IRONVALE = 13, MAPLE_FERRY = 16, PORT_CALDER = 19;
const std::vector<TypedGame> GAMES = {
    {ASHBY, IRONVALE, {17, 95, 180, 1}, {24, 120, 250, 2}},
    {BRINDLE, PORT_CALDER, {21, -5, 301, 0}, {20, 140, 99, 3}},
    {COPPER, CARROW, {13, 60, 140, 2}, {10, 88, 170, 1}},
    {COYOTE, DUNMERE, {0, 40, 90, 4}, {31, 150, 260, 0}},
    {EASTBROOK, MAPLE_FERRY, {27, 110, 210, 1}, {27, 100, 230, 2}},
};

std::string importText() {
  std::string text =
      "week,away,home,away_points,away_rush,away_pass,away_turnovers,home_points,home_rush,"
      "home_pass,home_turnovers\n";
  for (const TypedGame& g : GAMES) {
    text += "1," + std::to_string(g.away) + "," + std::to_string(g.home);
    for (int f : g.awayFigures) text += "," + std::to_string(f);
    for (int f : g.homeFigures) text += "," + std::to_string(f);
    text += "\n";
  }
  return text;
}

// The eight prompts from the team's side: its rushing and passing yards, the
// opponent's, its points, the opponent's, its turnovers, the opponent's.
std::vector<int> typedFigures(const TypedGame& g, bool home) {
  const std::array<int, 4>& own = home ? g.homeFigures : g.awayFigures;
  const std::array<int, 4>& other = home ? g.awayFigures : g.homeFigures;
  return {own[1], own[2], other[1], other[2], own[0], other[0], own[3], other[3]};
}

// `warned`: the other copy holds other points, which data entry shows until a key.
void typeInDataEntry(testing::TestRun& run, int team, const std::vector<int>& figures,
                     bool warned) {
  run.ctx.currentTeam = team;
  run.console.key(keys::Enter).key(keys::Home).key(keys::Enter);
  for (int f : figures) run.console.keys(std::to_string(f)).key(keys::Enter);
  run.console.keys("y");
  if (warned) run.console.key(keys::Enter);
  dataEntryCommand(run.ctx);
}

TEST(ImportAndDataEntry, GiveTheSameBytesAndSettlements) {
  testing::SampleSeason season;
  season.writeBets({
      openBet(1, BET_SIDE, IRONVALE, ASHBY, BET_ON_HOME, -35),
      openBet(1, BET_SIDE, BRINDLE, PORT_CALDER, BET_ON_VISITORS, 25),
      openBet(1, BET_UNDER, CARROW, COPPER, BET_ON_TOTALS, 230, 50, 45),
      openBet(1, BET_OVER, DUNMERE, COYOTE, BET_ON_TOTALS, 305),
      openBet(1, BET_SIDE, MAPLE_FERRY, EASTBROOK, BET_ON_HOME, 0),
      openBet(2, BET_SIDE, ASHBY, 2, BET_ON_HOME, -30),
      {1, BET_DELETED, BET_OPEN, IRONVALE, 0, ASHBY, 0, BET_ON_HOME, -35, 100, 100},
  });
  season.writePicks({openPick(1, PICK_HOME, IRONVALE, ASHBY, -35),
                     openPick(1, PICK_VISITORS, BRINDLE, PORT_CALDER, 25),
                     openPick(1, PICK_WITHDRAWN, COPPER, CARROW, 0),
                     openPick(2, PICK_HOME, ASHBY, 2, -30)});
  {  // Maple Ferry's copy was entered with another final; its bet settled from it.
    SeasonFile file = openSeason(Season::This);
    GameRecord earlier = readSlot(file, MAPLE_FERRY, 0);
    earlier.awayPoints = 3;
    earlier.homePoints = 10;
    writeSlot(file, MAPLE_FERRY, 0, earlier);
  }
  testing::FolderBytes start = season.bytes();

  testing::TestRun run;
  run.ctx.colours = *schemeColours(3);
  run.ctx.teamNames = readTeamNames();
  run.ctx.weekDates = readWeekDates(openSeasonForReading(Season::This));
  run.ctx.currentWeek = 2;
  for (const TypedGame& g : GAMES) {
    typeInDataEntry(run, g.away, typedFigures(g, false), g.home == MAPLE_FERRY);
    typeInDataEntry(run, g.home, typedFigures(g, true), false);
  }
  testing::FolderBytes typed = season.bytes();
  ASSERT_NE(typed, start);

  season.restore(start);
  ImportOutcome outcome = season.import(importText());
  ASSERT_TRUE(outcome.errors.empty()) << testing::errorTexts(outcome.errors).front();
  for (const auto& [name, bytes] : typed) EXPECT_EQ(season.folder.readFile(name), bytes) << name;
  EXPECT_EQ(outcome.counts.figures, 5);
  EXPECT_EQ(outcome.counts.betsSettled, 5);
  EXPECT_EQ(outcome.counts.picksSettled, 2);
  std::vector<BetRecord> bets = season.bets();
  EXPECT_EQ(bets[0].result, BET_WON);
  EXPECT_EQ(bets[1].result, BET_WON) << "Brindle Cove won outright";
  EXPECT_EQ(bets[2].result, BET_PUSH);
  EXPECT_EQ(bets[3].result, BET_WON);
  EXPECT_EQ(bets[4].result, BET_PUSH) << "settled from the new final, not the old copy";
  EXPECT_EQ(bets[5].result, BET_OPEN) << "a bet of week 2";
  EXPECT_EQ(season.picks()[0].pickPoints, 24);
}

}  // namespace
}  // namespace tallyhawk
