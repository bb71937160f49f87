// The lines of the bets and picks reports, one list for the screen and the printer:
//   0      "Printing " + name + " Report..."   (shown only when printing)
//   1      the product line
//   2      the title with the week's date
//   3      empty
//   4, 5   the column heading and its underline
//   6 ...  one row per bet or pick of the current week, in record order; with none,
//          line 6 says so.
// Every line is the whole text as printed; the screen shows it from its seventh
// character on. The list grows with the week, so every row is kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "season/records.h"
#include "season/teams.h"
#include "session/context.h"

namespace tallyhawk {

enum class ReportMode { View = 0, Print = 1 };
enum class ReportKind { Bets = 1, Picks = 2, YtdBets = 3 };

inline constexpr int FIRST_ROW_LINE = 6;

struct ReportLines {
  std::vector<std::string> lines;  // numbered from 0
  std::vector<int> rowBetRecord;   // per line: the open bet its row shows, else 0
  int lastRow = FIRST_ROW_LINE - 1;

  int rows() const { return lastRow - (FIRST_ROW_LINE - 1); }
  const std::string& line(int n) const;  // empty past the end
  int betRecordAt(int n) const;          // 0 past the end
};

const char* reportName(ReportKind kind);  // "Bets", "Picks", "YTD Bets"
// Line 1: "Tallyhawk" after 31 blanks on screen, 30 on paper.
std::string productLine(ReportMode mode);
std::string printingMessage(ReportKind kind);

// Lines 0-3 and the "none" line 6 of a report of the current week.
ReportLines reportFrame(const Context& ctx, ReportMode mode, ReportKind kind);

// The row of one bet or pick. A record whose kind, result or teams are none the
// files can hold shows as damaged instead: it is never shown as something it is not.
std::string betRow(const BetRecord& bet, int record, const TeamNames& names);
std::string pickRow(const PickRecord& pick, int record, const TeamNames& names);
bool betIsSound(const BetRecord& bet, const TeamNames& names);
bool pickIsSound(const PickRecord& pick, const TeamNames& names);

// The whole report of the current week, read from the season's bets or picks file.
ReportLines betsReport(const Context& ctx, ReportMode mode);
ReportLines picksReport(const Context& ctx, ReportMode mode);

}  // namespace tallyhawk
