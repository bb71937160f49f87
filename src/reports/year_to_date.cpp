#include "reports/year_to_date.h"

#include <vector>

#include "reports/print_lines.h"
#include "season/season_files.h"
#include "text/number_format.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr std::size_t TEAM = 0, UNDER = 1, OVER = 2, DELETED = 3;
constexpr std::size_t SHOWN_KINDS = 3;
constexpr std::int64_t CENTS_PER_DOLLAR = 100;
// A dollar amount times tenths of a percent is in tenths of a cent.
constexpr std::int64_t TENTHS_PER_CENT = 10;

constexpr const char* AMOUNT_MASK = "######,.##";
constexpr const char* TOTAL_MASK = "$$######,.##";
constexpr const char* NET_MASK = "+$$######,.##";

constexpr std::array<const char*, SHOWN_KINDS> LABELS = {"Team ", "Under", "Over "};
constexpr std::size_t FIRST_KIND_LINE = 5;
constexpr std::size_t TOTAL_LINE = 9;
constexpr std::size_t FIRST_TABLE_LINE = 3;
constexpr std::size_t PRINT_INDENT = 12;
constexpr int LINE_COUNT = 9;

constexpr Rect YTD_WINDOW{10, 12, 18, 69};
constexpr int TABLE_ROW = 11;
constexpr int TABLE_COLUMN = 14;

std::int64_t cents(std::int16_t dollars) {
  return dollars * CENTS_PER_DOLLAR;
}

// The vigorish of a lost bet to the cent, half up (neither figure is negative).
std::int64_t vigorishCents(const BetRecord& bet) {
  std::int64_t tenths = std::int64_t{bet.amount} * bet.vigTenths;
  return (tenths + TENTHS_PER_CENT / 2) / TENTHS_PER_CENT;
}

std::size_t slotOf(std::int16_t betKind) {
  switch (betKind) {
    case BET_SIDE:
      return TEAM;
    case BET_UNDER:
      return UNDER;
    case BET_OVER:
      return OVER;
    default:
      return DELETED;
  }
}

bool countable(const BetRecord& bet) {
  auto layoutValue = [](std::int16_t v) { return v >= -1 && v <= 2; };
  return layoutValue(bet.betKind) && layoutValue(bet.result) && bet.amount >= 0 &&
         bet.vigTenths >= 0;
}

std::string rowValues(const KindSums& s) {
  return "  " + formatCents(s.won, AMOUNT_MASK) + "  " + formatCents(s.lost, AMOUNT_MASK) + "  " +
         formatCents(s.vig, AMOUNT_MASK) + formatCents(netCents(s), NET_MASK);
}

}  // namespace

std::int64_t netCents(const KindSums& sums) {
  return sums.won - sums.lost - sums.vig;
}

bool countsInResults(const BetRecord& bet) {
  return bet.result != BET_OPEN && countable(bet) && slotOf(bet.betKind) != DELETED;
}

YearToDateSums sumSettledBets(const DataFile& bets) {
  return sumSettledBets(readBets(bets));
}

YearToDateSums sumSettledBets(std::span<const BetRecord> bets) {
  YearToDateSums sums{};
  for (const BetRecord& bet : bets) {
    if (bet.result == BET_OPEN || !countable(bet)) continue;
    KindSums& s = sums[slotOf(bet.betKind)];
    if (bet.result == BET_WON) s.won += cents(bet.amount);
    if (bet.result == BET_LOST) {
      s.lost += cents(bet.amount);
      s.vig += vigorishCents(bet);
    }
  }
  return sums;
}

KindSums shownTotal(const YearToDateSums& sums) {
  KindSums all;
  for (std::size_t k = 0; k < SHOWN_KINDS; ++k) {
    all.won += sums[k].won;
    all.lost += sums[k].lost;
    all.vig += sums[k].vig;
  }
  return all;
}

std::array<std::string, 10> yearToDateLines(const YearToDateSums& sums) {
  std::array<std::string, 10> lines;
  lines[1] = std::string(31, ' ') + "Tallyhawk";
  lines[2] = std::string(26, ' ') + "Year To Date Betting Results";
  lines[3] = "            Won        Lost         Vig        Total";
  lines[4] = "            ---        ----         ---        -----";
  lines[8] = "       ----------  ----------  ----------   ----------";
  for (std::size_t k = 0; k < SHOWN_KINDS; ++k) {
    lines[FIRST_KIND_LINE + k] = LABELS[k] + rowValues(sums[k]);
  }
  KindSums all = shownTotal(sums);
  lines[TOTAL_LINE] = "Total" + formatCents(all.won, TOTAL_MASK) +
                      formatCents(all.lost, TOTAL_MASK) + formatCents(all.vig, TOTAL_MASK) +
                      formatCents(netCents(all), NET_MASK);
  return lines;
}

void showYearToDate(Context& ctx, bool print) {
  std::array<std::string, 10> lines = yearToDateLines(sumSettledBets(openBetsForReading()));
  if (print) {
    for (std::size_t m = FIRST_TABLE_LINE; m <= TOTAL_LINE; ++m) {
      lines[m] = std::string(PRINT_INDENT, ' ') + lines[m];
    }
    printLines(ctx, {lines.begin(), lines.end()}, LINE_COUNT, 1);
    return;
  }
  openWindow(ctx, YTD_WINDOW);
  ctx.screen.cursor = {TABLE_ROW, TABLE_COLUMN, false, false};
  for (std::size_t m = FIRST_TABLE_LINE; m <= TOTAL_LINE; ++m) {
    putTextAt(ctx.screen, lines[m], TABLE_ROW + static_cast<int>(m - FIRST_TABLE_LINE),
              TABLE_COLUMN, ctx.colours.item);
  }
  waitForKeyOrClick(ctx);
  closeWindow(ctx, YTD_WINDOW);
}

}  // namespace tallyhawk
