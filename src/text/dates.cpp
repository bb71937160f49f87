/*
 * Checks, shifts, reads and writes dates held as decimal-packed integers. Validation and day
 * arithmetic unpack the number and take month lengths from daysInMonth; parsing packs its fields
 * first, so that isCalendarDate alone decides whether they name a day. The formatters cut fixed
 * positions out of a zero-padded digit string and do not validate it.
 */
#include "text/dates.h"

#include <array>
#include <cstdio>

namespace tallyhawk {
namespace {

constexpr std::int32_t SIX_DIGITS = 1000000;
constexpr std::int32_t EIGHT_DIGITS = 100000000;
constexpr int FIRST_FOUR_DIGIT_YEAR = 1000;
constexpr std::array<int, 12> MONTH_DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The remainder keeps the low digits, so the six-digit formatters also take a whole date: 20260913
// becomes 260913. Padding holds the substr positions still, 70405 giving "070405".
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
  // A month outside 1-12 has 0 days, so no day passes there.
  return d.year >= FIRST_FOUR_DIGIT_YEAR && d.day >= 1 && d.day <= daysInMonth(d.year, d.month);
}

std::int32_t daysLater(std::int32_t yyyymmdd, int days) {
  CalendarDate d = unpackYyyymmdd(yyyymmdd);
  d.day += days;
  // 20261230 plus 3 is day 33, which becomes 2 January 2027.
  while (d.day > daysInMonth(d.year, d.month)) {
    d.day -= daysInMonth(d.year, d.month);
    if (++d.month > 12) d.month = 1, ++d.year;
  }
  // The month steps back before its days are added, because the borrowed days are the previous
  // month's: 20260301 less 1 is day 0, then 28 February.
  while (d.day < 1) {
    if (--d.month < 1) d.month = 12, --d.year;
    d.day += daysInMonth(d.year, d.month);
  }
  return packYyyymmdd(d);
}

std::optional<std::int32_t> parseDateText(std::string_view text) {
  auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
    int value = 0;
    for (char c : text.substr(at, length)) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    return value;
  };
  std::optional<int> year, month, day;
  // The length is tested first to keep the separator lookups in bounds.
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    year = number(0, 4), month = number(5, 2), day = number(8, 2);
  } else if (text.size() == 10 && text[2] == '/' && text[5] == '/') {
    month = number(0, 2), day = number(3, 2), year = number(6, 4);
  }
  if (!year || !month || !day) return std::nullopt;
  std::int32_t date = packYyyymmdd({*year, *month, *day});
  if (!isCalendarDate(date)) return std::nullopt;
  return date;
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
