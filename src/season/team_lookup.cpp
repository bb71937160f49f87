/*
 * Resolves a text to a team number in up to three passes over the list: codes, then names, then
 * the text read as a number. Each pass takes the first entry that matches, so a code beats an
 * equal name of another team. teamField runs a CSV field through the same search.
 */
#include "season/team_lookup.h"

#include <algorithm>
#include <charconv>

#include "text/text_case.h"

namespace tallyhawk {
namespace {

constexpr std::string_view TEAM_EXPECTED = "a team's code, name or number";

// Both sides of a comparison pass through here, so the trailing blanks of a padded name do not
// prevent a match.
std::string comparable(std::string_view text) {
  return upperCased(std::string(withoutBlanksAround(text)));
}

std::optional<int> numberOf(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number);
  // The number must fill the text: "12" gives 12, while "12A" stops early and gives nothing.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<int> teamWhere(std::span<const TeamKey> teams, auto answers) {
  auto team = std::find_if(teams.begin(), teams.end(), answers);
  if (team == teams.end()) return std::nullopt;
  return team->number;
}

}  // namespace

std::optional<int> findTeam(std::span<const TeamKey> teams, std::string_view text) {
  std::string wanted = comparable(text);
  // A blank text would otherwise match a team whose code or name is blank.
  if (wanted.empty()) return std::nullopt;
  if (auto team =
          teamWhere(teams, [&](const TeamKey& t) { return comparable(t.code) == wanted; })) {
    return team;
  }
  if (auto team =
          teamWhere(teams, [&](const TeamKey& t) { return comparable(t.name) == wanted; })) {
    return team;
  }
  std::optional<int> number = numberOf(wanted);
  if (!number) return std::nullopt;
  return teamWhere(teams, [&](const TeamKey& t) { return t.number == *number; });
}

std::optional<int> teamField(CsvRow row, const CsvColumn& column, std::span<const TeamKey> teams) {
  std::optional<std::string> text = textField(row, column);
  // textField has already added its fault, so a second one would be noise.
  if (!text) return std::nullopt;
  std::optional<int> team = findTeam(teams, *text);
  if (!team) addFieldError(row, column, TEAM_EXPECTED);
  return team;
}

}  // namespace tallyhawk
