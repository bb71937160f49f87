/*
 * Settles bets and picks from a game's record. A single-record function first decides whether the
 * record concerns the game, then returns an updated copy, or nothing if it does not apply. The
 * list functions run this over every record, replace those that apply and report their positions.
 * A game without statistics counts as unplayed, which puts a bet back to open and a pick's points
 * back to 0.
 */
#include "model/settlement.h"

#include "model/results.h"

namespace tallyhawk {
namespace {

constexpr float TENTHS = 10.0f;

bool isKnownKind(std::int16_t kind) {
  return kind == BET_SIDE || kind == BET_UNDER || kind == BET_OVER;
}

bool inLeague(int team, int teams) {
  return team >= 1 && team <= teams;
}

// The team may be on either side of the record, so both a bet on it and a bet against it are
// found.
bool onGame(int recordWeek, int side, int otherSide, int week, int team) {
  return recordWeek == week && (side == team || otherSide == team);
}

std::int16_t sideResult(Outcome outcome) {
  switch (outcome) {
    case Outcome::Win:
      return BET_WON;
    case Outcome::Push:
      return BET_PUSH;
    case Outcome::Loss:
      break;
  }
  return BET_LOST;
}

std::int16_t totalsResult(std::int16_t kind, TotalsOutcome outcome) {
  if (outcome == TotalsOutcome::Push) return BET_PUSH;
  bool won = (kind == BET_UNDER && outcome == TotalsOutcome::Under) ||
             (kind == BET_OVER && outcome == TotalsOutcome::Over);
  return won ? BET_WON : BET_LOST;
}

// Uses the line stored in the bet, not the one in the game, so a later change of the game's line
// leaves the result alone. For a side bet, any flag other than BET_ON_VISITORS counts as the home
// team.
BetRecord judged(BetRecord bet, const GameRecord& game) {
  float line = static_cast<float>(bet.lineTenths) / TENTHS;
  std::int16_t hp = game.homePoints, ap = game.awayPoints;
  if (bet.betKind == BET_SIDE) {
    bool onHome = bet.sideFlag != BET_ON_VISITORS;
    bet.betTeamPoints = onHome ? hp : ap;
    bet.otherPoints = onHome ? ap : hp;
    bet.result = sideResult(againstLine(bet.betTeamPoints, bet.otherPoints, line));
  } else {
    bet.betTeamPoints = hp;  // a totals bet names the home team as its betTeam
    bet.otherPoints = ap;
    bet.result = totalsResult(bet.betKind, againstTotal(hp, ap, line));
  }
  return bet;
}

}  // namespace

// One nonzero figure is enough, so a 0-0 game with yards entered counts as played, while a record
// with all eight figures at 0 does not.
bool hasStatistics(const GameRecord& g) {
  return g.awayPoints != 0 || g.awayRushYards != 0 || g.awayPassYards != 0 ||
         g.awayTurnovers != 0 || g.homePoints != 0 || g.homeRushYards != 0 ||
         g.homePassYards != 0 || g.homeTurnovers != 0;
}

// The other copy is used only when it alone has statistics; if both or neither have them, the
// confirmed one stands. The result refers to one of the arguments, so both must outlive its use.
const GameRecord& settlingCopy(const GameRecord& confirmed, const GameRecord& other) {
  return !hasStatistics(confirmed) && hasStatistics(other) ? other : confirmed;
}

bool copiesDisagree(const GameRecord& one, const GameRecord& other) {
  return hasStatistics(one) && hasStatistics(other) &&
         (one.homePoints != other.homePoints || one.awayPoints != other.awayPoints);
}

std::optional<BetRecord> settledBet(const BetRecord& bet, int week, int team,
                                    const GameRecord& game, int teams) {
  if (bet.betKind == BET_DELETED || !onGame(bet.week, bet.betTeam, bet.otherTeam, week, team))
    return std::nullopt;
  if (!isKnownKind(bet.betKind) || !inLeague(bet.betTeam, teams) || !inLeague(bet.otherTeam, teams))
    return std::nullopt;
  // Clearing the result and points undoes an earlier settlement when a game's figures have been
  // removed.
  if (!hasStatistics(game)) {
    BetRecord open = bet;
    open.result = BET_OPEN;
    open.betTeamPoints = 0;
    open.otherPoints = 0;
    return open;
  }
  return judged(bet, game);
}

// Fills in points only, from the picked team's view: picking the visitors in a game the home team
// wins 24-17 gives 17 and 24.
std::optional<PickRecord> settledPick(const PickRecord& pick, int week, int team,
                                      const GameRecord& game) {
  if (pick.pickKind == PICK_WITHDRAWN ||
      !onGame(pick.week, pick.pickTeam, pick.otherTeam, week, team))
    return std::nullopt;
  PickRecord settled = pick;
  bool onVisitors = pick.pickKind == PICK_VISITORS;
  bool played = hasStatistics(game);
  settled.pickPoints = !played ? 0 : onVisitors ? game.awayPoints : game.homePoints;
  settled.otherPoints = !played ? 0 : onVisitors ? game.homePoints : game.awayPoints;
  return settled;
}

// Changes the list in place and returns the positions of the matching bets in ascending order,
// including those reopened or left with the same values.
std::vector<std::size_t> settleBets(std::vector<BetRecord>& bets, int week, int team,
                                    const GameRecord& game, int teams) {
  std::vector<std::size_t> settled;
  for (std::size_t i = 0; i < bets.size(); ++i) {
    if (std::optional<BetRecord> bet = settledBet(bets[i], week, team, game, teams)) {
      bets[i] = *bet;
      settled.push_back(i);
    }
  }
  return settled;
}

std::vector<std::size_t> settlePicks(std::vector<PickRecord>& picks, int week, int team,
                                     const GameRecord& game) {
  std::vector<std::size_t> settled;
  for (std::size_t i = 0; i < picks.size(); ++i) {
    if (std::optional<PickRecord> pick = settledPick(picks[i], week, team, game)) {
      picks[i] = *pick;
      settled.push_back(i);
    }
  }
  return settled;
}

}  // namespace tallyhawk
