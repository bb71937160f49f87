/*
 * Chooses the side and totals plays by holding predicted points against the lines; a side is
 * played just when both ratings point to it.
 */
#include "predict/play_selection.h"

namespace tallyhawk {
namespace {

// Landing exactly on the line is no cover: 24-21 at -3 gives 0.
bool homeCovers(int homePoints, int awayPoints, float spread) {
  return static_cast<float>(homePoints - awayPoints) + spread > 0.0f;
}

}  // namespace

SidePlay sidePlay(const MatchupRating& rating, float spread) {
  bool byPointsPerYard = homeCovers(rating.homePtsYd, rating.awayPtsYd, spread);
  bool bySumAverage = homeCovers(rating.homeSumAvg, rating.awaySumAvg, spread);
  if (byPointsPerYard != bySumAverage) return SidePlay::None;
  return byPointsPerYard ? SidePlay::Home : SidePlay::Visitors;
}

TotalsPlay totalsPlay(int predictedTotal, float totalsLine) {
  auto total = static_cast<float>(predictedTotal);
  if (total == totalsLine || !isTotalsLine(totalsLine)) return TotalsPlay::None;
  return total < totalsLine ? TotalsPlay::Under : TotalsPlay::Over;
}

}  // namespace tallyhawk
