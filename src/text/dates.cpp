#include "text/dates.h"

#include <array>
#include <cstdio>

namespace tallyhawk {
namespace {

constexpr std::int32_t SIX_DIGITS = 1000000;
constexpr std::int32_t EIGHT_DIGITS = 100000000;
constexpr int FIRST_FOUR_DIGIT_YEAR = 1000;
constexpr std::array<int, 12> MONTH_DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string digits(std::int32_t value, std::int32_t limit, const char* format) {
  char text[16];
  std::snprintf(text, sizeof text, format, static_cast<int>(value % limit));
  return text;
}

std::string sixDigits(std::int32_t yymmdd) {
  return digits(yymmdd, SIX_DIGITS, "%06d");
}

bool leapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

int daysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  return MONTH_DAYS[static_cast<std::size_t>(month - 1)] + (month == 2 && leapYear(year) ? 1 : 0);
}

bool isCalendarDate(std::int32_t yyyymmdd) {
  if (yyyymmdd <= 0 || yyyymmdd >= EIGHT_DIGITS) return false;
  CalendarDate d = unpackYyyymmdd(yyyymmdd);
  return d.year >= FIRST_FOUR_DIGIT_YEAR && d.day >= 1 && d.day <= daysInMonth(d.year, d.month);
}

std::string formatMonthDay(std::int32_t yymmdd) {
  std::string d = sixDigits(yymmdd);
  return d.substr(2, 2) + "/" + d.substr(4, 2);
}

std::string formatMonthDayYear(std::int32_t yymmdd) {
  return formatMonthDay(yymmdd) + "/" + sixDigits(yymmdd).substr(0, 2);
}

std::string formatFullDate(std::int32_t yyyymmdd) {
  std::string d = digits(yyyymmdd, EIGHT_DIGITS, "%08d");
  return d.substr(4, 2) + "/" + d.substr(6, 2) + "/" + d.substr(0, 4);
}

}  // namespace tallyhawk
