/*
 * Derives side and totals plays from predicted points and the lines.
 */
#include "model/play_selection.h"

namespace tallyhawk {

// Never returns None: 17-20 with a spread of 3 comes to exactly 0 and goes to the visitors.
SidePlay methodSide(int homePoints, int awayPoints, float spread) {
  bool homeCovers = static_cast<float>(homePoints - awayPoints) + spread > 0.0f;
  return homeCovers ? SidePlay::Home : SidePlay::Visitors;
}

SidePlay sidePlay(const MatchupRating& rating, float spread) {
  SidePlay byPointsPerYard = methodSide(rating.homePtsYd, rating.awayPtsYd, spread);
  SidePlay bySumAverage = methodSide(rating.homeSumAvg, rating.awaySumAvg, spread);
  return byPointsPerYard == bySumAverage ? byPointsPerYard : SidePlay::None;
}

// A prediction equal to the line gives no play, just as a missing line does.
TotalsPlay totalsPlay(int predictedTotal, float totalsLine) {
  auto total = static_cast<float>(predictedTotal);
  if (total == totalsLine || !isTotalsLine(totalsLine)) return TotalsPlay::None;
  return total < totalsLine ? TotalsPlay::Under : TotalsPlay::Over;
}

}  // namespace tallyhawk
