/*
 * Builds the bets and picks reports as numbered lines of text. A report starts as a frame with its
 * title and a "none" note, gets its heading, and then takes one row for each record of the current
 * week, in file order. Each record is checked before its teams are named, and one that fails
 * becomes a damaged row. The text and the bet record of a line share one index in two lists, which
 * must grow together.
 */
#include "reports/report_lines.h"

#include "season/season_files.h"
#include "text/number_format.h"
#include "text/text_case.h"

namespace tallyhawk {
namespace {

constexpr std::size_t VIEW_PRODUCT_INDENT = 31;
constexpr std::size_t PRINT_PRODUCT_INDENT = 30;
constexpr std::size_t TITLE_INDENT = 26;
constexpr std::size_t NOTE_INDENT = 12;  // "No Bets For This Week...", damaged records
constexpr const char* PRODUCT = "Tallyhawk";

constexpr const char* AMOUNT_MASK = "$$#####";
constexpr const char* LINE_MASK = "+###.#";

constexpr const char* BETS_HEADING =
    "      Amount  Team Bet      Spread  Other Team    U/O  Spread  W/L/T";
constexpr const char* BETS_UNDERLINE =
    "      ------  ---- ---      ------  ----- ----    ---  ------  -----";
constexpr const char* PICKS_HEADING =
    "                 Pick          Spread      Other Team     W/L/T";
constexpr const char* PICKS_UNDERLINE =
    "                 ----          ------      ----- ----     -----";

// ReportLines::line answers a reference, so the empty line must be an object that outlives the
// call.
const std::string EMPTY;

std::string blanks(std::size_t n) {
  return std::string(n, ' ');
}

// Every answer is five characters wide, so an open bet's row is as long as a settled one.
std::string resultText(std::int16_t result) {
  switch (result) {
    case BET_WON:
      return "    W";
    case BET_LOST:
      return "    L";
    case BET_PUSH:
      return "    T";
    default:
      return "     ";  // open
  }
}

std::string lineText(std::int16_t tenths) {
  return formatNumber(static_cast<float>(tenths) / 10.0f, LINE_MASK);
}

std::string damagedRow(const char* what, int record) {
  return blanks(NOTE_INDENT) + what + std::to_string(record) + " Is Damaged";
}

// The last row of a file with records past the numbered ones, which are not read.
std::string unnumberedRow(const DataFile& file) {
  return blanks(NOTE_INDENT) + file.name() + " Is Damaged: Records After " +
         std::to_string(MOST_RECORDS) + " Are Not Read";
}

// Against the line, as the settlement decides it: the picked team's points plus its
// line, less the other team's.
std::string pickResult(const PickRecord& pick) {
  // The picks file holds no result, so it is worked out from the points each time; a sum of 0 is
  // taken as no score.
  if (pick.pickPoints + pick.otherPoints == 0) return "";  // the game is not entered yet
  float line = static_cast<float>(pick.lineTenths) / 10.0f;
  // With a line of -3.5, 24 to 20 leaves 0.5 and wins, while 23 to 20 leaves -0.5 and loses. Whole
  // and half points are exact in binary, so a push is exactly 0: a line of -3 at 23 to 20.
  auto margin =
      static_cast<float>(pick.pickPoints + (static_cast<double>(line) - pick.otherPoints));
  if (margin > 0) return "    W";
  if (margin < 0) return "    L";
  return "    T";
}

void addRow(ReportLines& report, std::string text, int betRecord) {
  auto n = static_cast<std::size_t>(++report.lastRow);
  if (report.lines.size() <= n) report.lines.resize(n + 1);
  if (report.rowBetRecord.size() <= n) report.rowBetRecord.resize(n + 1);
  report.lines[n] = std::move(text);
  report.rowBetRecord[n] = betRecord;
}

void setHeading(ReportLines& report, const char* heading, const char* underline) {
  report.lines[4] = heading;
  report.lines[5] = underline;
}

}  // namespace

const std::string& ReportLines::line(int n) const {
  if (n < 0 || static_cast<std::size_t>(n) >= lines.size()) return EMPTY;
  return lines[static_cast<std::size_t>(n)];
}

// Past the end answers the same 0 as a row without an open bet, so callers need only one test.
int ReportLines::betRecordAt(int n) const {
  if (n < 0 || static_cast<std::size_t>(n) >= rowBetRecord.size()) return 0;
  return rowBetRecord[static_cast<std::size_t>(n)];
}

const char* reportName(ReportKind kind) {
  switch (kind) {
    case ReportKind::Bets:
      return "Bets";
    case ReportKind::Picks:
      return "Picks";
    case ReportKind::YtdBets:
      return "YTD Bets";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

std::string productLine(ReportMode mode) {
  return blanks(mode == ReportMode::Print ? PRINT_PRODUCT_INDENT : VIEW_PRODUCT_INDENT) + PRODUCT;
}

std::string printingMessage(ReportKind kind) {
  return std::string("Printing ") + reportName(kind) + " Report...";
}

ReportLines reportFrame(const Context& ctx, ReportMode mode, ReportKind kind) {
  std::string dateText = weekDateText(ctx.shape, ctx.currentWeek);
  ReportLines report;
  report.lines.resize(FIRST_ROW_LINE + 1);
  report.rowBetRecord.resize(FIRST_ROW_LINE + 1);
  report.lines[0] = printingMessage(kind);
  report.lines[1] = productLine(mode);
  report.lines[2] = blanks(TITLE_INDENT) + reportName(kind) + " For Weekend Of " + dateText;
  // The note is not counted as a row: lastRow stays at 5 and rows() answers 0 until addRow is
  // called.
  report.lines[FIRST_ROW_LINE] =
      blanks(NOTE_INDENT) + "No " + reportName(kind) + " For This Week...";
  return report;
}

// A deleted bet is not sound either, so betsReport has to skip those first or they would show as
// damaged.
bool betIsSound(const BetRecord& bet, const TeamNames& names) {
  bool kind = bet.betKind == BET_SIDE || bet.betKind == BET_UNDER || bet.betKind == BET_OVER;
  bool result = bet.result >= BET_WON && bet.result <= BET_PUSH;
  return kind && result && isTeam(names, bet.betTeam) && isTeam(names, bet.otherTeam);
}

bool pickIsSound(const PickRecord& pick, const TeamNames& names) {
  bool kind = pick.pickKind == PICK_HOME || pick.pickKind == PICK_VISITORS;
  return kind && isTeam(names, pick.pickTeam) && isTeam(names, pick.otherTeam);
}

std::string betRow(const BetRecord& bet, int record, const TeamNames& names) {
  // Checked before the names are looked up, so teamName is asked only for numbers that isTeam
  // accepts.
  if (!betIsSound(bet, names)) return damagedRow("Bet Record ", record);
  // The home team in capitals: the bet-on team unless the bet is on the visitors.
  std::string betTeam = teamName(names, bet.betTeam);
  std::string otherTeam = teamName(names, bet.otherTeam);
  if (bet.sideFlag != BET_ON_VISITORS) {
    betTeam = upperCased(betTeam);
  } else {
    otherTeam = upperCased(otherTeam);
  }
  std::string row = blanks(5) + formatNumber(bet.amount, AMOUNT_MASK) + "  " + betTeam;
  // Both forms put 9 characters before the other team and 12 after it, counting the six of
  // LINE_MASK, so the team and the result stand in the same columns for side and totals bets. A
  // change to one form needs the same in the other.
  if (bet.betKind == BET_SIDE) {
    row += " " + lineText(bet.lineTenths) + "  " + otherTeam + blanks(12);
  } else {
    const char* side = bet.betKind == BET_UNDER ? "  U   " : "  O   ";
    row += "    vs.  " + otherTeam + side + lineText(bet.lineTenths);
  }
  return row + resultText(bet.result);
}

std::string pickRow(const PickRecord& pick, int record, const TeamNames& names) {
  if (!pickIsSound(pick, names)) return damagedRow("Pick Record ", record);
  std::string pickTeam = teamName(names, pick.pickTeam);
  std::string otherTeam = teamName(names, pick.otherTeam);
  if (pick.pickKind != PICK_VISITORS) {
    pickTeam = upperCased(pickTeam);
  } else {
    otherTeam = upperCased(otherTeam);
  }
  // The result comes last, so the empty text for a game without a score only shortens the row.
  return blanks(17) + pickTeam + " " + lineText(pick.lineTenths) + "  vs. " + otherTeam +
         pickResult(pick);
}

ReportLines betsReport(const Context& ctx, ReportMode mode) {
  ReportLines report = reportFrame(ctx, mode, ReportKind::Bets);
  setHeading(report, BETS_HEADING, BETS_UNDERLINE);
  DataFile bets = openBetsForReading(ctx.layout);
  std::vector<BetRecord> all = readBets(bets);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const BetRecord& bet = all[i];
    // Taken from the position in the whole file, not among the rows shown, because deletion writes
    // back to this record.
    int r = recordOf(i);
    if (bet.week != ctx.currentWeek || bet.betKind == BET_DELETED) continue;
    // Only a sound, open bet passes its record number on; 0 makes offerBetDeletion return without
    // asking.
    bool deletable = betIsSound(bet, ctx.teamNames) && bet.result == BET_OPEN;
    addRow(report, betRow(bet, r, ctx.teamNames), deletable ? r : 0);
  }
  // Added as a row, so it also takes the place of the "none" note when the week has no bets.
  if (beyondRecordNumbers(bets, BET_RECORD_SIZE)) addRow(report, unnumberedRow(bets), 0);
  return report;
}

ReportLines picksReport(const Context& ctx, ReportMode mode) {
  ReportLines report = reportFrame(ctx, mode, ReportKind::Picks);
  setHeading(report, PICKS_HEADING, PICKS_UNDERLINE);
  DataFile picks = openPicksForReading(ctx.layout);
  std::vector<PickRecord> all = readPicks(picks);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const PickRecord& pick = all[i];
    if (pick.week != ctx.currentWeek || pick.pickKind == PICK_WITHDRAWN) continue;
    // Always 0, since a pick's record number would name an unrelated record in the bets file.
    addRow(report, pickRow(pick, recordOf(i), ctx.teamNames), 0);
  }
  if (beyondRecordNumbers(picks, PICK_RECORD_SIZE)) addRow(report, unnumberedRow(picks), 0);
  return report;
}

}  // namespace tallyhawk
