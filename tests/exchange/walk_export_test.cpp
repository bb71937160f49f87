// The season walked forward and the bets' closing-line value as CSV: on the 1994
// sample with results and lines that came in by import, and the fields as a
// spreadsheet reads them.
#include "exchange/walk_export.h"

#include <gtest/gtest.h>

#include <sstream>

#include "exchange/exchange_fixture.h"
#include "support/played_season.h"

namespace tallyhawk {
namespace {

// The line end that closes the text gives no empty last entry, so the size is the header plus the
// rows.
std::vector<std::string> linesOf(const std::string& csv) {
  std::vector<std::string> lines;
  std::istringstream in(csv);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Returns 0 when no team has the name, which is no team's number. Looking teams up by name keeps
// the test free of the sample's numbering.
int teamNamed(const SeasonShape& shape, const std::string& name) {
  for (const LeagueTeam& team : shape.teams) {
    if (team.name == name) return team.number;
  }
  return 0;
}

TEST(WalkExport, AnImportedSeasonWalkedAndItsBetsAgainstTheirLastLines) {
  testing::SampleSeason season;
  const SeasonShape& shape = season.shape.shape;
  int ashby = teamNamed(shape, "Ashby Forge");
  int port = teamNamed(shape, "Port Calder");
  // Taken at +7.5 on the home team; the line closes at +7 and the visitors win by 3:
  // the home team covers.
  season.writeBets({testing::openBet(2, BET_SIDE, ashby, port, BET_ON_HOME, 75)});
  // The line has to come in before the results, since a row of lines alone no longer changes a
  // game that is played. The results have no line column, so the 7 stays as the last line.
  ImportOutcome lines = season.import("week,away,home,home_line\n2,Port Calder,Ashby Forge,7\n");
  ASSERT_TRUE(lines.errors.empty()) << testing::errorTexts(lines.errors).front();
  // Week 1 is imported as well to give the walk an earlier result to go on when it reaches week 2.
  ImportOutcome results = season.import(
      "week,away,home,away_points,away_rush,away_pass,away_turnovers,home_points,home_rush,"
      "home_pass,home_turnovers\n"
      "1,Ashby Forge,Ironvale,17,95,180,1,24,120,250,2\n"
      "2,Port Calder,Ashby Forge,20,110,230,1,17,90,210,2\n");
  ASSERT_TRUE(results.errors.empty()) << testing::errorTexts(results.errors).front();

  auto exported = [&](WalkTable table, std::optional<int> week = std::nullopt) {
    return linesOf(walkExportFromFolder(".", shape, season.shape.format, table, week));
  };
  std::vector<std::string> record = exported(WalkTable::Record);
  ASSERT_EQ(record.size(), 2u) << "week 1 is never walked; week 2 has one game played";
  // The second field is the post-season game and is empty for a game of the regular season. The 7
  // after the score is the line from the first import, not the bet's 7.5.
  EXPECT_TRUE(record[1].starts_with("2,,Port Calder,Ashby Forge,20,17,7,,")) << record[1];
  EXPECT_TRUE(record[1].ends_with(",won,Port Calder,lost")) << "the home team covered";
  EXPECT_EQ(exported(WalkTable::Record, 3).size(), 1u) << "week 3: the header alone";

  std::vector<std::string> clv = exported(WalkTable::LineValue);
  ASSERT_EQ(clv.size(), 2u);
  // The bet took 7.5 where the last line gives 7, so it gained 0.5. It wins as well: Ashby Forge
  // loses 17-20, and 7.5 - 3 leaves 4.5.
  EXPECT_EQ(clv[1], "1,2,side,Ashby Forge,Port Calder,7.5,7,0.5,won");
}

TEST(WalkExport, FieldsAsASpreadsheetReadsThem) {
  testing::PlayedSeason s = testing::playedSeason(4, 3, {1});
  // A name with a comma and quotes must be put in quotes with its own quotes doubled, or a
  // spreadsheet would split it into two fields.
  s.shape.teams[0].name = "Ashby, \"The\" Forge";
  // The season holds this letter as one byte of the code page, while the CSV is expected to hold
  // it as UTF-8.
  s.shape.teams[1].name = "Caf\x82";  // é in the code page
  std::vector<WalkedGame> walk = walkSeason(s.shape, s.games, 11);
  std::vector<std::string> lines = linesOf(methodRecordCsv(s.shape, walk));
  // Each walked game gives one row below the header, so no game is dropped or split by the odd
  // names.
  ASSERT_EQ(lines.size(), 1 + walk.size());
  EXPECT_TRUE(lines[0].starts_with("week,post_game,away,home,away_points,home_points,home_line,"));
  const GameRecord& final = s.games.postGames[0];
  // The post-season game comes last in the walk, so it is found in the last row, with its number
  // filled in where other games have an empty field.
  EXPECT_TRUE(lines.back().starts_with("4,1,Café,\"Ashby, \"\"The\"\" Forge\"," +
                                       std::to_string(final.awayPoints) + "," +
                                       std::to_string(final.homePoints) + ","))
      << lines.back();

  // The values are filled in by hand, as only their form in the CSV is tested: tenths become 41.5,
  // and a whole number such as 430 is written as 43 without a decimal.
  BetLineValue under;
  under.record = 7;
  under.week = 2;
  under.bet = {2, BET_UNDER, BET_PUSH, 1, 20, 2, 21, BET_ON_TOTALS, 415, 100, 100};
  under.closingTenths = 430;
  under.gainedTenths = 15;
  // The copy keeps the record number and week, so both rows begin with "7,2"; the bet and its two
  // line values are replaced.
  BetLineValue side = under;
  side.bet = {2, BET_SIDE, BET_OPEN, 2, 0, 1, 0, BET_ON_VISITORS, 35, 50, 100};
  side.closingTenths = 40;
  // A line that moved the other way, from 3.5 to 4, gives a loss of half a point, which must keep
  // its sign and its leading zero: -0.5.
  side.gainedTenths = -5;
  EXPECT_EQ(lineValueCsv(s.shape, {under, side}),
            "bet,week,kind,team,other_team,line,closing_line,points_gained,result\n"
            "7,2,under,\"Ashby, \"\"The\"\" Forge\",Café,41.5,43,1.5,push\n"
            "7,2,side,Café,\"Ashby, \"\"The\"\" Forge\",3.5,4,-0.5,open\n");
}

}  // namespace
}  // namespace tallyhawk
