// A new season from files a user can write or download, all CSV:
//   teams: number, name, division, home_field, and optionally code and conference;
//     a division by its name (the divisions in the order they first appear) or, in a
//     league of 28 or 32 teams, by its number (the classic league's six, or American
//     East, North, South, West, then National for 32 teams);
//   this season's schedule: week, date, away, home; a week's date is the day most
//     of its games are played on, and a game on another day keeps its own;
//   the post-season, optional for 28 and 32 teams (their usual rounds): week, round,
//     short_round, game, title, one row a game, and optionally date;
//   last season's results, optional: the schedule's columns and away_points,
//     away_rush, away_pass, away_turnovers, home_points, home_rush, home_pass,
//     home_turnovers, home_line (and total).
// Teams are named in the games by code, name or number. Every row is read and every
// fault listed with its file, line and column before anything is made; a season
// with none of them is whole: each team has the same number of games and so its
// byes, no team plays twice in a week, the weeks' dates rise, names fit.
#pragma once

#include <optional>
#include <string>

#include "season/season_plan.h"
#include "text/csv.h"

namespace tallyhawk {

struct SourceText {
  std::string file;  // as the user named it, for the messages
  std::string text;
};

struct SeasonSources {
  SourceText teams;
  SourceText schedule;
  std::optional<SourceText> postSeason;
  std::optional<SourceText> lastSeason;
  std::string league;  // UTF-8; empty for the default name
};

struct SeasonReading {
  SeasonPlan plan;
  CsvErrors errors;  // none: the plan is a whole season
};

SeasonReading readSeasonSources(const SeasonSources& sources);

// The teams file alone: the league's teams in number order and its divisions.
struct TeamsReading {
  std::vector<LeagueTeam> teams;
  std::vector<LeagueDivision> divisions;
  CsvErrors errors;  // none: the teams are sound
};
TeamsReading readTeamsSource(const SourceText& teams);

// What the messages call the league's name when it comes from the command line.
inline constexpr const char* LEAGUE_OPTION = "--league";

}  // namespace tallyhawk
