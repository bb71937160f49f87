// Calendar dates and the two numbers the season files and the system compare them
// as: yymmdd, the six digits the older season files store, and yyyymmdd, the whole
// date with its four-digit year. A six-digit year below 70 is of the 2000s, any other
// of the 1900s, so a season of the 1990s reads as it always has and one of 2026 can
// be stored in the same six digits. A stored date of 0 means no date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyhawk {

struct CalendarDate {
  int year = 1994;  // four digits
  int month = 1;
  int day = 1;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Two-digit years from here up are of the 1900s, those below of the 2000s.
inline constexpr int FIRST_YEAR_OF_1900S = 70;

constexpr int fullYear(int twoDigitYear) {
  return twoDigitYear < FIRST_YEAR_OF_1900S ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

constexpr std::int32_t packYymmdd(CalendarDate d) {
  return (d.year % 100) * 10000 + d.month * 100 + d.day;
}
constexpr std::int32_t packYyyymmdd(CalendarDate d) {
  return d.year * 10000 + d.month * 100 + d.day;
}
constexpr CalendarDate unpackYymmdd(std::int32_t yymmdd) {
  return {fullYear(yymmdd / 10000), yymmdd / 100 % 100, yymmdd % 100};
}
constexpr CalendarDate unpackYyyymmdd(std::int32_t yyyymmdd) {
  return {yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100};
}
// A six-digit date as the whole date; 0 stays 0.
constexpr std::int32_t fullDate(std::int32_t yymmdd) {
  return yymmdd == 0 ? 0 : packYyyymmdd(unpackYymmdd(yymmdd));
}
// A whole date in six digits, for the files that store six; 0 stays 0.
constexpr std::int32_t sixDigitDate(std::int32_t yyyymmdd) {
  return yyyymmdd == 0 ? 0 : packYymmdd(unpackYyyymmdd(yyyymmdd));
}

// Whether yyyymmdd names a day of the calendar with a four-digit year.
bool isCalendarDate(std::int32_t yyyymmdd);
int daysInMonth(int year, int month);  // 0 outside months 1-12

// The whole date `days` days after (or before) a whole date.
std::int32_t daysLater(std::int32_t yyyymmdd, int days);
// A date as people and data files write it, "2026-09-13" or "09/13/2026", as the
// whole date yyyymmdd; nothing when it is no day of the calendar.
std::optional<std::int32_t> parseDateText(std::string_view text);

std::string formatMonthDay(std::int32_t yymmdd);      // "mm/dd" of yymmdd or yyyymmdd
std::string formatMonthDayYear(std::int32_t yymmdd);  // "mm/dd/yy"
std::string formatFullDate(std::int32_t yyyymmdd);    // "mm/dd/yyyy"

}  // namespace tallyhawk
