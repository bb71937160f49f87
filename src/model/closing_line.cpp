/*
 * Measures each bet's line against the last line of its game, in whole tenths of a point.
 * closingLineValues indexes the games by week and pair of teams, looks each bet up there and lets
 * valueOn work out the gain; summariseLineValues adds the values up, and averageHundredths turns a
 * sum into an average.
 */
#include "model/closing_line.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "season/records.h"

namespace tallyhawk {
namespace {

using GameKey = std::tuple<int, int, int>;  // week, the lower team, the higher

GameKey keyOf(int week, int team, int other) {
  // Sorting the teams gives one key whichever is at home: teams 12 and 5 in week 3 make (3, 5, 12)
  // both ways.
  return {week, std::min(team, other), std::max(team, other)};
}

std::map<GameKey, const ScheduledGame*> gamesByKey(const std::vector<ScheduledGame>& games) {
  std::map<GameKey, const ScheduledGame*> byKey;
  for (const ScheduledGame& s : games) {
    // emplace keeps the first game of a key. The pointers lead into `games`, which must outlive
    // the map.
    byKey.emplace(keyOf(s.week, s.game.homeTeam, s.game.awayTeam), &s);
  }
  return byKey;
}

std::size_t kindSlot(std::int16_t betKind) {
  return betKind == BET_SIDE ? 0 : betKind == BET_UNDER ? 1 : 2;
}

// The last line from the bet's side, and what the bet gained against it.
std::optional<BetLineValue> valueOn(const BetRecord& bet, const GameRecord& game) {
  BetLineValue value{.bet = bet};
  if (bet.betKind == BET_SIDE) {
    if (game.homeLine == NO_LINE || game.homeLine == -NO_LINE) return std::nullopt;
    bool home = bet.betTeam == game.homeTeam;
    // The line is stored from the home side, so the visitors' is its negative: a home line of -30
    // closes at 30 for them, and a bet taken at 35 gained 5.
    value.closingTenths = home ? game.homeLine : -game.homeLine;
    value.gainedTenths = bet.lineTenths - value.closingTenths;
    return value;
  }
  if (game.totalLine == 0) return std::nullopt;
  value.closingTenths = game.totalLine;
  int rise = game.totalLine - bet.lineTenths;
  // A totals bet at 420 that closes at 435 saw a rise of 15: the under gains 15, the over gives
  // 15.
  value.gainedTenths = bet.betKind == BET_UNDER ? rise : -rise;
  return value;
}

bool measurable(const BetRecord& bet) {
  return bet.betKind == BET_SIDE || bet.betKind == BET_UNDER || bet.betKind == BET_OVER;
}

void add(LineValueSum& sum, const BetLineValue& value) {
  ++sum.bets;
  sum.gainedTenths += value.gainedTenths;
}

}  // namespace

std::vector<BetLineValue> closingLineValues(std::span<const BetRecord> bets,
                                            const std::vector<ScheduledGame>& games) {
  std::map<GameKey, const ScheduledGame*> byKey = gamesByKey(games);
  std::vector<BetLineValue> values;
  for (std::size_t i = 0; i < bets.size(); ++i) {
    const BetRecord& bet = bets[i];
    if (!measurable(bet)) continue;
    auto found = byKey.find(keyOf(bet.week, bet.betTeam, bet.otherTeam));
    if (found == byKey.end()) continue;
    if (std::optional<BetLineValue> value = valueOn(bet, found->second->game)) {
      // Skipped bets still count towards the number.
      value->record = static_cast<int>(i) + 1;
      value->week = bet.week;
      values.push_back(*value);
    }
  }
  return values;
}

LineValueSummary summariseLineValues(const std::vector<BetLineValue>& values) {
  LineValueSummary summary;
  std::map<int, LineValueSum> byWeek;
  for (const BetLineValue& value : values) {
    add(summary.byKind[kindSlot(value.bet.betKind)], value);
    add(summary.all, value);
    add(byWeek[value.week], value);
  }
  summary.byWeek.assign(byWeek.begin(), byWeek.end());
  return summary;
}

std::int64_t averageHundredths(const LineValueSum& sum) {
  if (sum.bets == 0) return 0;
  std::int64_t hundredths = sum.gainedTenths * 10;
  // Rounds the magnitude and puts the sign back, as integer division cuts towards 0: -5 tenths
  // over 4 bets is -50 / 4, (100 + 4) / 8 gives 13, so the result is -13.
  std::int64_t magnitude =
      (2 * (hundredths < 0 ? -hundredths : hundredths) + sum.bets) / (2 * std::int64_t{sum.bets});
  return hundredths < 0 ? -magnitude : magnitude;
}

}  // namespace tallyhawk
