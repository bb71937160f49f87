// Importing a CSV file of results and lines into the season of a folder, all or
// nothing: the rows are read (season/import_rows.h), checked against the season's
// records and planned in memory (exchange/import_plan.h); only when every row is sound
// are the changed game records written, each in one write at its place, then the
// settled bets, then the picks, as data entry writes them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/import_plan.h"
#include "season/season_layout.h"
#include "season/season_shape.h"

namespace tallyhawk {

inline constexpr const char* IMPORT_FILE = "IMPORT.CSV";  // the menu's, in the season folder
// A longer file is no import: the public file of every season since 1999 is a few MB.
inline constexpr long IMPORT_FILE_MOST_BYTES = 32L << 20;

struct ImportText {
  std::string text;
  std::optional<std::string> problem;  // "File < NAME > ..." when it cannot be read
};
// The whole file at `path`: a regular file of at most IMPORT_FILE_MOST_BYTES. Its
// problem names it `name`, as the user knows it.
ImportText readImportFile(const std::string& path, const std::string& name);

struct ImportOutcome {
  CsvErrors errors;  // any: nothing was written
  ImportCounts counts;
};

// `text` is the import file's, named `file` in the faults. The season's files are
// read from `folder` through the layout of `shape` in `format`; a failing read or
// write of them is a DataFileError.
ImportOutcome importIntoSeason(const std::filesystem::path& folder, const SeasonShape& shape,
                               SeasonFormat format, std::string_view text, const std::string& file);

// What the import did, one sentence a line: the games that got figures and lines,
// the bets and picks settled, and what the user should know besides (points without
// yards, totals lines without room, rows skipped).
std::vector<std::string> importSummary(const ImportCounts& counts);

}  // namespace tallyhawk
