// `tallyhawk new-season DIR --teams teams.csv --schedule schedule.csv
// [--post-season rounds.csv] [--last-season results.csv] [--league NAME]`: a new
// season folder from CSV files (season/season_sources.h gives their columns). Every
// file is read and checked first; any fault is printed with its file, line and
// column and nothing is made. DIR must be new or an empty folder. The help files
// and the opening screen are the shipped sample's, the opening screen named with
// the season's year and league.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tallyhawk {

inline constexpr const char* NEW_SEASON_COMMAND = "new-season";

struct NewSeasonRequest {
  std::string folder;
  std::string teams;
  std::string schedule;
  std::string postSeason;  // empty: the usual rounds
  std::string lastSeason;  // empty: none
  std::string league;      // empty: the default name
};

// The words after "new-season"; the one-line problem of a wrong command line.
std::optional<std::string> parseNewSeason(const std::vector<std::string>& words,
                                          NewSeasonRequest& request);

// Makes the season; the exit status. `program` is the running program, whose
// shipped sample lends the help files and the opening screen.
int runNewSeason(const NewSeasonRequest& request, const std::string& program);

}  // namespace tallyhawk
