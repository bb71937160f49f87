/*
 * Counts how the plays of a walked season went and turns counts into units and percentages.
 * tallyWalk fills a MethodRecord in one pass; unitsWon and winPercent then each work on a single
 * PlayTally. Everything after the choice of edge band is integer arithmetic.
 */
#include "model/method_record.h"

namespace tallyhawk {
namespace {

constexpr float EDGE_LOW = 3.0f;
constexpr float EDGE_HIGH = 7.0f;
constexpr std::int64_t HUNDREDTHS_OF_WHOLE = 10000;  // 100 %, in hundredths of a percent
// A vigorish of v tenths of a percent is v thousandths of a unit.
constexpr int VIG_TENTHS_PER_UNIT = UNIT_THOUSANDTHS;

void count(PlayTally& tally, Outcome outcome) {
  switch (outcome) {
    case Outcome::Win:
      ++tally.won;
      break;
    case Outcome::Loss:
      ++tally.lost;
      break;
    case Outcome::Push:
      ++tally.pushed;
      break;
  }
}

std::int64_t halfUpQuotient(std::int64_t numerator, std::int64_t divisor) {
  // Doubling both terms adds the half without splitting an odd divisor: 7 / 2 gives (14 + 2) / 4 =
  // 4. It needs a numerator of at least 0 and a divisor above 0.
  return (2 * numerator + divisor) / (2 * divisor);
}

// A vigorish below 0 stands for none, as no charge can pay the bettor.
int chargedTenths(int vigTenths) {
  return vigTenths > 0 ? vigTenths : 0;
}

}  // namespace

EdgeBand edgeBand(float edge) {
  // Edges of exactly 3 and exactly 7 both fall in the middle band.
  if (edge < EDGE_LOW) return EdgeBand::Under3;
  if (edge > EDGE_HIGH) return EdgeBand::Over7;
  return EdgeBand::From3To7;
}

MethodRecord tallyWalk(const std::vector<WalkedGame>& walk) {
  MethodRecord record;
  for (const WalkedGame& game : walk) {
    for (std::size_t r = 0; r < RECORD_ROWS; ++r) {
      if (game.outcomes[r]) count(record.rows[r], *game.outcomes[r]);
    }
    if (const std::optional<Outcome>& agreed = game.outcome(RecordRow::Agreed)) {
      ++record.agreedGames;
      count(record.agreedByEdge[static_cast<std::size_t>(edgeBand(game.edge))], *agreed);
    }
    int week = game.scheduled.week;
    // The old count is 0 only at the first game, which sets firstWeek whatever it held. Games
    // without a play are counted too.
    if (record.games++ == 0 || week < record.firstWeek) record.firstWeek = week;
    if (week > record.lastWeek) record.lastWeek = week;
  }
  return record;
}

std::int64_t unitsWon(const PlayTally& tally, int vigTenths) {
  std::int64_t lossCost = UNIT_THOUSANDTHS + chargedTenths(vigTenths);
  return std::int64_t{tally.won} * UNIT_THOUSANDTHS - std::int64_t{tally.lost} * lossCost;
}

std::optional<int> winPercent(const PlayTally& tally) {
  // Pushes are left out: 2 won, 1 lost and 4 pushed give 20000 / 3, rounded to 6667, or 66.67 %.
  std::int64_t decided = std::int64_t{tally.won} + tally.lost;
  if (decided == 0) return std::nullopt;
  return static_cast<int>(halfUpQuotient(tally.won * HUNDREDTHS_OF_WHOLE, decided));
}

int breakEvenPercent(int vigTenths) {
  // With a unit of 1000 thousandths and a vigorish of 100, 1100 is risked to win 1000: 1100 / 2100
  // gives 5238, or 52.38 %.
  std::int64_t risked = VIG_TENTHS_PER_UNIT + chargedTenths(vigTenths);
  return static_cast<int>(
      halfUpQuotient(risked * HUNDREDTHS_OF_WHOLE, risked + VIG_TENTHS_PER_UNIT));
}

}  // namespace tallyhawk
