/*
 * Replays a season to show how each way of choosing a play would have done. A game that passes the
 * filter is rated from totals gathered afresh for both teams, limited to weeks before its own, so
 * its own result cannot leak into its rating. The rating is then turned into plays, and these are
 * judged against the points actually scored. No totals are carried from one game to the next.
 */
#include "model/method_walk.h"

#include <algorithm>
#include <span>

#include "model/settlement.h"
#include "season/games.h"

namespace tallyhawk {
namespace {

// The team's games of the weeks before `week` until it has `gamesUsed`; then, with
// the top-up, last season's final games for the rest, as the ratings gather them.
TeamTotals gatherTeam(const WholeSeason& games, int team, int week, int gamesUsed, bool topUp) {
  TeamTotals totals;
  // This season's games must go in first, because the top-up fills only what is still missing:
  // with 3 games gathered and gamesUsed at 11, at most 8 come from last season.
  addGamesBefore(totals, gamesOf(games, team), team, week, gamesUsed);
  if (topUp) addLastSeasonGames(totals, lastSeasonGamesOf(games, team), team, gamesUsed);
  return totals;
}

// The final is played on neutral ground: the last round gives no home-field advantage.
int homeFieldFor(const SeasonShape& shape, const WholeSeason& games, int week, int team) {
  if (week >= neutralWeek(shape)) return 0;
  return homeFieldOf(games, team);
}

MatchupRating rateAsOfItsWeek(const SeasonShape& shape, const WholeSeason& games,
                              const ScheduledGame& s, int gamesUsed) {
  bool topUp = s.week <= LAST_TOP_UP_WEEK;
  TeamTotals home = gatherTeam(games, s.game.homeTeam, s.week, gamesUsed, topUp);
  TeamTotals away = gatherTeam(games, s.game.awayTeam, s.week, gamesUsed, topUp);
  return rateTotals(home, away, gamesUsed, homeFieldFor(shape, games, s.week, s.game.homeTeam));
}

// Points and line are both taken from the chosen team's view, so one rule serves either side. The
// side must not be None, which maps to team 0.
Outcome sideOutcome(const GameRecord& game, SidePlay side) {
  int team = sideTeam(game, side);
  TeamView v = ownView(game, team);
  return againstLine(v.points, v.opponentPoints, lineFor(game, team));
}

// After a push is ruled out, the play wins when result and play match: an Over result makes under
// false, which equals the false of an Over play. A play of None would be judged as Over, so the
// caller filters it out.
Outcome totalsOutcome(const GameRecord& game, TotalsPlay play, float line) {
  TotalsOutcome result = againstTotal(game.homePoints, game.awayPoints, line);
  if (result == TotalsOutcome::Push) return Outcome::Push;
  bool under = result == TotalsOutcome::Under;
  return under == (play == TotalsPlay::Under) ? Outcome::Win : Outcome::Loss;
}

float margin(int homePoints, int awayPoints, float spread) {
  return static_cast<float>(homePoints - awayPoints) + spread;
}

// The visitors are agreed on only when both margins are 0 or below, hence the negation, and the
// edge is never negative. At a spread of -3, predictions of 24-20 and 27-20 give margins of 1 and
// 4, so the edge is 1.
float agreedEdge(const MatchupRating& r, float spread, SidePlay agreed) {
  float byPointsPerYard = margin(r.homePtsYd, r.awayPtsYd, spread);
  float bySumAverage = margin(r.homeSumAvg, r.awaySumAvg, spread);
  if (agreed == SidePlay::Visitors) return std::min(-byPointsPerYard, -bySumAverage);
  return std::min(byPointsPerYard, bySumAverage);
}

void setOutcome(WalkedGame& w, RecordRow row, Outcome outcome) {
  w.outcomes[static_cast<std::size_t>(row)] = outcome;
}

WalkedGame judged(const ScheduledGame& s, const MatchupRating& rating) {
  WalkedGame w{.scheduled = s, .rating = rating};
  const GameRecord& game = s.game;
  // Lines are stored in tenths: -35 becomes -3.5.
  w.spread = static_cast<float>(game.homeLine) / 10.0f;
  w.totalsLine = static_cast<float>(game.totalLine) / 10.0f;
  w.ptsYd = methodSide(rating.homePtsYd, rating.awayPtsYd, w.spread);
  w.sumAvg = methodSide(rating.homeSumAvg, rating.awaySumAvg, w.spread);
  w.agreed = sidePlay(rating, w.spread);
  w.totals = totalsPlay(rating.predictedTotal, w.totalsLine);
  w.favourite = w.spread > 0 ? SidePlay::Visitors : SidePlay::Home;
  setOutcome(w, RecordRow::PtsYd, sideOutcome(game, w.ptsYd));
  setOutcome(w, RecordRow::SumAvg, sideOutcome(game, w.sumAvg));
  // Without agreement the edge stays 0 and the row's outcome stays empty, which keeps "no play"
  // distinct from a push.
  if (w.agreed != SidePlay::None) {
    w.edge = agreedEdge(rating, w.spread, w.agreed);
    setOutcome(w, RecordRow::Agreed, sideOutcome(game, w.agreed));
  }
  if (w.totals != TotalsPlay::None)
    setOutcome(w, RecordRow::Totals, totalsOutcome(game, w.totals, w.totalsLine));
  setOutcome(w, RecordRow::Home, sideOutcome(game, SidePlay::Home));
  setOutcome(w, RecordRow::Favourite, sideOutcome(game, w.favourite));
  return w;
}

bool walked(const ScheduledGame& s) {
  float spread = static_cast<float>(s.game.homeLine) / 10.0f;
  return s.week >= FIRST_WALKED_WEEK && hasStatistics(s.game) && !isNoLine(spread);
}

}  // namespace

int sideTeam(const GameRecord& game, SidePlay side) {
  switch (side) {
    case SidePlay::Home:
      return game.homeTeam;
    case SidePlay::Visitors:
      return game.awayTeam;
    case SidePlay::None:
      break;
  }
  return 0;
}

std::vector<WalkedGame> walkSeason(const SeasonShape& shape, const WholeSeason& games,
                                   int gamesUsed) {
  std::vector<WalkedGame> out;
  for (const ScheduledGame& s : scheduledGames(shape, games)) {
    if (walked(s)) out.push_back(judged(s, rateAsOfItsWeek(shape, games, s, gamesUsed)));
  }
  return out;
}

}  // namespace tallyhawk
