#include "text/dates.h"

#include <cstdio>

namespace tallyhawk {
namespace {

constexpr std::int32_t SIX_DIGITS = 1000000;

std::string sixDigits(std::int32_t yymmdd) {
  char text[16];
  std::snprintf(text, sizeof text, "%06d", static_cast<int>(yymmdd % SIX_DIGITS));
  return text;
}

}  // namespace

std::string formatMonthDay(std::int32_t yymmdd) {
  std::string d = sixDigits(yymmdd);
  return d.substr(2, 2) + "/" + d.substr(4, 2);
}

std::string formatMonthDayYear(std::int32_t yymmdd) {
  return formatMonthDay(yymmdd) + "/" + sixDigits(yymmdd).substr(0, 2);
}

}  // namespace tallyhawk
