// The season model: teams, weeks and their dates, where a team's game of a week
// is found, who is home, and how a played game is judged straight up, against the
// line and against a totals line. Every command that shows or settles games uses
// these rules and no others.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "season/records.h"
#include "season/season_files.h"

namespace tallyhawk {

// --- teams ---
// The 13-character name of a team; blanks for a number outside 1-28.
const std::string& teamName(const TeamNames& names, int team);
std::string upperCased(std::string text);  // a-z only, as on the CP437 bytes
std::string trimmedRight(const std::string& text);

// --- weeks and dates ---
// A season file's date yymmdd is of the 1900s; 0 means no date.
constexpr std::int32_t fullDate(std::int32_t yymmdd) {
  return yymmdd == 0 ? 0 : 19000000 + yymmdd;
}
// The first week from 1 to 20 whose date is on or after today; 21 when none is.
int currentWeekFor(const WeekDateTable& dates, std::int32_t todayYyyymmdd);
std::int32_t weekDate(const WeekDateTable& dates, int week);  // 0 outside 1-21
std::string formatMonthDay(std::int32_t yymmdd);              // "mm/dd"
std::string formatMonthDayYear(std::int32_t yymmdd);          // "mm/dd/yy"
const char* postWeekName(int week);       // "Wild Card" ... "Super Bowl"; "" for others
const char* postWeekShortName(int week);  // "Wild Cd." ... "Super B."; "" for others
int firstPostGame(int week);              // weeks 18-21
int postGameCount(int week);

// --- games ---
std::optional<int> findSlot(const TeamBlock& block, int week);
std::optional<int> findSlot(const SeasonFile& season, int team, int week);
constexpr int opponentOf(const GameRecord& game, int team) {
  return game.awayTeam + game.homeTeam - team;
}
float lineFor(const GameRecord& game, int team);  // the team's own spread, in points
constexpr bool isNoLine(float line) {
  return line == 100.0f || line == -100.0f;
}

// A game's figures from one team's side.
struct TeamView {
  int points = 0, rushYards = 0, passYards = 0, turnovers = 0;
  int opponentPoints = 0, opponentRushYards = 0, opponentPassYards = 0, opponentTurnovers = 0;
};
TeamView ownView(const GameRecord& game, int team);

// The played test of data entry, the missing-data list and the turnover standings.
constexpr bool hasData(const GameRecord& game) {
  return game.homePoints + game.awayPoints + game.awayRushYards != 0;
}

struct WeekGame {
  GameRecord game;
  int postGame = 0;  // 1-11 in the post-season, 0 in a regular week
};
// The week's games, each once, ordered by the visiting team's number; in the
// post-season the week's post-season games in their order.
std::vector<WeekGame> weekGames(const SeasonFile& season, int week);
std::vector<WeekGame> postWeekGames(const DataFile& post, int week);

// --- results ---
enum class Outcome { Win, Loss, Push };
Outcome straightUp(int pointsFor, int pointsAgainst);
// M = PF + (L - PA) in single precision.
Outcome againstLine(int pointsFor, int pointsAgainst, float line);
enum class TotalsOutcome { Under, Over, Push };
TotalsOutcome againstTotal(int pointsFor, int pointsAgainst, float totalsLine);
char resultLetter(Outcome outcome);  // 'W', 'L', 'T'

}  // namespace tallyhawk
