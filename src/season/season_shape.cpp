/*
 * Builds the two ready-made season shapes, checks a shape, and answers questions about its weeks,
 * rounds, divisions and dates. A shape is plain data passed in by the caller, and nothing is kept
 * here between calls. shapeProblem runs the checks in a fixed order and returns the text of the
 * first failure, or nothing. The look-ups count weeks, rounds, divisions and games from 1 and give
 * 0, null or an empty text outside the range. Several of them rely on what shapeProblem demands,
 * above all that the rounds follow the regular weeks without a gap.
 */
#include "season/season_shape.h"

#include <algorithm>
#include <array>

#include "season/weeks.h"
#include "text/dates.h"

namespace tallyhawk {
namespace {

constexpr const char* LEAGUE_NAME = "Professional Football";
constexpr int CLASSIC_YEAR = 1994;

// The size is not put into the shape; it is only handed out by classicDivisionSize. The six sizes
// add up to 28 teams.
struct DivisionName {
  const char* name;
  const char* conference;
  int size;
};
// The order is the division number: the first entry is division 1.
constexpr std::array<DivisionName, DIVISION_COUNT> CLASSIC_DIVISIONS = {{
    {"American East", "American", 5},
    {"American Central", "American", 4},
    {"American West", "American", 5},
    {"National East", "National", 5},
    {"National Central", "National", 5},
    {"National West", "National", 4},
}};
// The season's year, not the date's own, is held against this in dateWithYear.
constexpr int FIRST_FOUR_DIGIT_SEASON = 2000;
// In game order over the rounds of 4, 4, 2 and 1 games. classicShape leaves its titles empty, so
// these are reached through classicGameTitle.
constexpr std::array<const char*, POST_GAME_COUNT> CLASSIC_GAME_TITLES = {
    "Amer. Wild Card #1",  "Amer. Wild Card #2",  "Natl. Wild Card #1",  "Natl. Wild Card #2",
    "Amer. Divisional #1", "Amer. Divisional #2", "Natl. Divisional #1", "Natl. Divisional #2",
    "Amer. Championship",  "Natl. Championship",  "Super Bowl"};

// With 18 regular weeks and 17 games, each team has one week without a game.
constexpr int TODAY_YEAR = 2026;
constexpr int TODAY_TEAMS_PER_DIVISION = 4;
constexpr int TODAY_REGULAR_WEEKS = 18;
constexpr int TODAY_GAMES_PER_TEAM = 17;
constexpr std::array<const char*, 2> TODAY_CONFERENCES = {"American", "National"};
constexpr std::array<const char*, 4> TODAY_REGIONS = {"East", "North", "South", "West"};
// The titles of the rounds of 6, 4, 2 and 1 games, one list a round.
const std::array<std::vector<std::string>, 4> TODAY_GAME_TITLES = {{
    {"Amer. Wild Card #1", "Amer. Wild Card #2", "Amer. Wild Card #3", "Natl. Wild Card #1",
     "Natl. Wild Card #2", "Natl. Wild Card #3"},
    {"Amer. Divisional #1", "Amer. Divisional #2", "Natl. Divisional #1", "Natl. Divisional #2"},
    {"Amer. Championship", "Natl. Championship"},
    {"Super Bowl"},
}};

constexpr int FIRST_CONTROL_FREE = 0x20;  // the bytes below are control characters

// A date of 0 means not dated yet. The number of dates is given apart from the regular weeks
// because this season's list also covers the post-season weeks.
SeasonWeeks weeksOf(int year, int regularWeeks, int gamesPerTeam, int datedWeeks) {
  return {year, regularWeeks, gamesPerTeam,
          std::vector<std::int32_t>(static_cast<std::size_t>(datedWeeks), 0)};
}

// Teams fill the divisions in number order: with 4 a division, team 4 gets 3 / 4 + 1 = 1 and team
// 5 gets 4 / 4 + 1 = 2. A division size of 0 leaves every team in division 0, not yet placed, and
// keeps the code from dividing by zero. Names and codes start empty.
std::vector<LeagueTeam> numberedTeams(int count, int teamsPerDivision) {
  std::vector<LeagueTeam> teams;
  for (int t = 1; t <= count; ++t)
    teams.push_back({t, "", "", teamsPerDivision == 0 ? 0 : (t - 1) / teamsPerDivision + 1});
  return teams;
}

using Problem = std::optional<std::string>;

std::string rangeText(int first, int last) {
  return std::to_string(first) + "-" + std::to_string(last);
}

// `what` names the text, in words made only when there is a problem: a season's
// shape is checked every time it is read, and is sound almost always.
template <typename What>
Problem textProblem(const std::string& text, int width, What what) {
  // The width is counted in bytes, not in letters, so a letter stored as two bytes uses up two.
  if (static_cast<int>(text.size()) > width)
    return what() + " is longer than " + std::to_string(width) + " characters";
  // The cast matters where char is signed: a byte such as 0xE9 would otherwise be negative and be
  // taken for a control character.
  bool control = std::any_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < FIRST_CONTROL_FREE;
  });
  if (control) return what() + " holds a control character";
  return std::nullopt;
}

// For texts that must be there. A code, a conference, a game title and the league's name may be
// empty and go to textProblem directly.
template <typename What>
Problem namedTextProblem(const std::string& text, int width, What what) {
  if (text.empty()) return what() + " is blank";
  return textProblem(text, width, what);
}

// The team at `index`, against the teams before it.
Problem teamProblem(const SeasonShape& shape, std::size_t index, std::vector<bool>& seen) {
  const LeagueTeam& team = shape.teams[index];
  int count = static_cast<int>(shape.teams.size());
  int record = static_cast<int>(index) + 1;
  auto which = [&] { return "team " + std::to_string(team.number); };
  // This must come before `seen` is indexed, as the number may be anything in a damaged shape.
  if (team.number < 1 || team.number > count)
    return "team record " + std::to_string(record) + " holds team " + std::to_string(team.number) +
           ", not one of " + rangeText(1, count);
  // A repeat is told as such before the order is looked at: for teams 1, 2, 2 the third record
  // says that team 2 is listed twice, not that it is out of order.
  if (seen[static_cast<std::size_t>(team.number)]) return which() + " is listed twice";
  seen[static_cast<std::size_t>(team.number)] = true;
  if (team.number != record)
    return "team record " + std::to_string(record) + " holds team " + std::to_string(team.number) +
           ": the teams go in number order";
  if (Problem p = namedTextProblem(team.name, TEAM_NAME_SIZE, [&] { return which() + "'s name"; }))
    return p;
  if (Problem p = textProblem(team.code, TEAM_CODE_SIZE, [&] { return which() + "'s code"; }))
    return p;
  if (team.code.find(' ') != std::string::npos) return which() + "'s code holds a blank";
  // Only the teams before this one are searched, so a pair is found at its second team. Empty
  // codes are not compared, and many teams may go without one.
  auto earlier =
      std::find_if(shape.teams.begin(), shape.teams.begin() + static_cast<std::ptrdiff_t>(index),
                   [&](const LeagueTeam& t) { return !team.code.empty() && t.code == team.code; });
  if (earlier != shape.teams.begin() + static_cast<std::ptrdiff_t>(index))
    return "code " + team.code + " is given to teams " + std::to_string(earlier->number) + " and " +
           std::to_string(team.number);
  int divisions = static_cast<int>(shape.divisions.size());
  if (team.division < 1 || team.division > divisions)
    return which() + "'s division " + std::to_string(team.division) + " is not one of " +
           rangeText(1, divisions);
  return std::nullopt;
}

// The counts are checked first, so the loops below run over a bounded number of teams and
// divisions. Teams come before divisions, so each team's division number is known to exist when
// the divisions are searched for teams.
Problem teamsProblem(const SeasonShape& shape) {
  int teams = static_cast<int>(shape.teams.size());
  if (Problem p = countProblem(teams, FEWEST_TEAMS, MOST_TEAMS, "teams")) return p;
  int divisions = static_cast<int>(shape.divisions.size());
  if (Problem p = countProblem(divisions, 1, MOST_DIVISIONS, "divisions")) return p;
  // One entry more than there are teams, so a team number is used as the index directly; entry 0
  // stays unused.
  std::vector<bool> seen(shape.teams.size() + 1, false);
  for (std::size_t i = 0; i < shape.teams.size(); ++i) {
    if (Problem p = teamProblem(shape, i, seen)) return p;
  }
  for (int d = 1; d <= divisions; ++d) {
    const LeagueDivision& division = shape.divisions[static_cast<std::size_t>(d - 1)];
    auto which = [d] { return "division " + std::to_string(d); };
    if (Problem p = namedTextProblem(division.name, DIVISION_NAME_SIZE,
                                     [&] { return which() + "'s name"; }))
      return p;
    if (Problem p = textProblem(division.conference, CONFERENCE_NAME_SIZE,
                                [&] { return which() + "'s conference"; }))
      return p;
    if (divisionTeams(shape, d).empty()) return which() + " (" + division.name + ") has no teams";
  }
  return std::nullopt;
}

// Weeks without a date are skipped, and a date is compared with the last dated week before it. If
// week 1 is 20260910 and week 2 is 0, week 3 must still be later than 20260910.
Problem datesProblem(const SeasonWeeks& weeks, const std::string& season) {
  std::int32_t previous = 0;
  int previousWeek = 0;
  for (std::size_t i = 0; i < weeks.weekDates.size(); ++i) {
    std::int32_t date = weeks.weekDates[i];
    int week = static_cast<int>(i) + 1;
    auto which = [&] { return season + " week " + std::to_string(week); };
    if (date == 0) continue;
    if (!isCalendarDate(date))
      return which() + "'s date " + std::to_string(date) + " is not a day of the calendar";
    // As yyyymmdd, dates compare as numbers in calendar order. Two weeks on the same day are
    // turned down too.
    if (date <= previous)
      return which() + " is dated " + formatFullDate(date) + ", not after week " +
             std::to_string(previousWeek);
    previous = date;
    previousWeek = week;
  }
  return std::nullopt;
}

Problem weeksProblem(const SeasonWeeks& weeks, int fewestWeeks, std::size_t datedWeeks,
                     const std::string& season) {
  if (weeks.year < FIRST_SEASON_YEAR || weeks.year > LAST_SEASON_YEAR)
    return season + "'s year " + std::to_string(weeks.year) + " is not one of " +
           rangeText(FIRST_SEASON_YEAR, LAST_SEASON_YEAR);
  if (Problem p = countProblem(weeks.regularWeeks, fewestWeeks, MOST_REGULAR_WEEKS,
                               "regular weeks " + season))
    return p;
  // A season with no regular weeks must have 0 games a team, as min(1, 0) makes the range 0-0;
  // with 18 weeks it is 1-18. The weeks are checked first so that this range makes sense.
  if (Problem p = countProblem(weeks.gamesPerTeam, std::min(1, weeks.regularWeeks),
                               weeks.regularWeeks, "games a team " + season))
    return p;
  if (weeks.weekDates.size() != datedWeeks)
    return season + " has " + std::to_string(weeks.weekDates.size()) + " week dates for " +
           std::to_string(datedWeeks) + " weeks";
  return datesProblem(weeks, season);
}

Problem roundsProblem(const SeasonShape& shape) {
  int rounds = static_cast<int>(shape.rounds.size());
  if (Problem p = countProblem(rounds, 0, MOST_ROUNDS, "post-season rounds")) return p;
  int games = 0;
  for (int r = 1; r <= rounds; ++r) {
    const PostSeasonRound& round = shape.rounds[static_cast<std::size_t>(r - 1)];
    auto which = [r] { return "round " + std::to_string(r); };
    // Rounds take the weeks right after the regular season: with 18 regular weeks, round 1 is week
    // 19 and round 4 is week 22. roundOf finds a round by this sum alone, so a gap would make it
    // return the wrong one.
    int week = shape.thisSeason.regularWeeks + r;
    if (round.week != week)
      return which() + " is in week " + std::to_string(round.week) + ", not week " +
             std::to_string(week);
    if (Problem p =
            namedTextProblem(round.name, ROUND_NAME_SIZE, [&] { return which() + "'s name"; }))
      return p;
    if (Problem p = namedTextProblem(round.shortName, ROUND_SHORT_NAME_SIZE,
                                     [&] { return which() + "'s short name"; }))
      return p;
    if (round.gameTitles.empty()) return which() + " has no games";
    for (std::size_t g = 0; g < round.gameTitles.size(); ++g) {
      auto game = [&] { return which() + "'s game " + std::to_string(g + 1) + " title"; };
      if (Problem p = textProblem(round.gameTitles[g], POST_TITLE_SIZE, game)) return p;
    }
    games += static_cast<int>(round.gameTitles.size());
  }
  return countProblem(games, 0, MOST_POST_GAMES, "post-season games");
}

}  // namespace

// Both ends belong to the range. The text reads like "40 teams, not 2-36", so `what` must fit
// after a number.
std::optional<std::string> countProblem(int count, int first, int last, const std::string& what) {
  if (count >= first && count <= last) return std::nullopt;
  return std::to_string(count) + " " + what + ", not " + rangeText(first, last);
}

// The teams come without names and in division 0, and the weeks without dates. The names and
// divisions must be filled in before shapeProblem can accept the shape.
SeasonShape classicShape() {
  SeasonShape shape;
  shape.league = LEAGUE_NAME;
  shape.teams = numberedTeams(TEAM_COUNT, 0);
  for (const DivisionName& d : CLASSIC_DIVISIONS) shape.divisions.push_back({d.name, d.conference});
  shape.thisSeason = weeksOf(CLASSIC_YEAR, REGULAR_WEEKS, SLOTS_PER_TEAM, WEEK_COUNT);
  for (std::size_t r = 0; r < POST_ROUNDS.size(); ++r) {
    const PostRound& round = POST_ROUNDS[r];
    // One empty title for each game: the length of the list is what tells how many games the round
    // has.
    shape.rounds.push_back({round.name, round.shortName, FIRST_POST_WEEK + static_cast<int>(r),
                            std::vector<std::string>(static_cast<std::size_t>(round.gameCount))});
  }
  shape.lastSeason =
      weeksOf(CLASSIC_YEAR - 1, LAST_SEASON_WEEKS, SLOTS_PER_TEAM, LAST_SEASON_WEEKS);
  return shape;
}

// Two conferences of four regions make 8 divisions, and 4 teams in each make 32. The 18 regular
// weeks and 4 rounds make 22 dated weeks. Team names are still empty and must be filled in before
// shapeProblem can accept it.
SeasonShape thirtyTwoTeamShape() {
  SeasonShape shape;
  shape.league = LEAGUE_NAME;
  for (const char* conference : TODAY_CONFERENCES) {
    for (const char* region : TODAY_REGIONS)
      shape.divisions.push_back({std::string(conference) + " " + region, conference});
  }
  // The divisions must already be in the shape, as the number of teams is worked out from them.
  int teams = static_cast<int>(shape.divisions.size()) * TODAY_TEAMS_PER_DIVISION;
  shape.teams = numberedTeams(teams, TODAY_TEAMS_PER_DIVISION);
  int weeks = TODAY_REGULAR_WEEKS + static_cast<int>(TODAY_GAME_TITLES.size());
  shape.thisSeason = weeksOf(TODAY_YEAR, TODAY_REGULAR_WEEKS, TODAY_GAMES_PER_TEAM, weeks);
  for (std::size_t r = 0; r < TODAY_GAME_TITLES.size(); ++r) {
    shape.rounds.push_back({POST_ROUNDS[r].name, POST_ROUNDS[r].shortName,
                            TODAY_REGULAR_WEEKS + 1 + static_cast<int>(r), TODAY_GAME_TITLES[r]});
  }
  shape.lastSeason =
      weeksOf(TODAY_YEAR - 1, TODAY_REGULAR_WEEKS, TODAY_GAMES_PER_TEAM, TODAY_REGULAR_WEEKS);
  return shape;
}

int weekCount(const SeasonShape& shape) {
  return shape.thisSeason.regularWeeks + static_cast<int>(shape.rounds.size());
}

int postGameCount(const SeasonShape& shape) {
  int games = 0;
  for (const PostSeasonRound& round : shape.rounds)
    games += static_cast<int>(round.gameTitles.size());
  return games;
}

// With 18 regular weeks, week 20 gives r = 2 and so the second round; a regular week gives null.
// The pointer leads into the shape, so it must not outlive the shape or a change to its rounds.
const PostSeasonRound* roundOf(const SeasonShape& shape, int week) {
  int r = week - shape.thisSeason.regularWeeks;
  if (r < 1 || r > static_cast<int>(shape.rounds.size())) return nullptr;
  return &shape.rounds[static_cast<std::size_t>(r - 1)];
}

// Post-season games are numbered from 1 through all the rounds. After a first round of 6 games,
// the second round starts at game 7. The loop stops by the round's stored week while roundOf goes
// by position, so the two agree only when the weeks run on as roundsProblem demands.
int firstPostGame(const SeasonShape& shape, int week) {
  if (!roundOf(shape, week)) return 0;
  int first = 1;
  for (const PostSeasonRound& round : shape.rounds) {
    if (round.week == week) break;
    first += static_cast<int>(round.gameTitles.size());
  }
  return first;
}

std::int32_t weekDate(const SeasonShape& shape, int week) {
  return weekDate(shape, Season::This, week);
}

std::int32_t weekDate(const SeasonShape& shape, Season season, int week) {
  const std::vector<std::int32_t>& dates = weeksOf(shape, season).weekDates;
  if (week < 1 || week > static_cast<int>(dates.size())) return 0;
  return dates[static_cast<std::size_t>(week - 1)];
}

std::int32_t gameDate(const SeasonShape& shape, const GameRecord& game) {
  return gameDate(shape, Season::This, game);
}

// A game's own date wins; 0 means it is played on its week's date, which may itself be 0.
std::int32_t gameDate(const SeasonShape& shape, Season season, const GameRecord& game) {
  return game.date != 0 ? game.date : weekDate(shape, season, game.week);
}

int currentWeekFor(const SeasonShape& shape, std::int32_t todayYyyymmdd) {
  return currentWeekAmong(shape.thisSeason.weekDates, todayYyyymmdd);
}

std::vector<int> divisionTeams(const SeasonShape& shape, int division) {
  std::vector<int> teams;
  for (const LeagueTeam& team : shape.teams) {
    if (team.division == division) teams.push_back(team.number);
  }
  return teams;
}

// Returns a reference into the shape, so the shape must live as long as the result is used.
const SeasonWeeks& weeksOf(const SeasonShape& shape, Season season) {
  return season == Season::This ? shape.thisSeason : shape.lastSeason;
}

// Without rounds this is the week after the last regular one, such as 19 after 18.
int neutralWeek(const SeasonShape& shape) {
  return shape.rounds.empty() ? weekCount(shape) + 1 : shape.rounds.back().week;
}

// The season's year decides for all its dates, so a game of January 2000 in the 1999 season is
// still shown in the six-digit form, like the rest of that season.
std::string dateWithYear(const SeasonShape& shape, std::int32_t yyyymmdd) {
  if (shape.thisSeason.year < FIRST_FOUR_DIGIT_SEASON)
    return formatMonthDayYear(sixDigitDate(yyyymmdd));
  return formatFullDate(yyyymmdd);
}

// An undated post-season week shows its round's name instead; an undated regular week, or one
// outside the season, shows nothing.
std::string weekDateText(const SeasonShape& shape, int week) {
  std::int32_t date = weekDate(shape, week);
  if (date != 0) return dateWithYear(shape, date);
  const PostSeasonRound* round = roundOf(shape, week);
  return round ? round->name : "";
}

int classicDivisionSize(int division) {
  if (division < 1 || division > DIVISION_COUNT) return 0;
  return CLASSIC_DIVISIONS[static_cast<std::size_t>(division - 1)].size;
}

std::string classicGameTitle(int game) {
  if (game < 1 || game > POST_GAME_COUNT) return "";
  return CLASSIC_GAME_TITLES[static_cast<std::size_t>(game - 1)];
}

// The order matters: the week checks must pass before roundsProblem works out each round's week
// from the regular weeks.
std::optional<std::string> shapeProblem(const SeasonShape& shape) {
  if (Problem p = textProblem(shape.league, LEAGUE_NAME_SIZE,
                              [] { return std::string("the league's name"); }))
    return p;
  if (Problem p = teamsProblem(shape)) return p;
  // A negative number of regular weeks could turn into a huge count here, but weeksProblem turns
  // such weeks down before it compares the count.
  std::size_t weeks = static_cast<std::size_t>(weekCount(shape));
  if (Problem p = weeksProblem(shape.thisSeason, 1, weeks, "this season")) return p;
  if (Problem p = roundsProblem(shape)) return p;
  // The max keeps a negative number of weeks from becoming a huge unsigned one. Unlike this
  // season, last season may have no weeks at all and has no rounds to date.
  std::size_t lastWeeks = static_cast<std::size_t>(std::max(0, shape.lastSeason.regularWeeks));
  if (Problem p = weeksProblem(shape.lastSeason, 0, lastWeeks, "last season")) return p;
  // Last season must be earlier, but need not be the year just before.
  if (shape.lastSeason.year >= shape.thisSeason.year)
    return "last season's year " + std::to_string(shape.lastSeason.year) +
           " is not before this season's " + std::to_string(shape.thisSeason.year);
  return std::nullopt;
}

}  // namespace tallyhawk
