/*
 * Gives the season's reports their common frame, row handling and display. A report starts from
 * the frame, gets its rows appended one by one, and comes from a builder that is called once for
 * the screen and again for each printing.
 */
#include "reports/season_report.h"

#include <algorithm>

#include "reports/report_view.h"
#include "reports/run_report.h"
#include "text/number_text.h"

namespace tallyhawk {
namespace {

constexpr std::size_t PAGE_WIDTH = 80;
constexpr const char* HINT = "P Prints This Report, Esc Closes It";
constexpr Key PRINT_KEY = Key::character('P');

// Centred on the printed page, as the other reports' titles are.
std::string centred(const std::string& text) {
  // The HINT of 35 characters gets (80 - 35) / 2 = 22 blanks. The size is tested first because the
  // subtraction is unsigned and would wrap to a huge count for a text wider than the page.
  return std::string(text.size() < PAGE_WIDTH ? (PAGE_WIDTH - text.size()) / 2 : 0, ' ') + text;
}

std::string printingMessage(const std::string& name) {
  return "Printing " + name + " Report...";
}

}  // namespace

ReportLines seasonReportFrame(const std::string& name, const std::string& title,
                              const std::string& heading, const std::string& underline,
                              ReportMode mode) {
  ReportLines report;
  report.lines = {printingMessage(name),
                  productLine(mode),
                  centred(title),
                  mode == ReportMode::View ? centred(HINT) : "",
                  heading,
                  underline};
  // Until a row is added, lastRow stays on the line just before the first row's place, which marks
  // a report with no rows.
  report.lastRow = FIRST_ROW_LINE - 1;
  return report;
}

void addReportRow(ReportLines& report, std::string text) {
  report.lines.push_back(std::move(text));
  // The index follows from the size, so the frame must be in place first: after its six lines
  // (0-5), the first row makes seven and lastRow becomes 6.
  report.lastRow = static_cast<int>(report.lines.size()) - 1;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string countText(long n, std::size_t width) {
  return rightAligned(withoutLeadingBlank(plainNumber(n)), width);
}

std::string withoutBlanksBefore(const std::string& text) {
  // For an empty or all-blank text the search gives npos, which substr would refuse by throwing.
  // The smaller of npos and the size yields an empty text instead.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

void showSeasonReport(Context& ctx, const std::string& name,
                      const std::function<ReportLines(ReportMode)>& build) {
  ReportLines shown = build(ReportMode::View);
  showReport(ctx, shown, [&](Key key, int) {
    if (key != PRINT_KEY) return;
    // The lines on screen can't be reused for paper: the frame gives them the key hint and a
    // product line made for viewing.
    ReportLines paper = build(ReportMode::Print);
    // The line after the last row goes too, as on the other reports' pages.
    printInWindow(ctx, printingMessage(name), paper.lines, paper.lastRow + 1);
  });
}

}  // namespace tallyhawk
