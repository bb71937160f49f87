// The two settings that stand in for the machine's clock, TALLYHAWK_DATE and
// TALLYHAWK_TIME, checked before the screen starts: a replayed season must never
// quietly become today. A setting that is unset or empty leaves the machine's clock;
// any other text must be a real date or time of day, or the program ends at once.
#pragma once

#include <optional>
#include <string>

namespace tallyhawk {

// The one line that ends the program for these values (nullptr for an unset
// setting); nothing when both are unset, empty or valid. A value is shown with its
// control characters as \xNN, so it cannot drive the terminal.
std::optional<std::string> clockSettingsProblem(const char* date, const char* time);

}  // namespace tallyhawk
