// The public schedule file as its publisher writes it (tests/data holds its first
// rows) imported into a season of today's league shape: its spreads with the sign
// turned to the home team's, its totals lines stored, its points settling a bet on a
// team numbered above the classic 28, and the yards a game held kept beside them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "exchange/import_season.h"
#include "season/games.h"
#include "season/season_files.h"
#include "season/season_records.h"
#include "support/season_fixture.h"
#include "support/shape_fixture.h"

namespace tallyhawk {
namespace {

// These are team numbers, which start at 1. They need not follow the order of the codes, as the
// shape below ties each number to its code.
constexpr int NYG = 1, NE = 2, DAL = 5, DET = 6, WAS = 13, MIN = 14, PHI = 17, LAC = 18, TB = 21,
              LA = 25, SEA = 29, ATL = 30;
constexpr int SAMPLE_SEASON = 2025;

struct Fixture {
  int week, away, home;
};
// The games must be in the season before the import, which looks them up by week and teams. Their
// order here also decides which slot each takes in a team's games.
const std::vector<Fixture> SAMPLE_GAMES = {{13, NYG, NE},  {14, DAL, DET}, {14, SEA, ATL},
                                           {14, WAS, MIN}, {14, PHI, LAC}, {15, ATL, TB},
                                           {16, LA, SEA}};

std::string sampleText() {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/public-schedule-sample.csv", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Today's shape for the sample's season, the sample's clubs coded as it codes them.
SeasonShape sampleShape() {
  SeasonShape shape = thirtyTwoTeamShape();
  // The seasons are set to the sample's year because rows of another year are skipped by the
  // import.
  shape.thisSeason.year = SAMPLE_SEASON;
  shape.lastSeason.year = SAMPLE_SEASON - 1;
  shape = testing::filledShape(shape);
  // The clubs are named after filledShape has run, so these codes and names stand whatever it puts
  // in.
  const std::pair<int, const char*> codes[] = {
      {NYG, "NYG"}, {NE, "NE"},   {DAL, "DAL"}, {DET, "DET"}, {WAS, "WAS"}, {MIN, "MIN"},
      {PHI, "PHI"}, {LAC, "LAC"}, {TB, "TB"},   {LA, "LA"},   {SEA, "SEA"}, {ATL, "ATL"}};
  for (const auto& [team, code] : codes) {
    // Team numbers start at 1 and the vector at 0, hence the subtraction.
    shape.teams[static_cast<std::size_t>(team - 1)].code = code;
    shape.teams[static_cast<std::size_t>(team - 1)].name = std::string("Club ") + code;
  }
  return shape;
}

// The order of the members matters: the layout is worked out from the shape, so the shape has to
// be declared before it.
struct PublicScheduleTest : ::testing::Test {
  testing::SeasonFolder folder;
  SeasonShape shape = sampleShape();
  SeasonLayout layout = shapedLayout(countsOf(shape));
  std::map<int, int> slotsUsed;  // each team's next free slot

  void SetUp() override {
    testing::writeShapedSeason(folder.path(), shape);
    DataFile games(GAMES_FILE, FileAccess::ReadWrite);
    for (const Fixture& f : SAMPLE_GAMES) {
      // Each game is written twice, once among each team's games. A team not yet in the map starts
      // at slot 0, so Seattle's week 14 game goes to slot 0 and its week 16 game to slot 1.
      for (int team : {f.away, f.home})
        writeGame(layout, Season::This, games, team, slotsUsed[team]++,
                  scheduledGame(f.week, f.away, f.home));
    }
  }
  // The game's copy in the team's games, by its week.
  GameRecord copy(int team, int week) {
    // The file is opened at each call, so the copy shows what the import has just written. If the
    // team has no game in that week an empty record is returned.
    DataFile games(GAMES_FILE, FileAccess::ReadOnly);
    for (const GameRecord& game : readTeamGames(layout, Season::This, games, team))
      if (game.week == week) return game;
    return {};
  }
};

TEST_F(PublicScheduleTest, ImportsWithTheSignsTurnedAndSettlesABet) {
  // The bet's line is Seattle's: -70 says that it gives 7. The game's own line is the home team's,
  // so the same spread stands as 70 in Atlanta's game.
  BetRecord onSeattle{14, BET_SIDE, BET_OPEN, SEA, 0, ATL, 0, BET_ON_VISITORS, -70, 100, 100};
  BetBytes bytes = encodeBet(onSeattle);
  folder.writeFile(SHAPED_BETS_FILE, {bytes.begin(), bytes.end()});
  {  // New York's visit was typed in before, with its yards.
    // The block closes the file before the import opens it. The typed score of 14-30 differs from
    // the sample's 15-33 on purpose, to show the points being replaced while the yards stay. Slot
    // 0 is right for both teams, as this is the first game of each.
    DataFile games(GAMES_FILE, FileAccess::ReadWrite);
    GameRecord typed = copy(NYG, 13);
    typed.awayPoints = 14;
    typed.awayRushYards = 88;
    typed.homePoints = 30;
    typed.homePassYards = 265;
    writeGame(layout, Season::This, games, NYG, 0, typed);
    writeGame(layout, Season::This, games, NE, 0, typed);
  }

  ImportOutcome outcome = importIntoSeason(folder.path(), shape, SeasonFormat::Shaped, sampleText(),
                                           "public-schedule-sample.csv");
  ASSERT_TRUE(outcome.errors.empty()) << csvErrorText(outcome.errors.front());

  GameRecord newYork = copy(NYG, 13);
  EXPECT_EQ(copy(NE, 13), newYork) << "both copies alike";
  EXPECT_EQ(newYork.awayPoints, 15);
  EXPECT_EQ(newYork.homePoints, 33);
  EXPECT_EQ(newYork.awayRushYards, 88) << "points only: the typed yards stay";
  EXPECT_EQ(newYork.homePassYards, 265);
  // The publisher's spread is positive when the home team is favoured, while the season's line is
  // negative then, so 7 is turned into -7.0 and held as -70 tenths.
  EXPECT_EQ(newYork.homeLine, -70) << "spread_line 7: New England giving 7";
  EXPECT_EQ(newYork.totalLine, 465);
  EXPECT_EQ(copy(ATL, 14).homeLine, 70) << "spread_line -7: Atlanta getting 7";
  EXPECT_EQ(copy(SEA, 14).homePoints, 9);
  GameRecord notPlayed = copy(LAC, 14);
  EXPECT_EQ(notPlayed.homeLine, 25);
  EXPECT_EQ(notPlayed.totalLine, 415);
  // An empty record would pass this check as well; the line of 25 checked above shows that the
  // game was really found.
  EXPECT_EQ(notPlayed.homePoints + notPlayed.awayPoints, 0) << "an empty score: not played";
  EXPECT_EQ(copy(SEA, 16).homeLine, NO_LINE) << "a row without lines changes nothing";

  DataFile bets(SHAPED_BETS_FILE, FileAccess::ReadOnly);
  // Records are counted from 1, so this is the single bet written above.
  BetRecord settled = readBet(bets, 1);
  EXPECT_EQ(settled.result, BET_WON) << "Seattle won 37-9 giving 7";
  EXPECT_EQ(settled.betTeamPoints, 37);
  // Of the seven games, six have lines: Los Angeles at Seattle in week 16 has none. Points alone
  // are enough to settle a bet.
  EXPECT_EQ(importSummary(outcome.counts),
            (std::vector<std::string>{
                "4 games got their figures, 6 games their lines.",
                "1 bet and 0 picks settled.",
                "The file has points only: the ratings need the yards and turnovers too.",
            }));
}

// The sample's first game, in another season or between other clubs.
std::string firstGameAs(const std::string& from, const std::string& to) {
  std::string text = sampleText();
  // The header is skipped and the row is taken with its line end, so it can be appended to the
  // sample as a complete line.
  std::size_t start = text.find('\n') + 1;
  std::string row = text.substr(start, text.find('\n', start) + 1 - start);
  // The commas in the text to replace make it match whole fields. It must occur in the row, as
  // replace throws when find returns npos.
  row.replace(row.find(from), from.size(), to);
  return row;
}

TEST_F(PublicScheduleTest, RowsOfOtherSeasonsAreSkippedAndCodesMustBeTheSeasons) {
  std::string text = sampleText();
  ImportOutcome other =
      importIntoSeason(folder.path(), shape, SeasonFormat::Shaped,
                       text + firstGameAs(",2025,REG,13,", ",2024,REG,13,"), "IMPORT.CSV");
  ASSERT_TRUE(other.errors.empty());
  EXPECT_EQ(other.counts.otherSeasonRows, 1);
  EXPECT_EQ(importSummary(other.counts).back(), "1 row of other seasons skipped.");

  // Taken after the first import, which did write, so the comparison below is with the season as
  // that import left it.
  std::vector<std::uint8_t> before = folder.readFile(GAMES_FILE);
  ImportOutcome unknown =
      importIntoSeason(folder.path(), shape, SeasonFormat::Shaped,
                       text + firstGameAs(",NYG,15,NE,", ",KC,15,LV,"), "IMPORT.CSV");
  std::vector<std::string> errors;
  for (const CsvError& e : unknown.errors) errors.push_back(csvErrorText(e));
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "IMPORT.CSV, line 9, column away_team: expected a team's code, name or "
                        "number, found \"KC\"",
                        "IMPORT.CSV, line 9, column home_team: expected a team's code, name or "
                        "number, found \"LV\""}));
  EXPECT_EQ(folder.readFile(GAMES_FILE), before);
}

}  // namespace
}  // namespace tallyhawk
