#include "draft_results.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tallyhawk::sample {
namespace {

// Yards: a league-average side gains these, strengths move them by up to the swing.
constexpr double RUSH_AVERAGE = 112, RUSH_SWING = 32, RUSH_LUCK = 26;
constexpr double PASS_AVERAGE = 205, PASS_SWING = 50, PASS_LUCK = 45;
constexpr double HOME_YARDS = 12;  // each side's yards gained at home, lost away
constexpr int RUSH_MIN = 40, RUSH_MAX = 250, PASS_MIN = 80, PASS_MAX = 400;
// Turnovers: each of six chances is lost with this chance, less for careful teams.
constexpr int TURNOVER_CHANCES = 6;
constexpr double TURNOVER_RATE = 0.28, TURNOVER_CARE = 0.09;
// Points: so many a yard beyond a start, less each giveaway, more each takeaway.
constexpr double POINTS_PER_YARD = 0.085, POINTS_START = -6.5;
constexpr double GIVEAWAY_COST = 2.8, TAKEAWAY_GAIN = 2.2, POINTS_LUCK = 4.5;
constexpr int POINTS_MAX = 50;
constexpr int OVERTIME_POINTS = 3;  // a tie is settled by a field goal
constexpr double MAX_LINE = 19.5;
// The scores a football game usually ends with; others are moved to the nearest.
constexpr std::array<int, 33> USUAL_SCORES = {0,  3,  6,  7,  9,  10, 13, 14, 16, 17, 19,
                                              20, 21, 23, 24, 26, 27, 28, 30, 31, 33, 34,
                                              35, 37, 38, 40, 41, 42, 44, 45, 47, 48, 50};

// Around the team's power, with a part of its own.
double aspect(double power, DraftRandom& random) {
  constexpr double POWER_SHARE = 0.7;
  return POWER_SHARE * power + (1 - POWER_SHARE) * (2 * random.unit() - 1);
}

const TeamStrength& strengthOf(const Strengths& strengths, int team) {
  return strengths[static_cast<std::size_t>(team - 1)];
}

// What one side gains against the other, before luck.
struct Expected {
  double rush = 0, pass = 0, turnoverRate = 0;
};

Expected expect(const TeamStrength& side, const TeamStrength& other, bool home) {
  double homeYards = home ? HOME_YARDS : -HOME_YARDS;
  return {RUSH_AVERAGE + RUSH_SWING * (side.run - other.runDefence) + homeYards,
          PASS_AVERAGE + PASS_SWING * (side.pass - other.passDefence) + homeYards,
          TURNOVER_RATE - TURNOVER_CARE * side.ballCare};
}

double pointsFrom(double yards, double giveaways, double takeaways) {
  return POINTS_START + POINTS_PER_YARD * yards - GIVEAWAY_COST * giveaways +
         TAKEAWAY_GAIN * takeaways;
}

int usualScore(double points) {
  int clamped = std::clamp(static_cast<int>(std::lround(points)), 0, POINTS_MAX);
  return *std::min_element(USUAL_SCORES.begin(), USUAL_SCORES.end(), [&](int x, int y) {
    return std::abs(x - clamped) < std::abs(y - clamped);
  });
}

struct SideStats {
  int rush = 0, pass = 0, turnovers = 0, points = 0;
};

SideStats playSide(const Expected& e, DraftRandom& random) {
  SideStats s;
  s.rush = std::clamp(static_cast<int>(std::lround(e.rush + random.noise(RUSH_LUCK))), RUSH_MIN,
                      RUSH_MAX);
  s.pass = std::clamp(static_cast<int>(std::lround(e.pass + random.noise(PASS_LUCK))), PASS_MIN,
                      PASS_MAX);
  for (int chance = 0; chance < TURNOVER_CHANCES; ++chance) {
    if (random.unit() < e.turnoverRate) ++s.turnovers;
  }
  return s;
}

// The home line in tenths: minus the expected margin, to the nearest half point.
std::int16_t lineFor(const Expected& away, const Expected& home) {
  double awayGiveaways = TURNOVER_CHANCES * away.turnoverRate;
  double homeGiveaways = TURNOVER_CHANCES * home.turnoverRate;
  double margin = pointsFrom(home.rush + home.pass, homeGiveaways, awayGiveaways) -
                  pointsFrom(away.rush + away.pass, awayGiveaways, homeGiveaways);
  double halves = std::round(std::clamp(-margin, -MAX_LINE, MAX_LINE) * 2);
  return static_cast<std::int16_t>(halves * 5);
}

// Overtime: the favourite kicks a field goal, or, at the most points a score may
// have, the other side is held to one less.
void settleTie(SideStats& favourite, SideStats& other) {
  if (favourite.points + OVERTIME_POINTS <= POINTS_MAX) {
    favourite.points += OVERTIME_POINTS;
  } else {
    other.points -= OVERTIME_POINTS;
  }
}

GameRecord gameRecord(const Fixture& fixture, const SideStats& away, const SideStats& home,
                      std::int16_t line) {
  auto number = [](int value) { return static_cast<std::int16_t>(value); };
  return {number(fixture.week), number(fixture.away),   number(away.points),    number(away.rush),
          number(away.pass),    number(away.turnovers), number(fixture.home),   number(home.points),
          number(home.rush),    number(home.pass),      number(home.turnovers), line};
}

}  // namespace

Strengths draftStrengths(int teams, DraftRandom& random) {
  Strengths strengths(static_cast<std::size_t>(teams));
  for (TeamStrength& team : strengths) {
    double power = random.unit() + random.unit() - 1;  // -1 to 1, most teams middling
    team = {aspect(power, random), aspect(power, random), aspect(power, random),
            aspect(power, random), aspect(power, random)};
  }
  return strengths;
}

GameRecord playGame(const Fixture& fixture, const Strengths& strengths, DraftRandom& random) {
  const TeamStrength& away = strengthOf(strengths, fixture.away);
  const TeamStrength& home = strengthOf(strengths, fixture.home);
  Expected awayExpected = expect(away, home, false);
  Expected homeExpected = expect(home, away, true);
  SideStats a = playSide(awayExpected, random);
  SideStats h = playSide(homeExpected, random);
  a.points =
      usualScore(pointsFrom(a.rush + a.pass, a.turnovers, h.turnovers) + random.noise(POINTS_LUCK));
  h.points =
      usualScore(pointsFrom(h.rush + h.pass, h.turnovers, a.turnovers) + random.noise(POINTS_LUCK));
  std::int16_t line = lineFor(awayExpected, homeExpected);
  if (a.points == h.points) settleTie(line <= 0 ? h : a, line <= 0 ? a : h);
  return gameRecord(fixture, a, h, line);
}

}  // namespace tallyhawk::sample
