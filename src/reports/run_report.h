// A report of the current week, shown or printed: Bets, Picks or YTD Bets. Printing
// opens a small window saying which report is printing, where the printer's messages
// appear too; it goes when the report is done.
#pragma once

#include <string>
#include <vector>

#include "reports/report_lines.h"
#include "session/context.h"

namespace tallyhawk {

void runReport(Context& ctx, ReportMode mode, ReportKind kind);

// Prints a report's lines 1 to count through that window, with its message.
void printInWindow(Context& ctx, const std::string& message, const std::vector<std::string>& lines,
                   int count);

}  // namespace tallyhawk
