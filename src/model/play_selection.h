// The recommended plays of a rated game. A side is played only when both rating
// methods agree: each margin of predicted points plus the home team's spread either
// covers (above 0) or does not; a margin of exactly 0 does not cover, so two such
// margins recommend the visitors. The totals play compares the predicted total with
// a totals line of 1 or more: a line below (0, a lone "-", a negative figure or a
// half) is no line, for a play as for a bet.
#pragma once

#include "model/ratings.h"

namespace tallyhawk {

enum class SidePlay { None, Home, Visitors };
enum class TotalsPlay { None, Under, Over };

// One method's side: the home team when its margin plus the spread is above 0.
SidePlay methodSide(int homePoints, int awayPoints, float spread);
SidePlay sidePlay(const MatchupRating& rating, float spread);
TotalsPlay totalsPlay(int predictedTotal, float totalsLine);
constexpr bool isTotalsLine(float totalsLine) {
  return totalsLine >= 1.0f;
}

}  // namespace tallyhawk
