// Writing CSV for spreadsheets: a field in double quotes when it holds a comma, a
// quote, a line break or blanks around it (its quotes doubled), records ended by LF,
// text in UTF-8. Numbers as plain decimals: money in cents as "-110.00", never
// masked, points in tenths as text/csv_fields.h writes them ("-3.5", "7"); dates as
// 1994-09-04.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallyhawk {

std::string csvField(std::string_view text);
std::string csvRecord(const std::vector<std::string>& fields);  // ends with LF

std::string centsText(std::int64_t cents);
std::string isoDate(std::int32_t yyyymmdd);  // "" for no date
// A text in the program's own characters (CP437), trailing blanks removed, in UTF-8.
std::string utf8Text(std::string_view text);

}  // namespace tallyhawk
