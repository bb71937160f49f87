// Totals are 16-bit sums and wrap as such. Every quotient that is rounded is
// evaluated in double precision from the integers (products of two sums do not fit
// 16 bits), then rounded half to even; the sum-average ratios alone are kept in
// single precision, rounded after each of their three steps. Integer figures
// outside a rounding are worked in wider integers and held to the 16-bit range, so
// odd data gives a saturated figure, never an overflow.
#include "model/ratings.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "season/games.h"
#include "text/number_text.h"

namespace tallyhawk {
namespace {

constexpr int TURNOVER_EDGE_FACTOR = 4;
constexpr int TURNOVER_WEIGHT_STEP = 9;
constexpr double RATIO_STEPS = 3.0;
constexpr double POINTS_PER_YARD_BIAS = 0.5;  // added before the rounding

std::int16_t clamp16(long long value) {
  return static_cast<std::int16_t>(std::clamp<long long>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

void add16(std::int16_t& sum, int value) {
  sum = static_cast<std::int16_t>(sum + value);
}

// A team without gathered games has no averages and a pair without any has nothing
// to spread over G: such a quotient counts as 0 rather than dividing by zero.
double quotientOrZero(double numerator, long long divisor) {
  return divisor == 0 ? 0.0 : numerator / static_cast<double>(divisor);
}

long roundedQuotient(long long numerator, long long divisor) {
  return roundHalfEven(quotientOrZero(static_cast<double>(numerator), divisor));
}

long long yardsGained(const TeamTotals& t) {
  return static_cast<long long>(t.rushFor) + t.passFor;
}
long long yardsAllowed(const TeamTotals& t) {
  return static_cast<long long>(t.rushAgainst) + t.passAgainst;
}

// Expected yards of `side` against `opponent`, over both teams' games.
std::int16_t expectedYards(const TeamTotals& side, const TeamTotals& opponent, long long g) {
  return clamp16(roundedQuotient(yardsAllowed(opponent) + yardsGained(side), g));
}

// Points by the points-per-yard method, before the home-field advantage and the edge.
// Without yards gained the points are multiplied instead; that product can pass
// 16 bits (points entered, yards left 0), so it is held to the 16-bit range.
std::int16_t pointsPerYard(const TeamTotals& side, std::int16_t yards) {
  long long gained = yardsGained(side);
  if (gained == 0) return clamp16(static_cast<long long>(side.pointsFor) * yards);
  double points = static_cast<double>(yards) * side.pointsFor / static_cast<double>(gained);
  return clamp16(roundHalfEven(points + POINTS_PER_YARD_BIAS));
}

// The quotient of a ratio step; the numerator alone when the divisor is 0.
double ratioQuotient(std::int16_t numerator, std::int16_t divisor) {
  return divisor == 0 ? numerator : static_cast<double>(numerator) / divisor;
}

// The strength ratio of `side` against what `opponent` allowed, in single precision.
float strengthRatio(const TeamTotals& side, const TeamTotals& opponent) {
  float r = static_cast<float>(ratioQuotient(side.rushFor, opponent.rushAgainst));
  r = static_cast<float>(ratioQuotient(side.passFor, opponent.passAgainst) + r);
  r = static_cast<float>((ratioQuotient(side.pointsFor, opponent.pointsAgainst) + r) / RATIO_STEPS);
  return r;
}

// Points by the sum-average method: what `opponent` allowed and `side` scored, over
// G, times the ratio; multiplied before dividing so the division is the one rounding.
double sumAverage(const TeamTotals& side, const TeamTotals& opponent, float ratio, long long g) {
  long long points = static_cast<long long>(opponent.pointsAgainst) + side.pointsFor;
  return quotientOrZero(static_cast<double>(points) * ratio, g);
}

long averagePerGame(std::int16_t sum, std::int16_t games) {
  return roundedQuotient(sum, games);
}

// Adds one game, read from `team`'s own block, to that team's totals.
void addGame(TeamTotals& totals, const GameRecord& game, int team) {
  TeamView v = ownView(game, team);
  add16(totals.games, 1);
  add16(totals.pointsFor, v.points);
  add16(totals.rushFor, v.rushYards);
  add16(totals.passFor, v.passYards);
  add16(totals.giveaways, v.turnovers);
  add16(totals.pointsAgainst, v.opponentPoints);
  add16(totals.rushAgainst, v.opponentRushYards);
  add16(totals.passAgainst, v.opponentPassYards);
  add16(totals.takeaways, v.opponentTurnovers);
}

}  // namespace

void addGamesBefore(TeamTotals& totals, std::span<const GameRecord> games, int team, int week,
                    int gamesUsed) {
  for (auto game = games.rbegin(); game != games.rend(); ++game) {
    // Every game of an earlier week counts, entered or not; the current week's never.
    if (game->week < week) addGame(totals, *game, team);
    if (totals.games >= gamesUsed) return;
  }
}

void addLastSeasonGames(TeamTotals& totals, std::span<const GameRecord> games, int team,
                        int gamesUsed) {
  int missing = std::max(0, gamesUsed - totals.games);
  auto taken = std::min(games.size(), static_cast<std::size_t>(missing));
  for (auto game = games.rbegin(); game != games.rbegin() + static_cast<std::ptrdiff_t>(taken);
       ++game)
    addGame(totals, *game, team);
}

MatchupRating rateTotals(const TeamTotals& home, const TeamTotals& away, int gamesUsed,
                         int homeField) {
  MatchupRating rating;
  rating.homeField = clamp16(homeField);
  rating.homeGames = home.games;
  rating.awayGames = away.games;
  rating.homeNetTurnovers = static_cast<std::int16_t>(home.takeaways - home.giveaways);
  rating.awayNetTurnovers = static_cast<std::int16_t>(away.takeaways - away.giveaways);

  long tH = averagePerGame(home.takeaways, home.games);
  long gH = averagePerGame(home.giveaways, home.games);
  long tV = averagePerGame(away.takeaways, away.games);
  long gV = averagePerGame(away.giveaways, away.games);
  long long edge = clamp16(TURNOVER_EDGE_FACTOR * ((tH - gH) - (tV - gV)));
  long long weight = clamp16(((tH + gH + tV + gV) / TURNOVER_WEIGHT_STEP + 1) * gamesUsed);
  long long g = static_cast<long long>(home.games) + away.games;

  rating.awayPtsYd = pointsPerYard(away, expectedYards(away, home, g));
  rating.homePtsYd =
      clamp16(pointsPerYard(home, expectedYards(home, away, g)) + rating.homeField + edge);

  float r = strengthRatio(away, home);
  float s = strengthRatio(home, away);
  rating.awaySumAvg = clamp16(roundHalfEven(sumAverage(away, home, r, g)));
  rating.homeSumAvg =
      clamp16(clamp16(roundHalfEven(sumAverage(home, away, s, g) + rating.homeField)) + edge);

  long long allPoints = static_cast<long long>(away.pointsFor) + away.pointsAgainst +
                        home.pointsFor + home.pointsAgainst;
  rating.predictedTotal =
      clamp16(roundedQuotient(std::llabs(edge) * weight + rating.homeField + allPoints, g));
  return rating;
}

MatchupTotals gatherMatchup(const SeasonFile& schedule, std::optional<SeasonFile>& lastSeason,
                            const RatingOptions& options, int homeTeam, int awayTeam) {
  const int gamesUsed = options.gamesUsed;
  MatchupTotals totals;
  if (options.week < options.neutralWeek) totals.homeField = readHomeField(schedule, homeTeam);
  addGamesBefore(totals.home, readTeamGames(schedule, homeTeam), homeTeam, options.week, gamesUsed);
  addGamesBefore(totals.away, readTeamGames(schedule, awayTeam), awayTeam, options.week, gamesUsed);
  if (options.lastYearStats && (totals.home.games < gamesUsed || totals.away.games < gamesUsed)) {
    if (!lastSeason) lastSeason = openSeason(schedule.layout, Season::Last);
    addLastSeasonGames(totals.home, readTeamGames(*lastSeason, homeTeam), homeTeam, gamesUsed);
    addLastSeasonGames(totals.away, readTeamGames(*lastSeason, awayTeam), awayTeam, gamesUsed);
  }
  return totals;
}

MatchupRating rateMatchup(const SeasonFile& schedule, std::optional<SeasonFile>& lastSeason,
                          const RatingOptions& options, int homeTeam, int awayTeam) {
  MatchupTotals totals = gatherMatchup(schedule, lastSeason, options, homeTeam, awayTeam);
  return rateTotals(totals.home, totals.away, options.gamesUsed, totals.homeField);
}

}  // namespace tallyhawk
