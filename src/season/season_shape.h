// A season's shape: the league's name, its teams and divisions, this season's
// regular weeks with their dates and the post-season rounds after them, and last
// season's weeks. The screens and the files follow the shape; the 28-team league of
// the ten classic files is one value of it, today's 32-team league another.
// Numbers count from 1: team t is teams[t - 1], division d divisions[d - 1], week w
// has its date at weekDates[w - 1]; the rounds' weeks follow the regular weeks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "season/file_layout.h"
#include "season/records.h"

namespace tallyhawk {

struct LeagueTeam {
  int number = 0;    // its place in the list of teams
  std::string code;  // the short code public data files use, "KC"; may be empty
  std::string name;  // without trailing blanks
  int division = 0;  // its division's place in the list of divisions
  friend bool operator==(const LeagueTeam&, const LeagueTeam&) = default;
};

struct LeagueDivision {
  std::string name;        // "American East", as the division list shows it
  std::string conference;  // "American"
  friend bool operator==(const LeagueDivision&, const LeagueDivision&) = default;
};

struct PostSeasonRound {
  std::string name;                     // "Wild Card", where the current week is described
  std::string shortName;                // "Wild Cd.", the round's entry in the week list
  int week = 0;                         // the week after the regular weeks, then one a round
  std::vector<std::string> gameTitles;  // one for each game of the round
  friend bool operator==(const PostSeasonRound&, const PostSeasonRound&) = default;
};

struct SeasonWeeks {
  int year = 0;          // four digits: the year of week 1
  int regularWeeks = 0;  // each team plays gamesPerTeam of them and has the others off
  int gamesPerTeam = 0;
  std::vector<std::int32_t> weekDates;  // yyyymmdd; 0 for a week without a date
  friend bool operator==(const SeasonWeeks&, const SeasonWeeks&) = default;
};

struct SeasonShape {
  std::string league;
  std::vector<LeagueTeam> teams;
  std::vector<LeagueDivision> divisions;  // in the order the division list shows them
  SeasonWeeks thisSeason;                 // its dates run on through the rounds' weeks
  std::vector<PostSeasonRound> rounds;    // in week order
  SeasonWeeks lastSeason;                 // regular weeks only
  friend bool operator==(const SeasonShape&, const SeasonShape&) = default;
};

// What a shape may hold: the widths of its texts (team names TEAM_NAME_SIZE, game
// titles POST_TITLE_SIZE, as in the classic files) and the ranges of its counts.
inline constexpr int LEAGUE_NAME_SIZE = 32;
inline constexpr int TEAM_CODE_SIZE = 4;
inline constexpr int DIVISION_NAME_SIZE = 20;
inline constexpr int CONFERENCE_NAME_SIZE = 12;
inline constexpr int ROUND_NAME_SIZE = 16;
inline constexpr int ROUND_SHORT_NAME_SIZE = 8;
inline constexpr int FEWEST_TEAMS = 2;
inline constexpr int MOST_TEAMS = 64;
inline constexpr int MOST_DIVISIONS = 16;
inline constexpr int MOST_REGULAR_WEEKS = 30;
inline constexpr int MOST_ROUNDS = 8;
inline constexpr int MOST_POST_GAMES = 64;
inline constexpr int FIRST_SEASON_YEAR = 1900;
inline constexpr int LAST_SEASON_YEAR = 2099;

// The league of the ten classic files: 28 teams in six divisions, 17 weeks of 16
// games a team, the rounds of 4, 4, 2 and 1 games in weeks 18-21, last season of 18
// weeks, the years 1994 and 1993. Its team names, the teams' divisions, the dates
// and the game titles are data of a folder's files: here they are blank, 0 and "".
SeasonShape classicShape();
// Today's league: 32 teams, four to each of American East, North, South and West and
// National East, North, South and West in number order, 18 weeks of 17 games a team,
// rounds of 6, 4, 2 and 1 games with their titles, last season of the same length,
// the years 2026 and 2025. Team names and dates are blank and 0.
SeasonShape thirtyTwoTeamShape();

int weekCount(const SeasonShape& shape);      // regular weeks and rounds
int postGameCount(const SeasonShape& shape);  // the games of every round
// The round played in a week; nothing for a regular week or one outside the season.
const PostSeasonRound* roundOf(const SeasonShape& shape, int week);
// A post-season week's first game among the games of every round, counting from 1;
// 0 for another week.
int firstPostGame(const SeasonShape& shape, int week);
std::int32_t weekDate(const SeasonShape& shape, int week);  // 0 outside the season
std::int32_t weekDate(const SeasonShape& shape, Season season, int week);
// The day a game is played: its own date, or else its week's.
std::int32_t gameDate(const SeasonShape& shape, const GameRecord& game);
std::int32_t gameDate(const SeasonShape& shape, Season season, const GameRecord& game);
// The first week but the last whose date is on or after today; the last week else.
int currentWeekFor(const SeasonShape& shape, std::int32_t todayYyyymmdd);
std::vector<int> divisionTeams(const SeasonShape& shape, int division);
// The weeks of this season or last.
const SeasonWeeks& weeksOf(const SeasonShape& shape, Season season);
// The week from which the home-field advantage no longer counts: the final round's,
// played on neutral ground; after the season when it has no rounds.
int neutralWeek(const SeasonShape& shape);
// A date as the screens show it with its year: "09/04/94" in a season of the 1900s,
// as the classic screens always have, "09/13/2026" in one of the 2000s.
std::string dateWithYear(const SeasonShape& shape, std::int32_t yyyymmdd);
// A week's date with its year; for a week without a date, its round's name ("" for
// a regular week).
std::string weekDateText(const SeasonShape& shape, int week);
// The teams a division of the classic league is made for, 1-6: its turnover
// standings have a row for each, whatever TEAMS.DAT holds.
int classicDivisionSize(int division);
// The usual title of the classic rounds' game 1-11, "Amer. Wild Card #1" to "Super
// Bowl", for a season whose post-season file is not given; "" for another number.
std::string classicGameTitle(int game);

// "40 teams, not 2-64" when a count is out of its range.
std::optional<std::string> countProblem(int count, int first, int last, const std::string& what);
// What is wrong with a shape, in words naming the team, division, week or round;
// nothing for a shape that a season can follow and the shape file can hold.
std::optional<std::string> shapeProblem(const SeasonShape& shape);

}  // namespace tallyhawk
