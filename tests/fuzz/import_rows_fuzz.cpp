// An import file as any bytes, read as the public schedule file for 2025 or as
// Tallyhawk's own columns: whatever the bytes, every fault names the file and a line
// of it, the faults come by line, and every row kept lies on a line of the file, names
// two different teams of the list and holds figures and lines within their ranges.
#include <algorithm>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "season/import_rows.h"

namespace tallyhawk::fuzz {
namespace {

const std::string FILE_NAME = "IMPORT.CSV";
constexpr int YEAR = 2025;

const std::vector<TeamKey> TEAMS = {
    {1, "ATL", "Atlanta"},    {2, "DAL", "Dallas"},      {3, "DET", "Detroit"},
    {4, "LA", "Los Angeles"}, {5, "LAC", "LA Chargers"}, {6, "MIN", "Minnesota"},
    {7, "NE", "New England"}, {8, "NYG", "New York G"},  {9, "PHI", "Philadelphia"},
    {10, "SEA", "Seattle"},   {11, "TB", "Tampa Bay"},   {12, "WAS", "Washington"},
};

bool within(int value, int low, int high) {
  return value >= low && value <= high;
}

bool figuresWithin(const TeamFigures& f) {
  return within(f.points, 0, 999) && within(f.rush, -99, 999) && within(f.pass, -99, 999) &&
         within(f.turnovers, 0, 999);
}

void checkRow(const ImportRow& row, int lines, ImportFormat format) {
  promise(within(row.line, 2, lines), "a row lies on a line of the file, after the header");
  promise(within(row.week, 1, 99) && within(row.round, 0, 4), "a week and round in range");
  promise(within(row.away, 1, 12) && within(row.home, 1, 12) && row.away != row.home,
          "two different teams of the list");
  promise(!row.figures || (figuresWithin(row.figures->away) && figuresWithin(row.figures->home)),
          "figures in range");
  promise(!row.homeLineTenths || within(*row.homeLineTenths, -995, 995), "a line below 100");
  promise(!row.totalTenths || within(*row.totalTenths, 10, 9990), "a totals line 1-999");
  promise(row.pointsOnly == (format == ImportFormat::PublicSchedule),
          "points only from the public file");
}

}  // namespace
}  // namespace tallyhawk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyhawk;
  using namespace tallyhawk::fuzz;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Every line end ends a line: LF, CR, and CR LF as one.
  int lines = 1;
  for (std::size_t i = 0; i < size; ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == size || text[i + 1] != '\n'))) ++lines;
  }
  ImportRows read = readImportRows(text, FILE_NAME, TEAMS, YEAR);
  for (const CsvError& error : read.errors) {
    promise(within(error.line, 0, lines), "a fault names a line of the file");
    promise(csvErrorText(error).starts_with(FILE_NAME + (error.line > 0 ? ", line " : ": ")),
            "a fault names the file first");
  }
  promise(std::is_sorted(read.errors.begin(), read.errors.end(),
                         [](const CsvError& a, const CsvError& b) { return a.line < b.line; }),
          "the faults come by line");
  for (const ImportRow& row : read.rows) checkRow(row, lines, read.format);
  return 0;
}
