// The sample season as its readable sources in data/ describe it: the league
// (teams.csv), this season's fixtures, last season's results, the week dates and
// the post-season titles. Teams are named in the schedules and numbered here.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "season/records.h"

namespace tallyhawk::sample {

struct TeamEntry {
  int number = 0;
  std::string name;   // at most 13 characters, without padding
  int division = 0;   // 1-6
  int homeField = 0;  // points, 0-9
};
using League = std::array<TeamEntry, TEAM_COUNT>;  // team 1 first

// Teams per division 1-6; the turnover standings have windows of these sizes.
inline constexpr std::array<int, DIVISION_COUNT> DIVISION_SIZES = {5, 4, 5, 5, 5, 4};

struct Fixture {
  int week = 0;
  int away = 0;
  int home = 0;
};

inline constexpr const char* TEAMS_SOURCE = "teams.csv";
inline constexpr const char* SCHEDULE_SOURCE = "schedule-1994.csv";
inline constexpr const char* RESULTS_SOURCE = "results-1993.csv";
inline constexpr const char* THIS_SEASON_DATES_SOURCE = "week-dates-1994.txt";
inline constexpr const char* LAST_SEASON_DATES_SOURCE = "week-dates-1993.txt";
inline constexpr const char* POST_SEASON_SOURCE = "post-season.txt";
inline constexpr const char* HELP_SOURCE = "help.txt";
inline constexpr const char* OPENING_SCREEN_SOURCE = "opening-screen.txt";

inline constexpr const char* SCHEDULE_HEADER = "week,away,home";
inline constexpr const char* RESULTS_HEADER =
    "week,away,home,away_points,away_rush,away_pass,away_turnovers,"
    "home_points,home_rush,home_pass,home_turnovers,home_line";

League readLeague(const std::filesystem::path& file);
std::vector<Fixture> readSchedule(const std::filesystem::path& file, const League& league,
                                  int weeks);
std::vector<GameRecord> readResults(const std::filesystem::path& file, const League& league,
                                    int weeks);
// The dates yymmdd of weeks 1 to weeks, in week order; every week must be listed.
std::vector<std::int32_t> readWeekDates(const std::filesystem::path& file, int weeks);
std::vector<std::string> readPostTitles(const std::filesystem::path& file);

}  // namespace tallyhawk::sample
