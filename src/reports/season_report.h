// The reports of the whole season ("Method Record...", "Bankroll..."): their lines
// in the layout of the other reports (line 1 the product line, line 2 the title,
// lines 4 and 5 the heading, the rows from line 6 on), shown in the report view,
// where P prints them through the printing window.
#pragma once

#include <functional>
#include <string>

#include "reports/report_lines.h"
#include "session/context.h"

namespace tallyhawk {

// Lines 0-5; on screen line 3 says how to print and close.
ReportLines seasonReportFrame(const std::string& name, const std::string& title,
                              const std::string& heading, const std::string& underline,
                              ReportMode mode);
// A row after the last one.
void addReportRow(ReportLines& report, std::string text);

// A text right-aligned in `width` characters (a longer one as it is), and a whole
// number so: countText(12, 5) is "   12".
std::string rightAligned(const std::string& text, std::size_t width);
std::string countText(long n, std::size_t width);
// A masked figure without the blanks before it: " 52.38" -> "52.38".
std::string withoutBlanksBefore(const std::string& text);

// Shows the report `build` makes for the screen; P prints the one it makes for paper.
void showSeasonReport(Context& ctx, const std::string& name,
                      const std::function<ReportLines(ReportMode)>& build);

}  // namespace tallyhawk
