// Drafting a season's schedule for a sample league of an even number of teams. Every
// team plays as many different opponents as the plan has games, one game a week, as
// many at home as away (one more of either for an odd number of games), and has
// one bye for each week beyond its games.
//
// The games are rounds of a round robin (each round pairs all the teams), the rounds
// richest in division and conference games chosen. A bye week is made by taking two
// games from each of (teams - 4) / 4 rounds, on different teams, and playing them in
// a week of their own: the four teams of each moved pair of games rest in their
// round's week, the four teams left out rest in the new one. Walking trails through
// the games and hosting each game at the team the trail reaches evens out every
// team's home and away games.
#pragma once

#include <vector>

#include "draft_random.h"
#include "season/season_shape.h"

namespace tallyhawk::sample {

using League = std::vector<LeagueTeam>;  // team 1 first; the first half of the
                                         // divisions is one conference

struct Fixture {
  int week = 0;
  int away = 0;
  int home = 0;
};

struct SchedulePlan {
  int games = 16;         // each team's
  int byeWeeks = 1;       // weeks beyond the games: the byes of each team
  int firstRestWeek = 1;  // the first week in which some teams rest
};

// The fixtures in week order; weeks count from 1.
std::vector<Fixture> draftSchedule(const League& league, const SchedulePlan& plan,
                                   DraftRandom& random);

}  // namespace tallyhawk::sample
