// Comma-separated text as spreadsheets and public data files write it: fields in
// double quotes may hold commas, line breaks and doubled quotes; the first record is a
// header naming the columns; UTF-8 with or without a byte-order mark; lines ending in
// CR LF, LF or CR, the last one with or without. Blank lines and lines starting with
// '#' between records are skipped.
//
// A fault is a CsvError naming the file, the physical line where its record starts,
// the column by its header name and what was expected. Readers collect faults and go
// on, so one pass lists every fault of a file; a record with a fault of its own shape
// (a field count unlike the header's, a stray quote) is left out of the table. The
// typed fields of a record are read with text/csv_fields.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyhawk {

struct CsvError {
  std::string file;    // as the user knows it, e.g. "IMPORT.CSV"
  int line = 0;        // 0: the file as a whole
  std::string column;  // the header's name; empty when the fault is the record's
  std::string what;    // what was expected, then what was found
};
using CsvErrors = std::vector<CsvError>;

// IMPORT.CSV, line 7, column away_points: expected a whole number from 0 to 999, found "x"
std::string csvErrorText(const CsvError& error);

struct CsvRecord {
  int line = 0;                     // the physical line where the record starts
  std::vector<std::string> fields;  // quotes undone, blanks kept, as many as the header's

  bool operator==(const CsvRecord&) const = default;
};

struct CsvTable {
  std::string file;
  int headerLine = 0;               // 0: the text holds no header
  std::vector<std::string> header;  // the names as written, blanks around them trimmed
  std::vector<CsvRecord> records;
};

// The whole text; its faults are appended to `errors`.
CsvTable readCsv(std::string_view text, std::string file, CsvErrors& errors);

// A column of the header, found by name whatever its letter case.
struct CsvColumn {
  std::string name;  // as the header writes it, for messages
  std::size_t index = 0;
};

// Nothing when the header lacks it; a name written twice is a fault, and the first
// one is taken.
std::optional<CsvColumn> findColumn(const CsvTable& table, std::string_view name,
                                    CsvErrors& errors);
// As findColumn; a missing column is a fault too ("missing from the header row").
std::optional<CsvColumn> requireColumn(const CsvTable& table, std::string_view name,
                                       CsvErrors& errors);
// A header fault that concerns a column by name.
void addHeaderError(const CsvTable& table, std::string_view column, std::string what,
                    CsvErrors& errors);

// Blanks and tabs around a text removed, as names and fields are read.
std::string_view withoutBlanksAround(std::string_view text);

// What a message shows of a text it found: found "x", or found an empty field; a long
// text is cut short and control characters show as '?'.
std::string csvFound(std::string_view text);

}  // namespace tallyhawk
