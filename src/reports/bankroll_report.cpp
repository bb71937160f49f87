/*
 * Lays out the bankroll and the closing-line values as report rows: the week table, the bets still
 * open, the chart and the line-value tables. The command reads the season and the bets once and
 * works out both summaries before anything is shown. The rows are then built from those summaries
 * for whichever mode the report display asks for.
 */
#include "reports/bankroll_report.h"

#include <stdexcept>

#include "reports/folder_season.h"
#include "reports/season_report.h"
#include "text/number_format.h"

namespace tallyhawk {
namespace {

constexpr const char* NAME = "Bankroll";
constexpr const char* TITLE = "Bankroll Week By Week";
constexpr const char* HEADING =
    "       Week Bets Risked    Won   Lost      Vig        Net   Cum. Net  ROI %";
constexpr const char* UNDERLINE =
    "       ---- ---- ------    ---   ----      ---        ---   ---- ---  -----";
// The dashes sit under weekRow's fields: 12 blanks and 4 dashes end at column 16, as the margin of
// 6, the week's 5 and the bets' 5 do. A changed width or mask has to be followed here and in the
// headings.
constexpr const char* TOTAL_RULE =
    "            ---- ------ ------ ------ -------- ---------- ---------- ------";
constexpr std::size_t MARGIN = 6;
constexpr std::size_t NOTE_INDENT = 12;
constexpr std::size_t WEEK_WIDTH = 5;
constexpr std::size_t BETS_WIDTH = 5;
// Each figure after a blank.
constexpr const char* DOLLARS_MASK = "######";
constexpr const char* VIG_MASK = "#####.##";
constexpr const char* NET_MASK = "+######.##";
constexpr const char* ROI_MASK = "+###.#";
constexpr std::size_t ROI_WIDTH = 7;
constexpr std::int64_t CENTS_PER_DOLLAR = 100;
constexpr std::int64_t HUNDREDTHS_PER_TENTH = 10;

constexpr const char* LINE_VALUE_TITLE = "Closing-Line Value: Points Gained Against The Last Line";
constexpr const char* KIND_HEADING = "Kind       Bets    Points   Average";
constexpr const char* WEEK_HEADING = "Week       Bets    Points   Average";
constexpr std::size_t LABEL_WIDTH = 5;  // "Team ", "   12"
constexpr std::size_t COUNT_WIDTH = 10;
constexpr const char* POINTS_MASK = "+#####.##";  // after a blank
constexpr const char* MONEY_MASK = "$$#########,.##";
// In the order of the summary's byKind, which is indexed alongside; each is padded to LABEL_WIDTH
// so the counts line up.
constexpr const char* KIND_LABELS[LINE_VALUE_KINDS] = {"Team ", "Under", "Over "};

std::string blanks(std::size_t n) {
  return std::string(n, ' ');
}

std::string weekRow(const std::string& label, const BankrollWeek& w) {
  std::optional<std::int64_t> roi = returnOnRisked(w);
  return blanks(MARGIN) + rightAligned(label, WEEK_WIDTH) + countText(w.bets, BETS_WIDTH) + " " +
         formatNumber(w.risked / CENTS_PER_DOLLAR, DOLLARS_MASK) + " " +
         formatNumber(w.sums.won / CENTS_PER_DOLLAR, DOLLARS_MASK) + " " +
         formatNumber(w.sums.lost / CENTS_PER_DOLLAR, DOLLARS_MASK) + " " +
         formatCents(w.sums.vig, VIG_MASK) + " " + formatCents(w.net, NET_MASK) + " " +
         formatCents(w.cumulative, NET_MASK) +
         rightAligned(roi ? formatCents(*roi * HUNDREDTHS_PER_TENTH, ROI_MASK) : "-", ROI_WIDTH);
}

std::string dollars(std::int64_t cents) {
  // The amount stands inside a sentence here, so the padding that lines up a column is dropped.
  return withoutBlanksBefore(formatCents(cents, MONEY_MASK));
}

std::string drawdownLine(const Drawdown& d) {
  std::string text = "Largest Drawdown: ";
  // 0 means the cumulative net never fell below an earlier peak, so there are no weeks to name.
  if (d.cents == 0) return text + "None";
  std::string from = d.fromWeek == 0 ? "The Start" : "Week " + std::to_string(d.fromWeek);
  return text + dollars(d.cents) + ", From " + from + " To Week " + std::to_string(d.toWeek);
}

void addWeekTable(ReportLines& report, const Bankroll& b) {
  // Without a settled week there is no total or drawdown row either, just the note; addChart makes
  // the same test and adds nothing.
  if (b.weeks.empty()) {
    addReportRow(report, blanks(NOTE_INDENT) + "No Settled Bets Yet...");
    return;
  }
  for (const BankrollWeek& w : b.weeks) addReportRow(report, weekRow(std::to_string(w.week), w));
  addReportRow(report, TOTAL_RULE);
  addReportRow(report, weekRow("Total", b.total));
  addReportRow(report, "");
  addReportRow(report, blanks(MARGIN) + drawdownLine(b.drawdown));
}

void addChart(ReportLines& report, const Bankroll& b) {
  if (b.weeks.empty()) return;
  addReportRow(report, "");
  addReportRow(report, blanks(MARGIN) + "Cumulative Net By Week");
  // The zero column takes one place of CHART_WIDTH. Each bar is therefore exactly CHART_WIDTH
  // characters long, and the nets after the bars line up.
  ChartScale scale = chartScale(b.weeks, CHART_WIDTH - 1);
  for (const BankrollWeek& w : b.weeks) {
    addReportRow(report, blanks(MARGIN) + countText(w.week, WEEK_WIDTH) + " " +
                             chartBar(scale, w.cumulative) + " " +
                             formatCents(w.cumulative, NET_MASK));
  }
}

std::string lineValueRow(const std::string& label, const LineValueSum& sum) {
  // No bets means no average to divide out. The dash is set to 10 columns, the same as a blank and
  // the 9 characters of the mask.
  std::string average = sum.bets == 0 ? rightAligned("-", COUNT_WIDTH)
                                      : " " + formatCents(averageHundredths(sum), POINTS_MASK);
  // Points are kept in tenths and printed in hundredths: 15 tenths become 150, shown as +1.50.
  return blanks(MARGIN) + label + countText(sum.bets, COUNT_WIDTH) + " " +
         formatCents(sum.gainedTenths * HUNDREDTHS_PER_TENTH, POINTS_MASK) + average;
}

void addLineValue(ReportLines& report, const LineValueSummary& v) {
  addReportRow(report, "");
  addReportRow(report, blanks(MARGIN) + LINE_VALUE_TITLE);
  addReportRow(report, blanks(MARGIN) + KIND_HEADING);
  for (std::size_t k = 0; k < LINE_VALUE_KINDS; ++k) {
    addReportRow(report, lineValueRow(KIND_LABELS[k], v.byKind[k]));
  }
  addReportRow(report, lineValueRow("All  ", v.all));
  // The table by kind is printed even when its counts are 0, but a week heading with no rows under
  // it would be left hanging.
  if (v.byWeek.empty()) return;
  addReportRow(report, "");
  addReportRow(report, blanks(MARGIN) + WEEK_HEADING);
  for (const auto& [week, sum] : v.byWeek)
    addReportRow(report, lineValueRow(countText(week, LABEL_WIDTH), sum));
}

}  // namespace

ReportLines bankrollLines(const Bankroll& bankroll, const LineValueSummary& lineValue,
                          ReportMode mode) {
  ReportLines report = seasonReportFrame(NAME, TITLE, HEADING, UNDERLINE, mode);
  addWeekTable(report, bankroll);
  // Independent of the week table: with bets placed and none settled, this row follows the note.
  if (bankroll.openBets > 0) {
    addReportRow(report, blanks(MARGIN) + "Not Settled Yet: " + std::to_string(bankroll.openBets) +
                             (bankroll.openBets == 1 ? " Bet Of " : " Bets Of ") +
                             dollars(bankroll.openAmount));
  }
  addChart(report, bankroll);
  addLineValue(report, lineValue);
  return report;
}

void bankrollCommand(Context& ctx) {
  FolderSeason season = readFolderSeason();
  // Thrown before the bets are read, so a season that could not be read shows no report at all.
  if (season.problem) throw std::runtime_error(*season.problem);
  std::vector<BetRecord> bets = readFolderBets();
  Bankroll bankroll = bankrollOf(bets);
  LineValueSummary lineValue =
      summariseLineValues(closingLineValues(bets, scheduledGames(season.shape, season.games)));
  showSeasonReport(ctx, NAME,
                   [&](ReportMode mode) { return bankrollLines(bankroll, lineValue, mode); });
}

}  // namespace tallyhawk
