// Drafting last season's results for the sample league from a model of team
// strengths. Each team has a running game, a passing game, two defences and a
// care for the ball, all drawn around one overall power. A game's yards follow
// from the two sides' strengths with some luck, its turnovers from their care,
// its points from yards and turnovers; the line is the margin the model expects
// (the favourite gives points, in half points), so the line is beaten about as
// often as not.
#pragma once

#include <vector>

#include "draft_random.h"
#include "draft_schedule.h"
#include "season/records.h"

namespace tallyhawk::sample {

struct TeamStrength {
  double run = 0, pass = 0;                // attack, about -1 to 1
  double runDefence = 0, passDefence = 0;  // higher holds the other side to less
  double ballCare = 0;                     // higher gives the ball away less
};
using Strengths = std::vector<TeamStrength>;  // team 1 first

Strengths draftStrengths(int teams, DraftRandom& random);
// A played game with its statistics and line.
GameRecord playGame(const Fixture& fixture, const Strengths& strengths, DraftRandom& random);

}  // namespace tallyhawk::sample
