/*
 * Judges points against each other or a line, with an exact tie always a push.
 */
#include "model/results.h"

namespace tallyhawk {

Outcome straightUp(int pointsFor, int pointsAgainst) {
  int margin = pointsFor - pointsAgainst;
  return margin > 0 ? Outcome::Win : margin < 0 ? Outcome::Loss : Outcome::Push;
}

// The line belongs to the team whose points come first: 20-23 at +3 is a push, at +3.5 a win.
Outcome againstLine(int pointsFor, int pointsAgainst, float line) {
  float margin = static_cast<float>(pointsFor) + (line - static_cast<float>(pointsAgainst));
  return margin > 0 ? Outcome::Win : margin < 0 ? Outcome::Loss : Outcome::Push;
}

// Only the sum matters, so the two scores may come in either order.
TotalsOutcome againstTotal(int pointsFor, int pointsAgainst, float totalsLine) {
  float excess = static_cast<float>(pointsFor + pointsAgainst) - totalsLine;
  return excess < 0 ? TotalsOutcome::Under : excess > 0 ? TotalsOutcome::Over : TotalsOutcome::Push;
}

char resultLetter(Outcome outcome) {
  switch (outcome) {
    case Outcome::Win:
      return 'W';
    case Outcome::Loss:
      return 'L';
    case Outcome::Push:
      return 'T';
  }
  return ' ';
}

}  // namespace tallyhawk
