/*
 * Finds a team's game of a week, lists a week's games, formats names and dates, and judges
 * results. Teams, weeks and post-season games count from 1 but slots from 0, so lookups by team or
 * week check the range or shift the number before indexing. weekGames gathers games from the
 * teams' slots through findSlot, while postWeekGames works from game numbers. lineFor gives a
 * team's line with the sign againstLine expects.
 */
#include "season/schedule.h"

#include <algorithm>
#include <cstdio>

namespace tallyhawk {
namespace {

const std::string BLANK_NAME(TEAM_NAME_SIZE, ' ');

std::string sixDigits(std::int32_t yymmdd) {
  char text[16];
  // The remainder drops digits above the sixth and %06d restores leading zeros: 1030105 gives
  // 030105, so the formatters' substr positions hold.
  std::snprintf(text, sizeof text, "%06d", static_cast<int>(yymmdd % 1000000));
  return text;
}

char upperCaseByte(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

bool isPostWeek(int week) {
  return week >= FIRST_POST_WEEK && week <= WEEK_COUNT;
}

}  // namespace

const std::string& teamName(const TeamNames& names, int team) {
  if (team < 1 || team > TEAM_COUNT) return BLANK_NAME;
  return names[static_cast<std::size_t>(team - 1)];
}

std::string upperCased(std::string text) {
  for (char& c : text) c = upperCaseByte(c);
  return text;
}

std::string trimmedRight(const std::string& text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

int currentWeekFor(const WeekDateTable& dates, std::int32_t todayYyyymmdd) {
  for (int w = 1; w <= 20; ++w) {
    // An undated week gives 0 from fullDate, which is below any real date, so it is passed over.
    if (fullDate(dates[static_cast<std::size_t>(w)]) >= todayYyyymmdd) return w;
  }
  return WEEK_COUNT;
}

std::int32_t weekDate(const WeekDateTable& dates, int week) {
  if (week < 1 || week > WEEK_COUNT) return 0;
  return dates[static_cast<std::size_t>(week)];
}

std::string formatMonthDay(std::int32_t yymmdd) {
  std::string d = sixDigits(yymmdd);
  return d.substr(2, 2) + "/" + d.substr(4, 2);
}

std::string formatMonthDayYear(std::int32_t yymmdd) {
  return formatMonthDay(yymmdd) + "/" + sixDigits(yymmdd).substr(0, 2);
}

const char* postWeekName(int week) {
  static constexpr const char* NAMES[] = {"Wild Card", "Div. Ch.", "Conf. Ch.", "Super Bowl"};
  return isPostWeek(week) ? NAMES[week - FIRST_POST_WEEK] : "";
}

const char* postWeekShortName(int week) {
  static constexpr const char* NAMES[] = {"Wild Cd.", "Div. Ch.", "Con. Ch.", "Super B."};
  return isPostWeek(week) ? NAMES[week - FIRST_POST_WEEK] : "";
}

int firstPostGame(int week) {
  // Integer division switches each term on at its week: weeks 18 to 21 start at games 1, 5, 9 and
  // 11.
  return 4 * (week / 19) + 4 * (week / 20) + 2 * (week / 21) + 1;
}

int postGameCount(int week) {
  // Gives 4, 4, 2 and 1 games for weeks 18 to 21, which add up to POST_GAME_COUNT.
  return 4 - (week / 21) - 2 * (week / 20);
}

std::optional<int> findSlot(const TeamBlock& block, int week) {
  for (int s = 0; s < SLOTS_PER_TEAM; ++s) {
    if (block[static_cast<std::size_t>(s)].week == week) return s;
  }
  return std::nullopt;
}

std::optional<int> findSlot(const SeasonFile& season, int team, int week) {
  for (int s = 0; s < SLOTS_PER_TEAM; ++s) {
    if (readSlot(season, team, s).week == week) return s;
  }
  return std::nullopt;
}

float lineFor(const GameRecord& game, int team) {
  float line = static_cast<float>(game.homeLine);
  // A homeLine of -35 is -3.5 for the home team and 3.5 for the visitors. Any team but the home
  // team is taken as the visitors.
  return team == game.homeTeam ? line / 10.0f : line / -10.0f;
}

TeamView ownView(const GameRecord& g, int team) {
  if (team == g.homeTeam) {
    return {g.homePoints, g.homeRushYards, g.homePassYards, g.homeTurnovers,
            g.awayPoints, g.awayRushYards, g.awayPassYards, g.awayTurnovers};
  }
  return {g.awayPoints, g.awayRushYards, g.awayPassYards, g.awayTurnovers,
          g.homePoints, g.homeRushYards, g.homePassYards, g.homeTurnovers};
}

std::vector<WeekGame> weekGames(const SeasonFile& season, int week) {
  std::vector<WeekGame> games;
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    std::optional<int> slot = findSlot(season, t, week);
    if (!slot) continue;
    GameRecord game = readSlot(season, t, *slot);
    // Both teams can hold a copy of the game, so a second one is known by its pair of teams. The
    // copy kept is the one from the lower-numbered team.
    bool listed = std::any_of(games.begin(), games.end(), [&](const WeekGame& g) {
      return g.game.awayTeam == game.awayTeam && g.game.homeTeam == game.homeTeam;
    });
    if (!listed) games.push_back({game, 0});
  }
  std::stable_sort(games.begin(), games.end(), [](const WeekGame& a, const WeekGame& b) {
    return a.game.awayTeam < b.game.awayTeam;
  });
  return games;
}

std::vector<WeekGame> postWeekGames(const DataFile& post, int week) {
  std::vector<WeekGame> games;
  // The two formulas don't check the week: week 5 would give games 1 to 4, so it is turned away
  // here.
  if (!isPostWeek(week)) return games;
  int first = firstPostGame(week);
  for (int g = first; g < first + postGameCount(week); ++g)
    games.push_back({readPostGame(post, g), g});
  return games;
}

Outcome straightUp(int pointsFor, int pointsAgainst) {
  int margin = pointsFor - pointsAgainst;
  return margin > 0 ? Outcome::Win : margin < 0 ? Outcome::Loss : Outcome::Push;
}

Outcome againstLine(int pointsFor, int pointsAgainst, float line) {
  // 24-20 with a line of -3.5 gives 24 + (-3.5 - 20) = 0.5, a win; with -4 it gives 0, a push.
  float margin = static_cast<float>(pointsFor) + (line - static_cast<float>(pointsAgainst));
  return margin > 0 ? Outcome::Win : margin < 0 ? Outcome::Loss : Outcome::Push;
}

TotalsOutcome againstTotal(int pointsFor, int pointsAgainst, float totalsLine) {
  float excess = static_cast<float>(pointsFor + pointsAgainst) - totalsLine;
  return excess < 0 ? TotalsOutcome::Under : excess > 0 ? TotalsOutcome::Over : TotalsOutcome::Push;
}

char resultLetter(Outcome outcome) {
  switch (outcome) {
    case Outcome::Win:
      return 'W';
    case Outcome::Loss:
      return 'L';
    case Outcome::Push:
      return 'T';
  }
  // Reached only by a value outside the enum.
  return ' ';
}

}  // namespace tallyhawk
