/*
 * Draws the prediction panel from hand-made ratings and compares its screen rows, and for the side
 * play also the bytes of the picks file. Each test fills a MatchupRating and a GameScreen, calls
 * showPrediction on the fixture's context, then reads rows back. Spreads are seen from the home
 * team: at -3.5 it must win by more than 3.5.
 */
#include "predict/show_prediction.h"

#include "predict/board_fixture.h"
#include "predict/game_texts.h"
#include "season/file_layout.h"

namespace tallyhawk {
namespace {

using testing::Bytes;
using testing::fieldBytes;

constexpr int HOME = 2;
constexpr int AWAY = 4;

// Arguments come in home and away pairs, one pair per method, so a method's margin is the first
// number of its pair minus the second. Values must fit 16 bits, or the casts would change them
// silently.
MatchupRating rated(int homePtsYd, int awayPtsYd, int homeSumAvg, int awaySumAvg) {
  MatchupRating r;
  r.homePtsYd = static_cast<std::int16_t>(homePtsYd);
  r.awayPtsYd = static_cast<std::int16_t>(awayPtsYd);
  r.homeSumAvg = static_cast<std::int16_t>(homeSumAvg);
  r.awaySumAvg = static_cast<std::int16_t>(awaySumAvg);
  return r;
}

// Records are joined with no header or separator, so the result can be compared with the whole
// picks file.
Bytes pickBytes(std::initializer_list<std::initializer_list<int>> records) {
  Bytes out;
  for (auto fields : records) {
    Bytes one = fieldBytes(fields);
    out.insert(out.end(), one.begin(), one.end());
  }
  return out;
}

struct ShowPredictionTest : testing::BoardTest {
  // Team 4 at team 2 as the game screen has it after the figures.
  GameScreen game(float spread, float totalsLine) const {
    GameScreen g;
    g.homeTeam = HOME;
    g.awayTeam = AWAY;
    g.week = ctx.currentWeek;
    g.spread = spread;
    g.totalsLine = totalsLine;
    g.home = "TEAM 2";
    g.visitorsName = teamName(ctx.teamNames, AWAY);
    g.homeText = sideText(spread, spread == 0 ? PICK_EM_TEXT : spreadText(spread));
    g.visitorsText = visitorsText(ctx.teamNames, AWAY, spread);
    return g;
  }
  // Covers the panel's full 60 cells from column 11, so stray text between the expected pieces
  // fails a comparison too.
  std::string panel(int row) const { return picture(row, 11, 60); }
  static std::string at(std::initializer_list<std::pair<int, std::string>> texts) {
    return placed(11, 60, texts);
  }
};

TEST_F(ShowPredictionTest, ASideIsPlayedWhenBothMethodsAgreeAndThePickIsKeptUpToDate) {
  // These two settings come back as the -1 and 7 in the expected records. The picks written
  // beforehand hold 0 and 11 there, so a rewrite that kept the old values would fail.
  ctx.lastYearStats = true;
  ctx.settings.previousGamesUsed = 7;
  const MatchupRating split = rated(24, 20, 23, 21);  // margins 4 and 2
  struct Case {
    const char* what;
    MatchupRating rating;
    float spread;
    std::vector<PickRecord> before;
    std::string playRow;
    Bytes after;
  };
  PickRecord homePick{6, PICK_HOME, HOME, AWAY, -15, 0, 0, 11, 17, 10};
  PickRecord visitorsPick{6, PICK_VISITORS, AWAY, HOME, 55, 0, 0, 11, 10, 17};
  PickRecord lastWeek{5, PICK_HOME, HOME, AWAY, -15, 0, 0, 11, 17, 10};
  for (const Case& c : {
           Case{"the methods differ: no play, nothing written",
                split,
                -3.5f,
                {},
                at({{11, "Play:  None"}, {50, "PSR:  0"}}),
                {}},
           Case{"both cover: the home team",
                split,
                -1.5f,
                {},
                at({{11, "Play:  TEAM 2 ∅-1.5"}, {50, "PSR: ???"}}),
                pickBytes({{6, -1, HOME, AWAY, -15, 0, -1, 7, 0, 0}})},
           Case{"both margins exactly 0: the visitors",
                rated(23, 20, 25, 22),
                -3.0f,
                {},
                at({{11, "Play:  Team 4 + 3"}, {50, "PSR: ???"}}),
                pickBytes({{6, 0, AWAY, HOME, 30, 0, -1, 7, 0, 0}})},
           Case{"a flip to the visitors rewrites the pick",
                split,
                -5.5f,
                {homePick},
                at({{11, "Play:  Team 4 + 5.5"}, {50, "PSR: ???"}}),
                pickBytes({{6, 0, AWAY, HOME, 55, 0, -1, 7, 0, 0}})},
           Case{"no longer a play: withdrawn",
                split,
                -3.5f,
                {visitorsPick},
                at({{11, "Play:  None"}, {50, "PSR:  0"}}),
                pickBytes({{6, 1, HOME, AWAY, 0, 0, -1, 7, 0, 0}})},
           Case{"another week's pick is not this game's",
                split,
                -1.5f,
                {lastWeek},
                at({{11, "Play:  TEAM 2 ∅-1.5"}, {50, "PSR: ???"}}),
                pickBytes({{5, -1, HOME, AWAY, -15, 0, 0, 11, 17, 10},
                           {6, -1, HOME, AWAY, -15, 0, -1, 7, 0, 0}})},
       }) {
    fresh();
    // Picks left by the previous case would show up in the whole-file comparison below.
    folder.remove(PICKS_FILE);
    writePicks(c.before);
    showPrediction(ctx, c.rating, game(c.spread, 0));
    EXPECT_EQ(panel(18), c.playRow) << c.what;
    EXPECT_EQ(folder.readFile(PICKS_FILE), c.after) << c.what;
  }
}

TEST_F(ShowPredictionTest, TheTotalsPlayComparesThePredictedTotalWithTheLine) {
  struct Case {
    int total;
    float line;
    const char* row;
  };
  for (Case c :
       {Case{41, 41.0f, " U/O:  41    (No Play)"}, Case{41, 41.5f, " U/O:  41    (Play Under)"},
        Case{42, 41.5f, " U/O:  42    (Play Over) "}, Case{0, 0.5f, " U/O:  0    (No Play)"},
        Case{3, 0.0f, " U/O:  3    (No Play)"}, Case{-2, 1.5f, " U/O: -2    (Play Under)"},
        Case{0, 1.0f, " U/O:  0    (Play Under)"}, Case{-50, -41.5f, " U/O: -50    (No Play)"},
        Case{3, -0.5f, " U/O:  3    (No Play)"}}) {
    MatchupRating rating = rated(24, 20, 23, 21);
    rating.predictedTotal = static_cast<std::int16_t>(c.total);
    rating.homeField = 4;
    fresh();
    showPrediction(ctx, rating, game(-3.5f, c.line));
    EXPECT_EQ(panel(20), at({{11, c.row}, {50, "HFA:  4"}})) << c.total << " " << c.line;
  }
}

TEST_F(ShowPredictionTest, ThePanelShowsBothTeamsFiguresUnderTheirHeadings) {
  MatchupRating rating = rated(24, 20, 23, 21);
  rating.homeGames = 11;
  rating.awayGames = 10;
  rating.homeNetTurnovers = 3;
  rating.awayNetTurnovers = -12;
  rating.predictedTotal = 44;
  rating.homeField = 3;
  showPrediction(ctx, rating, game(-1.5f, 41.5f));
  EXPECT_EQ(panel(13), at({{11, "  Team           Pts/Yd     Sum/Avg       #GMS       Net TO"}}));
  EXPECT_EQ(panel(14), at({{11, "  ----           ------     -------       ----       ------"}}));
  // Figures are right-aligned: -12 starts at column 64 and 3 at column 66, and both end at 66.
  EXPECT_EQ(panel(15), at({{11, "Team 4"}, {29, "20"}, {41, "21"}, {53, "10"}, {64, "-12"}}));
  EXPECT_EQ(panel(16), at({{11, "TEAM 2"}, {29, "24"}, {41, "23"}, {53, "11"}, {66, "3"}}));
  EXPECT_EQ(panel(17), at({}));
  EXPECT_EQ(panel(19), at({}));
  EXPECT_EQ(panel(20), at({{11, " U/O:  44    (Play Over) "}, {50, "HFA:  3"}}));
  EXPECT_EQ(ctx.screen.at(16, 11).attr, testing::ITEM);
}

}  // namespace
}  // namespace tallyhawk
