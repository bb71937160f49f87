// The typed fields of one CSV record: whole numbers in a range, points in halves,
// text in the program's own characters. Each getter gives nothing and adds a fault
// naming the file, the record's line and the column when the field is not what it
// reads, so a reader can go through every row and list every fault at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/csv.h"

namespace tallyhawk {

// One record being read: its fields by column, and where their faults go.
struct CsvRow {
  const CsvTable& table;
  const CsvRecord& record;
  CsvErrors& errors;
};

// A fault of the row's field in `column`: "expected <expected>, found <the field>".
void addFieldError(CsvRow row, const CsvColumn& column, std::string_view expected);

// The field with the blanks around it trimmed.
std::string_view fieldText(CsvRow row, const CsvColumn& column);
bool isBlankField(CsvRow row, const CsvColumn& column);

// The getters give nothing, and add a fault, when the field is not what they read;
// an empty field is a fault too (ask isBlankField first where a field may be empty).
// A whole number from low to high, with an optional sign: "17", "-3", "+3".
std::optional<int> wholeNumberField(CsvRow row, const CsvColumn& column, int low, int high);
// A number of whole or half points in tenths, "-3.5" -> -35, from lowTenths to
// highTenths; "3.25" is refused.
std::optional<int> halfPointsField(CsvRow row, const CsvColumn& column, int lowTenths,
                                   int highTenths);
// A number of tenths as these fields write it: -995 -> "-99.5", 10 -> "1".
std::string tenthsText(int tenths);

// The text in the program's own characters: the UTF-8 of the file turned into the
// code page the screen shows; a character it lacks is a fault.
std::optional<std::string> textField(CsvRow row, const CsvColumn& column);

}  // namespace tallyhawk
