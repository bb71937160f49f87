/*
 * Turns the season of the current folder into a table of won, lost and pushed plays. The command
 * reads, walks and tallies the games once; the view then asks for the lines by mode, and they are
 * made from that one tally and the vigorish without going back to the files. Small tables pair
 * each label with its part of the tally, and every play row is built from fixed widths that match
 * the heading.
 */
#include "reports/method_record_report.h"

#include <stdexcept>

#include "model/method_walk.h"
#include "reports/folder_season.h"
#include "reports/season_report.h"
#include "season/settings.h"
#include "text/number_format.h"
#include "text/text_case.h"

namespace tallyhawk {
namespace {

constexpr const char* NAME = "Method Record";
constexpr const char* HEADING =
    "          Play                   Won   Lost   Push    Win %      Units";
constexpr const char* UNDERLINE =
    "          ----                   ---   ----   ----    -----      -----";
// The printed margin the screen does not show, and as much again to centre the table.
constexpr std::size_t MARGIN = 10;
// Counted on from the margin, the columns end at characters 30, 36, 43, 50, 59 and 70, each number
// under the last letter of its heading. A width changed here needs the same change in HEADING and
// UNDERLINE.
constexpr std::size_t LABEL_WIDTH = 20;
constexpr std::size_t WON_WIDTH = 6;
constexpr std::size_t LOST_WIDTH = 7;
constexpr std::size_t PUSH_WIDTH = 7;
constexpr std::size_t PERCENT_WIDTH = 9;
constexpr std::size_t UNITS_WIDTH = 11;
constexpr const char* PERCENT_MASK = "###.##";
constexpr const char* UNITS_MASK = "+#####.##";
constexpr std::int64_t THOUSANDTHS_PER_HUNDREDTH = 10;

struct RowLabel {
  const char* text;
  RecordRow row;
};
constexpr RowLabel SIDE_ROWS[] = {
    {"Pts/Yd Alone", RecordRow::PtsYd},
    {"Sum/Avg Alone", RecordRow::SumAvg},
    {"Both Agree", RecordRow::Agreed},
};
// Indexed by the band number of agreedByEdge, so the order must be the same; a band without a
// label would be a null pointer here.
constexpr const char* EDGE_LABELS[EDGE_BANDS] = {"  Edge Under 3", "  Edge 3 To 7",
                                                 "  Edge Over 7"};
constexpr RowLabel OTHER_ROWS[] = {
    {"Totals (U/O)", RecordRow::Totals},
    {"Always Home Team", RecordRow::Home},
    {"Always Favourite", RecordRow::Favourite},
};

// Thousandths of a unit to hundredths, an exact half away from 0.
std::int64_t unitHundredths(std::int64_t thousandths) {
  std::int64_t half = THOUSANDTHS_PER_HUNDREDTH / 2;
  // Division cuts toward 0, so the half is added to the magnitude and the sign put back last:
  // -1235 becomes 1240, 124, then -124, while 1234 gives 123.
  std::int64_t magnitude = (thousandths < 0 ? -thousandths : thousandths) + half;
  magnitude /= THOUSANDTHS_PER_HUNDREDTH;
  return thousandths < 0 ? -magnitude : magnitude;
}

// The blanks of the mask are taken off because the text also stands inside sentences; 5238 gives
// 52.38, and no value a dash.
std::string percentText(std::optional<int> hundredths) {
  if (!hundredths) return "-";
  return withoutBlanksBefore(formatCents(*hundredths, PERCENT_MASK));
}

std::string row(const char* label, const PlayTally& tally, int vigTenths) {
  return std::string(MARGIN, ' ') + fitted(label, LABEL_WIDTH) + countText(tally.won, WON_WIDTH) +
         countText(tally.lost, LOST_WIDTH) + countText(tally.pushed, PUSH_WIDTH) +
         rightAligned(percentText(winPercent(tally)), PERCENT_WIDTH) +
         rightAligned(formatCents(unitHundredths(unitsWon(tally, vigTenths)), UNITS_MASK),
                      UNITS_WIDTH);
}

std::string title(const MethodRecord& record) {
  if (record.games == 0) return NAME;
  return std::string(NAME) + ", Weeks " + std::to_string(record.firstWeek) + " To " +
         std::to_string(record.lastWeek);
}

std::string agreementLine(const MethodRecord& record) {
  if (record.games == 0) return "No Game From Week 2 On Has Its Final And A Spread Yet...";
  // Agreed games count as won and the others as lost, with no pushes, so winPercent gives the
  // share: 30 of 40 games is 75.00.
  PlayTally agreed{record.agreedGames, record.games - record.agreedGames, 0};
  return "The Methods Agreed On " + std::to_string(record.agreedGames) + " Of " +
         std::to_string(record.games) + " Games (" + percentText(winPercent(agreed)) + " %)";
}

}  // namespace

std::string vigorishText(int vigTenths) {
  std::string whole = std::to_string(vigTenths / TENTHS_PER_PERCENT);
  // The remainder has the sign of the number, which must not show again after the point: -45 gives
  // -4.5%.
  int tenth = vigTenths % TENTHS_PER_PERCENT;
  return (tenth == 0 ? whole : whole + "." + std::to_string(tenth < 0 ? -tenth : tenth)) + "%";
}

ReportLines methodRecordLines(const MethodRecord& record, int vigTenths, ReportMode mode) {
  ReportLines report = seasonReportFrame(NAME, title(record), HEADING, UNDERLINE, mode);
  for (const RowLabel& r : SIDE_ROWS)
    addReportRow(report, row(r.text, record.row(r.row), vigTenths));
  // The edge rows split the agreed plays, so they must follow "Both Agree", the last of SIDE_ROWS.
  for (std::size_t b = 0; b < EDGE_BANDS; ++b) {
    addReportRow(report, row(EDGE_LABELS[b], record.agreedByEdge[b], vigTenths));
  }
  for (const RowLabel& r : OTHER_ROWS)
    addReportRow(report, row(r.text, record.row(r.row), vigTenths));
  std::string margin(MARGIN, ' ');
  addReportRow(report, "");
  addReportRow(report, margin + "Win % To Break Even At " + vigorishText(vigTenths) +
                           " Vigorish: " + percentText(breakEvenPercent(vigTenths)));
  addReportRow(report, margin + agreementLine(record));
  return report;
}

void methodRecordCommand(Context& ctx) {
  FolderSeason season = readFolderSeason();
  if (season.problem) throw std::runtime_error(*season.problem);
  MethodRecord record =
      tallyWalk(walkSeason(season.shape, season.games, ctx.settings.previousGamesUsed));
  int vigTenths = ctx.settings.autoVigRate;
  // The lambda refers to locals of this function, so it must not be kept after showSeasonReport
  // returns.
  showSeasonReport(ctx, NAME,
                   [&](ReportMode mode) { return methodRecordLines(record, vigTenths, mode); });
}

}  // namespace tallyhawk
