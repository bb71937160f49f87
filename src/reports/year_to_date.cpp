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
constexpr double VIG_DIVISOR = 1000;  // tenths of a percent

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

// Each addition rounded to single precision, as the sums are kept.
void add(float& sum, double value) {
  sum = static_cast<float>(static_cast<double>(sum) + value);
}

float net(const KindSums& s) {
  return static_cast<float>(static_cast<double>(s.won) - s.lost - s.vig);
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
  return layoutValue(bet.betKind) && layoutValue(bet.result);
}

std::string rowValues(const KindSums& s) {
  return "  " + formatNumber(s.won, AMOUNT_MASK) + "  " + formatNumber(s.lost, AMOUNT_MASK) + "  " +
         formatNumber(s.vig, AMOUNT_MASK) + formatNumber(net(s), NET_MASK);
}

}  // namespace

YearToDateSums sumSettledBets(const DataFile& bets) {
  YearToDateSums sums{};
  for (const BetRecord& bet : readBets(bets)) {
    if (bet.result == BET_OPEN || !countable(bet)) continue;
    KindSums& s = sums[slotOf(bet.betKind)];
    if (bet.result == BET_WON) add(s.won, bet.amount);
    if (bet.result == BET_LOST) {
      add(s.lost, bet.amount);
      add(s.vig, static_cast<double>(bet.amount) * bet.vigTenths / VIG_DIVISOR);
    }
  }
  return sums;
}

std::array<std::string, 10> yearToDateLines(const YearToDateSums& sums) {
  std::array<std::string, 10> lines;
  lines[1] = std::string(31, ' ') + "Tallyhawk";
  lines[2] = std::string(26, ' ') + "Year To Date Betting Results";
  lines[3] = "            Won        Lost         Vig        Total";
  lines[4] = "            ---        ----         ---        -----";
  lines[8] = "       ----------  ----------  ----------   ----------";
  KindSums all;
  for (std::size_t k = 0; k < SHOWN_KINDS; ++k) {
    add(all.won, sums[k].won);
    add(all.lost, sums[k].lost);
    add(all.vig, sums[k].vig);
    lines[FIRST_KIND_LINE + k] = LABELS[k] + rowValues(sums[k]);
  }
  lines[TOTAL_LINE] = "Total" + formatNumber(all.won, TOTAL_MASK) +
                      formatNumber(all.lost, TOTAL_MASK) + formatNumber(all.vig, TOTAL_MASK) +
                      formatNumber(net(all), NET_MASK);
  return lines;
}

void showYearToDate(Context& ctx, bool print) {
  std::array<std::string, 10> lines = yearToDateLines(sumSettledBets(openBets()));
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
