/*
 * Sorts the bets that count into weeks, works out each week's figures in cents and runs up the
 * net, from which the drawdown and the chart are made. The weeks must be in order with their
 * cumulative net filled in before either is worked out. A bar is drawn with the scale made from
 * the same weeks, since a larger figure would run past the end of its side.
 */
#include "reports/bankroll.h"

#include <algorithm>
#include <map>

namespace tallyhawk {
namespace {

constexpr std::int64_t CENTS_PER_DOLLAR = 100;
constexpr std::int64_t TENTHS_OF_WHOLE = 1000;  // 100 %, in tenths of a percent

std::int64_t magnitude(std::int64_t v) {
  return v < 0 ? -v : v;
}

// round(n / d) for d > 0, an exact half away from 0.
std::int64_t roundedQuotient(std::int64_t n, std::int64_t d) {
  // Adding half the divisor before dividing rounds, and doubling keeps that half whole: 5 / 2
  // gives (10 + 2) / 4 = 3. The sign is put back last, so -5 / 2 gives -3.
  std::int64_t q = (2 * magnitude(n) + d) / (2 * d);
  return n < 0 ? -q : q;
}

// A settled bet the results count: not deleted and not damaged.
bool countsInResults(const BetRecord& bet) {
  return bet.result != BET_OPEN && bet.betKind != BET_DELETED && countableBet(bet);
}

bool isOpenBet(const BetRecord& bet) {
  bool kind = bet.betKind == BET_SIDE || bet.betKind == BET_UNDER || bet.betKind == BET_OVER;
  return kind && bet.result == BET_OPEN && bet.amount >= 0;
}

BankrollWeek weekOf(int week, const std::vector<BetRecord>& bets) {
  BankrollWeek row;
  row.week = week;
  row.bets = static_cast<int>(bets.size());
  for (const BetRecord& bet : bets) row.risked += bet.amount * CENTS_PER_DOLLAR;
  // The net is taken from the sums as shown, so it agrees with the figures beside it in the row.
  row.sums = shownTotal(sumSettledBets(bets));
  row.net = netCents(row.sums);
  return row;
}

void addTo(BankrollWeek& total, const BankrollWeek& week) {
  total.bets += week.bets;
  total.risked += week.risked;
  total.sums.won += week.sums.won;
  total.sums.lost += week.sums.lost;
  total.sums.vig += week.sums.vig;
  total.net += week.net;
  total.cumulative = total.net;
}

Drawdown largestDrawdown(const std::vector<BankrollWeek>& weeks) {
  Drawdown largest;
  // The peak starts at 0, so a losing first week is already a fall. Cumulative nets of -200, 500
  // and 100 give falls of 200, 0 and 400, and the last is kept. Of equal falls the earliest stays.
  std::int64_t peak = 0;
  int peakWeek = 0;
  for (const BankrollWeek& w : weeks) {
    if (w.cumulative > peak) {
      peak = w.cumulative;
      peakWeek = w.week;
    }
    if (peak - w.cumulative > largest.cents) largest = {peak - w.cumulative, peakWeek, w.week};
  }
  return largest;
}

}  // namespace

Bankroll bankrollOf(std::span<const BetRecord> bets) {
  // The map hands the weeks back in ascending order whatever the order of the bets, and a week
  // without a counted bet gets no row.
  std::map<int, std::vector<BetRecord>> byWeek;
  Bankroll bankroll;
  for (const BetRecord& bet : bets) {
    if (countsInResults(bet)) byWeek[bet.week].push_back(bet);
    if (isOpenBet(bet)) {
      ++bankroll.openBets;
      bankroll.openAmount += bet.amount * CENTS_PER_DOLLAR;
    }
  }
  for (const auto& [week, weekBets] : byWeek) {
    BankrollWeek row = weekOf(week, weekBets);
    addTo(bankroll.total, row);
    // Read after the week has been added to the total, so it includes the week's own net.
    row.cumulative = bankroll.total.net;
    bankroll.weeks.push_back(row);
  }
  bankroll.drawdown = largestDrawdown(bankroll.weeks);
  return bankroll;
}

std::optional<std::int64_t> returnOnRisked(const BankrollWeek& week) {
  if (week.risked <= 0) return std::nullopt;
  // A net of 4550 on 100000 risked is 45.5 tenths, rounded to 46, or 4.6 %.
  return roundedQuotient(week.net * TENTHS_OF_WHOLE, week.risked);
}

ChartScale chartScale(const std::vector<BankrollWeek>& weeks, int cells) {
  std::int64_t most = 0, least = 0;
  for (const BankrollWeek& w : weeks) {
    most = std::max(most, w.cumulative);
    least = std::min(least, w.cumulative);
  }
  std::int64_t gains = most, losses = -least;
  ChartScale scale;
  // With no figure off 0 there is nothing to divide by; halves stays 0 and bars come out empty.
  if (gains == 0 && losses == 0) {
    scale.rightCells = cells;
    return scale;
  }
  // Both sides get at least a cell when both have bars.
  auto left = static_cast<int>(roundedQuotient(cells * losses, gains + losses));
  // Needs at least 2 cells, or the bounds of the clamp would cross.
  if (gains > 0 && losses > 0) left = std::clamp(left, 1, cells - 1);
  scale.leftCells = left;
  scale.rightCells = cells - left;
  // The side whose largest figure has the fewer half cells per cent sets the scale.
  bool leftLimits = gains == 0 || (losses > 0 && std::int64_t{left} * gains <=
                                                     std::int64_t{scale.rightCells} * losses);
  scale.halves = 2 * std::int64_t{leftLimits ? scale.leftCells : scale.rightCells};
  scale.cents = leftLimits ? losses : gains;
  return scale;
}

int barHalves(const ChartScale& scale, std::int64_t cents) {
  if (scale.cents <= 0) return 0;
  return static_cast<int>(roundedQuotient(magnitude(cents) * scale.halves, scale.cents));
}

std::string chartBar(const ChartScale& scale, std::int64_t cents) {
  int halves = barHalves(scale, cents);
  auto fullCells = static_cast<std::size_t>(halves / 2);
  bool half = halves % 2 != 0;
  auto left = static_cast<std::size_t>(scale.leftCells);
  auto right = static_cast<std::size_t>(scale.rightCells);
  std::string leftPart(left, ' ');
  std::string rightPart(right, ' ');
  if (cents < 0) {
    // A loss grows leftward from the zero column: 7 halves in 5 cells fill cells 2 to 4 and put
    // the half block, its right side filled, in cell 1. An odd count within the scale leaves that
    // cell free.
    std::size_t start = left - fullCells;
    std::fill(leftPart.begin() + static_cast<std::ptrdiff_t>(start), leftPart.end(),
              static_cast<char>(FULL_BLOCK));
    if (half) leftPart[start - 1] = static_cast<char>(RIGHT_HALF_BLOCK);
  } else if (cents > 0) {
    std::fill_n(rightPart.begin(), fullCells, static_cast<char>(FULL_BLOCK));
    if (half) rightPart[fullCells] = static_cast<char>(LEFT_HALF_BLOCK);
  }
  return leftPart + static_cast<char>(ZERO_COLUMN) + rightPart;
}

}  // namespace tallyhawk
