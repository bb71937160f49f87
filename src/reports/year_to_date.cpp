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

std::string rowValues(const KindSums& s) {
  // The net has no blanks before it because its mask is already three characters wider than the
  // amounts' mask.
  return "  " + formatCents(s.won, AMOUNT_MASK) + "  " + formatCents(s.lost, AMOUNT_MASK) + "  " +
         formatCents(s.vig, AMOUNT_MASK) + formatCents(netCents(s), NET_MASK);
}

}  // namespace

YearToDateSums sumSettledBets(const DataFile& bets) {
  return sumSettledBets(readBets(bets));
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
  // TOTAL_MASK is two characters longer than AMOUNT_MASK, which makes up for the two blanks that
  // rowValues puts before each amount and keeps the columns in line.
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
