// How a played game is judged: straight up, against the line (the team's points
// plus its spread against the opponent's) and against a totals line. Every command
// that shows or settles games uses these rules and no others.
#pragma once

namespace tallyhawk {

enum class Outcome { Win, Loss, Push };
Outcome straightUp(int pointsFor, int pointsAgainst);
// M = PF + (L - PA) in single precision.
Outcome againstLine(int pointsFor, int pointsAgainst, float line);
enum class TotalsOutcome { Under, Over, Push };
TotalsOutcome againstTotal(int pointsFor, int pointsAgainst, float totalsLine);
char resultLetter(Outcome outcome);  // 'W', 'L', 'T'

}  // namespace tallyhawk
