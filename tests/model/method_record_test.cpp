/*
 * Pins the arithmetic of a betting method's record in whole numbers: units in thousandths,
 * percentages in hundredths. The first tests take a tally of won, lost and pushed plays or a
 * vigorish rate by itself; the last builds walked games and follows them through tallyWalk into
 * rows, edge bands and the span of weeks.
 */
#include "model/method_record.h"

#include <gtest/gtest.h>

namespace tallyhawk {
namespace {

// A win adds 1000 and a loss takes 1000 plus the rate: at 45 one of each leaves 1000 - 1045 = -45.
TEST(MethodRecord, UnitsRiskOneUnitAPlayAndPayTheVigorishOnLosses) {
  struct Case {
    PlayTally tally;
    int vigTenths;
    std::int64_t thousandths;
  };
  const Case cases[] = {
      {{6, 4, 0}, 100, 1600},   // 6 - 4 x 1.10
      {{6, 4, 3}, 100, 1600},   // pushes win and cost nothing
      {{0, 5, 0}, 100, -5500},  // only losses
      {{1, 1, 0}, 45, -45},     // 4.5 %
      {{3, 3, 0}, 0, 0},        // no vigorish
      {{2, 1, 0}, -10, 1000},   // a rate below 0 charges nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(unitsWon(c.tally, c.vigTenths), c.thousandths)
        << c.tally.won << "-" << c.tally.lost << "-" << c.tally.pushed << " at " << c.vigTenths;
  }
}

// Pushes stay out of the divisor, so 1-1-5 is 5000; with no win or loss there is no percentage,
// not 0.
TEST(MethodRecord, APushIsNeitherWonNorLost) {
  EXPECT_EQ(winPercent({1, 1, 5}), 5000);
  EXPECT_EQ(winPercent({2, 1, 0}), 6667) << "half up";
  EXPECT_EQ(winPercent({0, 0, 4}), std::nullopt) << "no decided play";
  EXPECT_EQ(winPercent({}), std::nullopt);
}

TEST(MethodRecord, TheBreakEvenRateFollowsTheVigorish) {
  EXPECT_EQ(breakEvenPercent(100), 5238) << "1.1 / 2.1";
  EXPECT_EQ(breakEvenPercent(50), 5122) << "1.05 / 2.05";
  EXPECT_EQ(breakEvenPercent(0), 5000);
}

// Both limits, 3 and 7, belong to the middle band.
TEST(MethodRecord, TheAgreedPlayIsSplitByItsEdge) {
  EXPECT_EQ(edgeBand(0.0f), EdgeBand::Under3);
  EXPECT_EQ(edgeBand(2.5f), EdgeBand::Under3);
  EXPECT_EQ(edgeBand(3.0f), EdgeBand::From3To7);
  EXPECT_EQ(edgeBand(7.0f), EdgeBand::From3To7);
  EXPECT_EQ(edgeBand(7.5f), EdgeBand::Over7);

  // The home row wins in every game, so its count shows that a game without an agreed play is
  // still tallied.
  auto game = [](int week, std::optional<Outcome> agreed, float edge) {
    WalkedGame w;
    w.scheduled.week = week;
    w.outcomes[static_cast<std::size_t>(RecordRow::Agreed)] = agreed;
    w.outcomes[static_cast<std::size_t>(RecordRow::Home)] = Outcome::Win;
    w.edge = edge;
    return w;
  };
  // The weeks are out of order on purpose: the first and last must be found as lowest and highest.
  // Week 9 has no agreed play, yet it counts as the last week, and its edge of 0 adds nothing to
  // the lowest band.
  MethodRecord r = tallyWalk({game(4, Outcome::Win, 1.5f), game(2, Outcome::Push, 8.0f),
                              game(9, std::nullopt, 0.0f), game(6, Outcome::Loss, 8.5f)});
  EXPECT_EQ(r.games, 4);
  EXPECT_EQ(r.agreedGames, 3);
  EXPECT_EQ(r.row(RecordRow::Agreed), (PlayTally{1, 1, 1}));
  EXPECT_EQ(r.row(RecordRow::Home), (PlayTally{4, 0, 0}));
  EXPECT_EQ(r.agreedByEdge[0], (PlayTally{1, 0, 0}));
  EXPECT_EQ(r.agreedByEdge[1], (PlayTally{}));
  EXPECT_EQ(r.agreedByEdge[2], (PlayTally{0, 1, 1}));
  EXPECT_EQ(r.firstWeek, 2);
  EXPECT_EQ(r.lastWeek, 9);
}

}  // namespace
}  // namespace tallyhawk
