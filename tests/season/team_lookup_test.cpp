// Teams found by code, name or number as a CSV field names them, and the fault text
// of a field that names none.
#include "season/team_lookup.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallyhawk {
namespace {

const std::vector<TeamKey> TEAMS = {
    {1, "KC", "Kansas City"},  {2, "LA", "Los Angeles"}, {3, "LAC", "LA Chargers  "},
    {12, "NE", "New England"}, {4, "ZU", "Z\x81rich"},  // u-umlaut in the program's code page
};

TEST(TeamLookup, ByCodeNameOrNumberAndTheFaultNamingWhatWasNotFound) {
  const std::string NOT_FOUND =
      "IMPORT.CSV, line 4, column home: expected a team's code, name or number, found ";
  struct Case {
    const char* field;
    std::string found;  // the team's number, or the fault
  };
  for (const Case& c : std::vector<Case>{
           {"KC", "1"},
           {"kc", "1"},
           {" lac ", "3"},
           {"la chargers", "3"},
           {"LOS ANGELES", "2"},
           {"12", "12"},
           {"Z\xC3\xBCRICH", "4"},
           {"Springfield", NOT_FOUND + "\"Springfield\""},
           {"5", NOT_FOUND + "\"5\""},
           {"L A", NOT_FOUND + "\"L A\""},
           {"", NOT_FOUND + "an empty field"},
       }) {
    CsvTable table{"IMPORT.CSV", 1, {"home"}, {{4, {c.field}}}};
    CsvErrors errors;
    std::optional<int> team =
        teamField(CsvRow{table, table.records[0], errors}, CsvColumn{"home", 0}, TEAMS);
    EXPECT_EQ(team ? std::to_string(*team) : csvErrorText(errors.at(0)), c.found) << c.field;
  }
}

TEST(TeamLookup, ACodeComesBeforeANameOrNumber) {
  const std::vector<TeamKey> teams = {{1, "2", "Ones"}, {2, "NE", "KC"}, {3, "KC", "Threes"}};
  EXPECT_EQ(findTeam(teams, "KC"), 3);
  EXPECT_EQ(findTeam(teams, "2"), 1);
  EXPECT_EQ(findTeam(teams, "3"), 3);
  EXPECT_EQ(findTeam(teams, "  "), std::nullopt);
}

}  // namespace
}  // namespace tallyhawk
