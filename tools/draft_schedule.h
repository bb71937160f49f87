// Drafting a season's schedule for the sample league. Every team plays 16
// different opponents, 8 at home and 8 away, one game a week, and has one bye
// for each week beyond 16.
//
// The games are 16 rounds of a round robin (each round pairs all 28 teams), the
// rounds richest in division and conference games chosen. A bye week is made by
// taking two games from each of six rounds, twelve games on 24 different teams,
// and playing them in a week of their own: the four teams of each moved pair of
// games rest in their round's week, the four teams left out rest in the new one.
// Walking closed trails through the games and hosting each game at the team the
// trail reaches gives every team as many home games as away games.
#pragma once

#include <vector>

#include "draft_random.h"
#include "season_sources.h"

namespace tallyhawk::sample {

struct SchedulePlan {
  int byeWeeks = 1;       // weeks beyond 16: the byes of each team
  int firstRestWeek = 1;  // the first week in which some teams rest
};

// The fixtures in week order; weeks count from 1.
std::vector<Fixture> draftSchedule(const League& league, const SchedulePlan& plan,
                                   DraftRandom& random);

}  // namespace tallyhawk::sample
