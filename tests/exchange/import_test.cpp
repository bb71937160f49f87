// The import into the 1994 sample: a table of CSV inputs with their exact errors and
// lines, none of which changes a byte of the folder; and what a sound import writes:
// both copies of a game, lines only where the game is not yet played, the post-season
// match-ups filled in round order, and the summary that says so.
#include "exchange/import_season.h"

#include <gtest/gtest.h>

#include "exchange/exchange_fixture.h"
#include "season/file_layout.h"

namespace tallyhawk {
namespace {

using testing::errorTexts;
using testing::FolderBytes;
using testing::openBet;

// Week 1 of the sample: Ashby Forge (1) at Ironvale (13), Brindle Cove (3) at Port
// Calder (19); each team's slot 0. Week 2: Ashby Forge's slot 1.
constexpr int ASHBY = 1, BRINDLE = 3, IRONVALE = 13, PORT_CALDER = 19;
// There is no home_line column here, so an import under this header brings figures and leaves the
// lines alone.
const std::string FIGURES_HEADER =
    "week,away,home,away_points,away_rush,away_pass,away_turnovers,home_points,home_rush,"
    "home_pass,home_turnovers\n";
// Ironvale wins 24-17, by 7, which covers the 3.5 points given in the bets of these tests.
const std::string ASHBY_AT_IRONVALE = "1,Ashby Forge,Ironvale,17,95,180,1,24,120,250,2\n";

struct ImportTest : ::testing::Test {
  testing::SampleSeason season;
};

// The inputs run one after another on the same season, so each must leave the folder as it found
// it. A case that expects no errors does write, and is undone by hand.
TEST_F(ImportTest, CsvInputsWithTheirErrorsAndLinesWriteNothing) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> errors;  // none: the import is sound
  };
  const Case cases[] = {
      {"quotes, a byte-order mark and CR LF",
       "\xEF\xBB\xBFweek,away,home,\"home_line\"\r\n"
       "1,\"Ashby Forge\",\"Ironvale\",\"-3.5\"\r\n",
       {}},
      {"a team in other case, by number, blanks around",
       "week,away,home,home_line\n1, ASHBY FORGE ,ironvale,-3\n1,3,19,2.5\n",
       {}},
      {"a missing column",
       "week,away,home_line\n1,Ashby Forge,-3\n",
       {"IMPORT.CSV, line 1, column home: missing from the header row"}},
      {"an unknown team",
       "week,away,home\n1,Ashby Forge,Springfield\n",
       {"IMPORT.CSV, line 2, column home: expected a team's code, name or number, found "
        "\"Springfield\""}},
      {"a number out of range",
       FIGURES_HEADER + "1,Ashby Forge,Ironvale,1000,95,180,1,24,120,250,2\n",
       {"IMPORT.CSV, line 2, column away_points: expected a whole number from 0 to 999, found "
        "\"1000\""}},
      {"only some of the eight figures",
       FIGURES_HEADER + "1,Ashby Forge,Ironvale,17,95,,1,24,120,250,2\n",
       {"IMPORT.CSV, line 2, column away_pass: expected all eight figures or none, found an empty "
        "field"}},
      {"a game not in that week",
       "week,away,home\n2,Ashby Forge,Ironvale\n",
       {"IMPORT.CSV, line 2: week 2 has no game of Ashby Forge at Ironvale"}},
      {"the teams the other way round",
       "week,away,home\n1,Ironvale,Ashby Forge\n",
       {"IMPORT.CSV, line 2: week 1 has no game of Ironvale at Ashby Forge, only Ashby Forge at "
        "Ironvale"}},
      {"a duplicate game",
       FIGURES_HEADER + ASHBY_AT_IRONVALE + "\n# again\n" + ASHBY_AT_IRONVALE,
       {"IMPORT.CSV, line 5: week 1's game Ashby Forge at Ironvale is on line 2 already"}},
      {"a week past the season",
       "week,away,home\n22,Ashby Forge,Ironvale\n",
       {"IMPORT.CSV, line 2: week 22 is not a week of the season (1-21)"}},
      {"errors of the rows and of the season, in line order, the sound rows unwritten",
       FIGURES_HEADER + ASHBY_AT_IRONVALE + "2,Ashby Forge,Ironvale,,,,,,,,\n" +
           "1,Brindle Cove,Port Calder,x,1,1,1,1,1,1,1\n",
       {"IMPORT.CSV, line 3: week 2 has no game of Ashby Forge at Ironvale",
        "IMPORT.CSV, line 4, column away_points: expected a whole number from 0 to 999, found "
        "\"x\""}},
  };
  // An open bet on the week 1 game lets the byte comparison catch a settlement too: had the sound
  // row of the last case been written, Ironvale's win by 7 would settle this bet.
  season.writeBets({openBet(1, BET_SIDE, IRONVALE, ASHBY, BET_ON_HOME, -35)});
  for (const Case& c : cases) {
    FolderBytes before = season.bytes();
    ImportOutcome outcome = season.import(c.text);
    // Comparing the full texts in order checks the line, the column and the wording at once, and
    // that no further error is reported.
    EXPECT_EQ(errorTexts(outcome.errors), c.errors) << c.what;
    if (c.errors.empty()) {
      // A sound case has changed the season, so it goes back to its earlier bytes; otherwise the
      // next case would start with lines already entered. The comparison below doesn't apply to
      // it.
      season.restore(before);
      continue;
    }
    EXPECT_EQ(season.bytes(), before) << c.what << ": every file as it was";
  }
}

TEST_F(ImportTest, FiguresGoIntoBothCopiesAndLinesOnlyIntoGamesNotYetPlayed) {
  // One bet lies on each game of week 1. The first import plays only the Ironvale game, so the
  // second bet, over 40 points, shows whether lines alone settle anything.
  season.writeBets({openBet(1, BET_SIDE, IRONVALE, ASHBY, BET_ON_HOME, -35),
                    openBet(1, BET_OVER, PORT_CALDER, BRINDLE, BET_ON_TOTALS, 400)});
  ImportOutcome first = season.import(FIGURES_HEADER + ASHBY_AT_IRONVALE);
  ASSERT_EQ(errorTexts(first.errors), std::vector<std::string>());
  GameRecord played = season.slot(ASHBY, 0);
  EXPECT_EQ(season.slot(IRONVALE, 0), played) << "both copies alike";
  EXPECT_EQ(played.awayPoints, 17);
  EXPECT_EQ(played.homePassYards, 250);
  EXPECT_EQ(played.homeLine, NO_LINE) << "no line column: the line stays";
  // The line of a bet is seen from the team bet on and held in tenths: -35 means Ironvale gives
  // 3.5, and 24 - 17 = 7 is more than that.
  EXPECT_EQ(season.bets()[0].result, BET_WON) << "Ironvale won by 7 giving 3.5";

  // The first row meets a game that is played by now and the second one that isn't, so the same
  // columns are kept out of one and stored in the other: "+2.5" becomes 25.
  ImportOutcome lines = season.import(
      "week,away,home,home_line,total\n1,Ashby Forge,Ironvale,-7,40\n1,Brindle Cove,Port "
      "Calder,+2.5,44.5\n");
  ASSERT_EQ(errorTexts(lines.errors), std::vector<std::string>());
  EXPECT_EQ(season.slot(ASHBY, 0).homeLine, NO_LINE) << "a played game keeps its line";
  EXPECT_EQ(season.slot(BRINDLE, 0).homeLine, 25);
  EXPECT_EQ(season.slot(PORT_CALDER, 0).homeLine, 25);
  EXPECT_EQ(season.bets()[1].result, BET_OPEN) << "lines settle nothing";
  // Both rows carry a total, yet only one is reported as not stored: the row of the played game is
  // counted once, under the lines that are kept.
  EXPECT_EQ(importSummary(lines.counts),
            (std::vector<std::string>{
                "0 games got their figures, 1 game its lines.",
                "0 bets and 0 picks settled.",
                "The season's files have no room for totals lines: 1 was not stored.",
                "1 row of lines only for games already played: their lines are kept.",
            }));
}

TEST_F(ImportTest, PostSeasonRowsFillTheRoundsGamesInOrderAndSettleThem) {
  constexpr int WILD_CARD = 18;
  // The bet is written before the round has any match-up. It names its teams, and is settled once
  // the game of these two has a score.
  season.writeBets({openBet(WILD_CARD, BET_SIDE, BRINDLE, PORT_CALDER, BET_ON_VISITORS, 45)});
  // The third row repeats the first, so the whole file is refused and the round stays empty. That
  // is why the next import can fill it from the first game on.
  ImportOutcome outcome = season.import(
      "week,away,home,home_line\n"
      "18,Ashby Forge,Ironvale,-3\n"
      "18,Brindle Cove,Port Calder,\n"
      "18,Ashby Forge,Ironvale,\n");
  EXPECT_EQ(errorTexts(outcome.errors),
            std::vector<std::string>{
                "IMPORT.CSV, line 4: the Wild Card round's game Ashby Forge at Ironvale is on "
                "line 2 already"});

  outcome = season.import(
      "week,away,home,home_line\n18,Ashby Forge,Ironvale,-3\n18,Brindle Cove,Port Calder,\n");
  ASSERT_EQ(errorTexts(outcome.errors), std::vector<std::string>());
  EXPECT_EQ(season.postGame(1).awayTeam, ASHBY);
  EXPECT_EQ(season.postGame(1).homeLine, -30);
  EXPECT_EQ(season.postGame(2).homeTeam, PORT_CALDER);
  EXPECT_EQ(season.postGame(2).homeLine, NO_LINE) << "as the match-up entry leaves it";
  EXPECT_EQ(outcome.counts.matchups, 2);

  // A team plays once in a round, so the reversed pairing and the new opponent for Ironvale are
  // both refused. The last row is sound but is held back by the errors above it, and is therefore
  // imported again by itself below.
  outcome = season.import(FIGURES_HEADER + "18,Port Calder,Brindle Cove,1,1,1,1,2,2,2,2\n" +
                          "18,Ironvale,Tidewick,1,1,1,1,2,2,2,2\n" +
                          "18,Brindle Cove,Port Calder,10,80,120,1,14,90,200,0\n");
  EXPECT_EQ(errorTexts(outcome.errors),
            (std::vector<std::string>{
                "IMPORT.CSV, line 2: Port Calder plays in the Wild Card round already: Brindle "
                "Cove at Port Calder",
                "IMPORT.CSV, line 3: Ironvale plays in the Wild Card round already: Ashby Forge "
                "at Ironvale"}));
  outcome = season.import(FIGURES_HEADER + "18,Brindle Cove,Port Calder,10,80,120,1,14,90,200,0\n");
  ASSERT_EQ(errorTexts(outcome.errors), std::vector<std::string>());
  EXPECT_EQ(season.postGame(2).homePoints, 14);
  // Brindle Cove loses 10-14, and 4 points are fewer than the 4.5 it gets, so the bet on the
  // visitors wins.
  EXPECT_EQ(season.bets()[0].result, BET_WON) << "Brindle Cove lost by 4 getting 4.5";
  EXPECT_EQ(outcome.counts.betsSettled, 1);

  // Two games of the four are matched up: two more rows fill them, the third has none.
  std::string full = "week,away,home\n";
  for (int game = 3; game <= 5; ++game)
    full += "18," + std::to_string(game * 2) + "," + std::to_string(game * 2 + 1) + "\n";
  EXPECT_EQ(errorTexts(season.import(full).errors),
            std::vector<std::string>{
                "IMPORT.CSV, line 4: the Wild Card round has no game left for Granite Run at "
                "Halvern Bay"});
}

}  // namespace
}  // namespace tallyhawk
