// Calendar dates and the two numbers the season files and the system compare them
// as: yymmdd, six digits of the 1900s as the files store them, and yyyymmdd, the
// whole date. A stored date of 0 means no date.
#pragma once

#include <cstdint>
#include <string>

namespace tallyhawk {

struct CalendarDate {
  int year = 1994;  // four digits
  int month = 1;
  int day = 1;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

constexpr std::int32_t packYymmdd(CalendarDate d) {
  return (d.year % 100) * 10000 + d.month * 100 + d.day;
}
constexpr std::int32_t packYyyymmdd(CalendarDate d) {
  return d.year * 10000 + d.month * 100 + d.day;
}
// A season file's date as a whole date of the 1900s.
constexpr std::int32_t fullDate(std::int32_t yymmdd) {
  return yymmdd == 0 ? 0 : 19000000 + yymmdd;
}

std::string formatMonthDay(std::int32_t yymmdd);      // "mm/dd"
std::string formatMonthDayYear(std::int32_t yymmdd);  // "mm/dd/yy"

}  // namespace tallyhawk
