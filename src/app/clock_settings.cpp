/*
 * Tests the date before the time and returns the message for the first setting that is present but
 * does not parse, so when both are bad only the date is reported.
 */
#include "app/clock_settings.h"

#include "text/printable_text.h"
#include "ui/console/terminal_clock.h"

namespace tallyhawk {
namespace {

bool given(const char* value) {
  return value != nullptr && value[0] != '\0';
}

}  // namespace

std::optional<std::string> clockSettingsProblem(const char* date, const char* time) {
  if (given(date) && !parseDateSetting(date)) {
    return "ERROR:  TALLYHAWK_DATE must be a real date as YYYY-MM-DD: " + printableText(date);
  }
  if (given(time) && !parseTimeSetting(time)) {
    return "ERROR:  TALLYHAWK_TIME must be a real time of day as HH:MM:SS: " + printableText(time);
  }
  return std::nullopt;
}

}  // namespace tallyhawk
