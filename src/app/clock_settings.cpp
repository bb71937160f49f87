#include "app/clock_settings.h"

#include <cstdio>

#include "ui/console/terminal_clock.h"

namespace tallyhawk {
namespace {

constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DELETE = 0x7F;

bool given(const char* value) {
  return value != nullptr && value[0] != '\0';
}

std::string shown(const char* value) {
  std::string text;
  for (const char* p = value; *p != '\0'; ++p) {
    auto byte = static_cast<unsigned char>(*p);
    if (byte >= FIRST_PRINTABLE && byte < DELETE) {
      text += *p;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      text += escaped;
    }
  }
  return text;
}

}  // namespace

std::optional<std::string> clockSettingsProblem(const char* date, const char* time) {
  if (given(date) && !parseDateSetting(date)) {
    return "ERROR:  TALLYHAWK_DATE must be a real date as YYYY-MM-DD: " + shown(date);
  }
  if (given(time) && !parseTimeSetting(time)) {
    return "ERROR:  TALLYHAWK_TIME must be a real time of day as HH:MM:SS: " + shown(time);
  }
  return std::nullopt;
}

}  // namespace tallyhawk
