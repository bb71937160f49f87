/*
 * Compares two CSV texts with expected lines: a row per walked game, and a row per measured bet.
 * Both tests build their season with playedSeason. The first renames two teams before the walk, so
 * that quoting and a code-page letter pass through the export, and checks the last row against the
 * rating it came from. The second hands in finished values and compares the whole text, header
 * included.
 */
#include "app/record_export.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/played_season.h"

namespace tallyhawk {
namespace {

// A final newline yields no extra empty line, so the count is the header plus the rows.
std::vector<std::string> linesOf(const std::string& csv) {
  std::vector<std::string> lines;
  std::istringstream in(csv);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(RecordExport, TheWalkGameByGame) {
  testing::PlayedSeason s = testing::playedSeason(4, 3, {1});
  s.shape.teams[0].name = "Ashby, \"The\" Forge";
  s.shape.teams[1].name = "Caf\x82";  // é in the code page
  GameRecord final = s.games.postGames[0];
  std::vector<WalkedGame> walk = walkSeason(s.shape, s.games, 11);
  std::vector<std::string> lines = linesOf(methodRecordCsv(s.shape, walk));
  ASSERT_EQ(lines.size(), 1 + walk.size());
  EXPECT_TRUE(lines[0].starts_with("week,post_game,away,home,away_points,home_points,home_line,"));

  const WalkedGame& last = walk.back();
  ASSERT_EQ(last.scheduled.postGame, 1);
  const MatchupRating& r = last.rating;
  auto n = [](int v) { return std::to_string(v); };
  // The home name holds a comma and quotes, so its field is quoted with the inner quotes doubled;
  // Café needs neither and stays bare, in UTF-8.
  auto side = [](SidePlay p) {
    return p == SidePlay::Home ? "\"Ashby, \"\"The\"\" Forge\"" : "Café";
  };
  auto result = [](const std::optional<Outcome>& o) -> std::string {
    if (!o) return "";
    return *o == Outcome::Win ? "won" : *o == Outcome::Loss ? "lost" : "push";
  };
  std::string expected = "4,1,Café,\"Ashby, \"\"The\"\" Forge\"," + n(final.awayPoints) + "," +
                         n(final.homePoints) + ",";
  EXPECT_TRUE(lines.back().starts_with(expected)) << lines.back();
  // The ratings are looked for as one run of neighbouring fields, with a comma at both ends so
  // that a number can't match part of a longer one.
  EXPECT_NE(
      lines.back().find("," + n(r.awayPtsYd) + "," + n(r.homePtsYd) + "," + n(r.awaySumAvg) + "," +
                        n(r.homeSumAvg) + "," + n(r.predictedTotal) + "," + side(last.ptsYd) + "," +
                        result(last.outcome(RecordRow::PtsYd)) + ","),
      std::string::npos)
      << lines.back();
}

TEST(RecordExport, EveryMeasuredBetWithItsClosingLine) {
  testing::PlayedSeason s = testing::playedSeason(4, 3);
  BetLineValue value;
  value.record = 7;
  value.week = 2;
  value.bet = {2, BET_UNDER, BET_PUSH, 1, 20, 2, 21, BET_ON_TOTALS, 415, 100, 100};
  value.closingTenths = 430;
  value.gainedTenths = 15;
  // The copy keeps record 7 and week 2, so both rows start with "7,2". Here the closing line less
  // the bet's line is 0.5, yet -0.5 is expected: the column shows gainedTenths with its own sign.
  BetLineValue side = value;
  side.bet = {2, BET_SIDE, BET_OPEN, 2, 0, 1, 0, BET_ON_VISITORS, 35, 50, 100};
  side.closingTenths = 40;
  side.gainedTenths = -5;
  EXPECT_EQ(lineValueCsv(s.shape, {value, side}),
            "bet,week,kind,team,other_team,line,closing_line,points_gained,result\n"
            "7,2,under,Team 1,Team 2,41.5,43,1.5,push\n"
            "7,2,side,Team 2,Team 1,3.5,4,-0.5,open\n");
}

}  // namespace
}  // namespace tallyhawk
