/*
 * Turns the text of comma-separated files (teams, schedule, and if given a post-season and last
 * season's results) into a season's shape and its games, or into faults that name a file, line and
 * column. The teams come first, since games are matched to them by number, code or name; the
 * schedule then fixes the number of regular weeks, from which the rounds' weeks count on. Records
 * are read one by one, and checks across a whole file run once its records have no fault. The
 * steps share one list of errors, and a result with errors in it is not a finished season.
 */
#include "season/season_sources.h"

#include <algorithm>
#include <map>
#include <set>

#include "season/games.h"
#include "season/import_rows.h"
#include "season/team_lookup.h"
#include "text/csv_fields.h"
#include "text/dates.h"
#include "text/text_case.h"

namespace tallyhawk {
namespace {

// The highest value the home_field column may hold; 0 is the lowest.
constexpr int MOST_HOME_FIELD = 9;
constexpr int DAYS_A_WEEK = 7;
constexpr const char* DEFAULT_LEAGUE = "Professional Football";
constexpr const char* DATE_EXPECTED = "a date such as 2026-09-13 or 09/13/2026";
// The public schedule file names its dates so.
constexpr const char* PUBLIC_DATE_COLUMN = "gameday";

// --- the teams ----------------------------------------------------------------------

struct TeamRow {
  // Kept so that a fault found later, when the teams or the schedule are compared as a whole, can
  // still point at this record.
  int line = 0;
  LeagueTeam team;
  std::string division;  // as written
  // Nothing when the file has no conference column, "" when it has one and the field is blank.
  // dividedByName tells the two apart: only the first lets the division's name supply the
  // conference.
  std::optional<std::string> conference;
  int homeField = 0;
};

// What the later steps know of the teams file. teams, homeFields and lines run in step: entry t -
// 1 of each belongs to team t.
struct League {
  std::vector<LeagueTeam> teams;  // in number order
  std::vector<LeagueDivision> divisions;
  std::vector<int> homeFields;
  std::vector<int> lines;  // each team's line in the teams file
};

// Where the fields stand in a record. A file without the two optional columns is still read, with
// blank codes and with conferences taken from the divisions' names.
struct TeamColumns {
  CsvColumn number, name, division, homeField;
  std::optional<CsvColumn> code, conference;
};

// Looks up all six columns before giving up, so that one reading can report more than one missing
// column.
std::optional<TeamColumns> teamColumns(const CsvTable& table, CsvErrors& errors) {
  std::optional<CsvColumn> number = requireColumn(table, "number", errors);
  std::optional<CsvColumn> name = requireColumn(table, "name", errors);
  std::optional<CsvColumn> division = requireColumn(table, "division", errors);
  std::optional<CsvColumn> homeField = requireColumn(table, "home_field", errors);
  std::optional<CsvColumn> code = findColumn(table, "code", errors);
  std::optional<CsvColumn> conference = findColumn(table, "conference", errors);
  if (!number || !name || !division || !homeField) return std::nullopt;
  return TeamColumns{*number, *name, *division, *homeField, code, conference};
}

// A text field of at most `width` characters, blank allowed when `optional`.
std::optional<std::string> shortText(CsvRow row, const CsvColumn& column, int width, bool optional,
                                     const std::string& what) {
  // A blank optional field is a value, "", not a failure. Nothing is returned for a field that
  // cannot be used, so callers can tell the two apart.
  if (optional && isBlankField(row, column)) return std::string();
  std::optional<std::string> text = textField(row, column);
  if (!text) return std::nullopt;
  // The width is counted in bytes, as size() gives it, so a character outside ASCII takes more
  // than one in UTF-8.
  if (text->empty() || static_cast<int>(text->size()) > width) {
    addFieldError(
        row, column,
        what + " of " + (optional ? "0" : "1") + " to " + std::to_string(width) + " characters");
    return std::nullopt;
  }
  return text;
}

std::optional<TeamRow> readTeamRow(CsvRow row, const TeamColumns& columns) {
  std::size_t faults = row.errors.size();
  TeamRow team;
  team.line = row.record.line;
  team.team.number = wholeNumberField(row, columns.number, 1, MOST_TEAMS).value_or(0);
  team.team.name = shortText(row, columns.name, TEAM_NAME_SIZE, false, "a name").value_or("");
  if (columns.code) {
    team.team.code = shortText(row, *columns.code, TEAM_CODE_SIZE, true, "a code").value_or("");
    // A blank code passes, as does a file without the column; a space within a code is refused.
    if (team.team.code.find(' ') != std::string::npos)
      addFieldError(row, *columns.code, "a code without blanks");
  }
  team.division =
      shortText(row, columns.division, DIVISION_NAME_SIZE, false, "a division").value_or("");
  if (columns.conference)
    team.conference =
        shortText(row, *columns.conference, CONFERENCE_NAME_SIZE, true, "a conference")
            .value_or("");
  team.homeField = wholeNumberField(row, columns.homeField, 0, MOST_HOME_FIELD).value_or(0);
  if (row.errors.size() != faults) return std::nullopt;
  return team;
}

// Digits alone count: "3" is a number, while "", "-3" and "3rd" are not and would be taken as
// names.
bool isNumber(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The divisions a number stands for in a league of this size; none for another size.
std::vector<LeagueDivision> numberedDivisions(std::size_t teams) {
  // The size alone picks the league: 28 teams give the six classic divisions, 32 give the eight of
  // today's, and 30 give an empty list, which dividedByNumber turns into a fault.
  for (SeasonShape shape : {classicShape(), thirtyTwoTeamShape()}) {
    if (shape.teams.size() == teams) return shape.divisions;
  }
  return {};
}

// How many teams a numbered division holds: the classic league's sizes, or four each.
int numberedDivisionSize(std::size_t teams, int division) {
  // Call this only for a size that numberedDivisions knows, since an empty list would make the
  // division below one by zero. With 32 teams it is 32 / 8 = 4.
  if (teams == classicShape().teams.size()) return classicDivisionSize(division);
  return static_cast<int>(teams / numberedDivisions(teams).size());
}

// The conference of a division whose file names none: "American East" gives "American". Without a
// blank, find returns npos and the minimum becomes 12, so the word is cut to what a conference may
// hold.
std::string firstWord(const std::string& text) {
  return text.substr(0, std::min(text.find(' '), static_cast<std::size_t>(CONFERENCE_NAME_SIZE)));
}

// Checks that need all teams at once, for rows that have each been read without a fault. Run
// numbered before the rows are sorted and used by number.
struct TeamsReader {
  const CsvTable& table;
  CsvErrors& errors;

  void fault(int line, const std::string& column, const std::string& what) {
    errors.push_back({table.file, line, column, what});
  }

  // Numbers 1 to the number of teams, each once; names and codes unique.
  bool numbered(const std::vector<TeamRow>& rows, const TeamColumns& columns) {
    // The numbers are at least 1 from readTeamRow. None above the count and none twice then means
    // that 1 to the count are all there, so no separate search for gaps is needed.
    std::map<int, int> numbers;
    std::map<std::string, int> names, codes;
    int count = static_cast<int>(rows.size());
    bool sound = true;
    for (const TeamRow& row : rows) {
      auto once = [&](std::map<std::string, int>& seen, const std::string& text,
                      const CsvColumn& column, const char* what) {
        // Blank codes are left out, so two teams without a code do not clash.
        if (text.empty()) return;
        // Compared in upper case, so "KC" and "kc" are the same code. The map keeps the line of
        // the first use, which the fault on a later one quotes.
        auto [at, fresh] = seen.emplace(upperCased(text), row.line);
        if (!fresh) {
          fault(row.line, column.name,
                std::string(what) + " " + text + " is given on line " + std::to_string(at->second) +
                    " too");
          sound = false;
        }
      };
      // A number above the count is not entered in the map, so a row gets one fault for its
      // number, not two.
      if (row.team.number > count) {
        fault(row.line, columns.number.name,
              "expected a number from 1 to " + std::to_string(count) +
                  ", the number of teams, found " + std::to_string(row.team.number));
        sound = false;
      } else if (auto [at, fresh] = numbers.emplace(row.team.number, row.line); !fresh) {
        fault(row.line, columns.number.name,
              "team " + std::to_string(row.team.number) + " is listed on line " +
                  std::to_string(at->second) + " too");
        sound = false;
      }
      once(names, row.team.name, columns.name, "the name");
      if (columns.code) once(codes, row.team.code, *columns.code, "the code");
    }
    return sound;
  }

  // The divisions, by number or by name, and each team's; false after a fault.
  bool divided(std::vector<TeamRow>& rows, const TeamColumns& columns, League& league) {
    // The first row sets the style for the file; mixing numbers and names is refused. rows must
    // not be empty here, which the FEWEST_TEAMS check in readLeague ensures.
    bool byNumber = isNumber(rows.front().division);
    for (const TeamRow& row : rows) {
      if (isNumber(row.division) != byNumber) {
        fault(row.line, columns.division.name,
              std::string("expected a division ") + (byNumber ? "number" : "name") +
                  " as on line " + std::to_string(rows.front().line) + ", found \"" + row.division +
                  "\"");
        return false;
      }
    }
    return byNumber ? dividedByNumber(rows, columns, league) : dividedByName(rows, columns, league);
  }

  bool dividedByNumber(std::vector<TeamRow>& rows, const TeamColumns& columns, League& league) {
    // The names and conferences come with the known league, so the file's conference column plays
    // no part when divisions are numbered.
    league.divisions = numberedDivisions(rows.size());
    int count = static_cast<int>(league.divisions.size());
    if (count == 0) {
      fault(rows.front().line, columns.division.name,
            "expected a division's name: divisions are numbered only in a league of 28 or 32 "
            "teams, and this one has " +
                std::to_string(rows.size()));
      return false;
    }
    // One place more than there are divisions, so that a division's number is its index and place
    // 0 stays unused.
    std::vector<int> sizes(static_cast<std::size_t>(count) + 1, 0);
    for (TeamRow& row : rows) {
      int division = std::stoi(row.division.substr(0, 3));
      if (division < 1 || division > count) {
        fault(row.line, columns.division.name,
              "expected a division number from 1 to " + std::to_string(count) + ", found " +
                  row.division);
        return false;
      }
      row.team.division = division;
      int size = numberedDivisionSize(rows.size(), division);
      // Counting the team first and comparing after faults the row that overfills the division.
      // With 32 teams, eight divisions of at most four can only come out full, so too few in one
      // shows up as too many in another.
      if (++sizes[static_cast<std::size_t>(division)] > size) {
        fault(row.line, columns.division.name,
              "division " + std::to_string(division) + " (" +
                  league.divisions[static_cast<std::size_t>(division - 1)].name + ") holds " +
                  std::to_string(size) + " teams; this is one more");
        return false;
      }
    }
    return true;
  }

  bool dividedByName(std::vector<TeamRow>& rows, const TeamColumns& columns, League& league) {
    // Divisions are numbered in the order the file first names them. Case is ignored when
    // matching, and the first spelling is the one kept.
    for (TeamRow& row : rows) {
      auto same = [&](const LeagueDivision& d) {
        return upperCased(d.name) == upperCased(row.division);
      };
      auto found = std::find_if(league.divisions.begin(), league.divisions.end(), same);
      // A conference column, even a blank field in it, overrides the division's first word. The
      // value matters when this row makes the division.
      std::string conference = row.conference.value_or(firstWord(row.division));
      if (found == league.divisions.end()) {
        if (static_cast<int>(league.divisions.size()) == MOST_DIVISIONS) {
          fault(row.line, columns.division.name,
                "at most " + std::to_string(MOST_DIVISIONS) + " divisions, and this is one more");
          return false;
        }
        league.divisions.push_back({row.division, conference});
        // push_back may move the vector's elements and leave the old iterator invalid, so it is
        // taken again to point at the new division.
        found = league.divisions.end() - 1;
      } else if (row.conference && *row.conference != found->conference) {
        fault(row.line, columns.conference->name,
              "the division " + found->name + " is of the conference " + found->conference +
                  " on an earlier line");
        return false;
      }
      // The distance from the beginning counts from 0 and division numbers from 1: the third
      // division found gets 3.
      row.team.division = static_cast<int>(found - league.divisions.begin()) + 1;
    }
    return true;
  }
};

// A record left out for a fault of its shape leaves the others unchecked against it.
std::optional<League> readLeague(const SourceText& source, CsvErrors& errors) {
  // The list may already hold faults of another source, such as the league's name, so the teams
  // are judged by what is added from here on.
  std::size_t faults = errors.size();
  CsvTable table = readCsv(source.text, source.file, errors);
  if (table.headerLine == 0) return std::nullopt;
  std::optional<TeamColumns> columns = teamColumns(table, errors);
  if (!columns) return std::nullopt;
  std::vector<TeamRow> rows;
  for (const CsvRecord& record : table.records) {
    if (auto row = readTeamRow(CsvRow{table, record, errors}, *columns)) rows.push_back(*row);
  }
  if (errors.size() != faults) return std::nullopt;
  TeamsReader reader{table, errors};
  if (static_cast<int>(rows.size()) < FEWEST_TEAMS || static_cast<int>(rows.size()) > MOST_TEAMS) {
    reader.fault(0, "",
                 "expected " + std::to_string(FEWEST_TEAMS) + " to " + std::to_string(MOST_TEAMS) +
                     " teams, found " + std::to_string(rows.size()));
    return std::nullopt;
  }
  League league;
  if (!reader.numbered(rows, *columns) || !reader.divided(rows, *columns, league))
    return std::nullopt;
  // Sorted after the divisions are made, because those named in words take their order from the
  // file's rows. From here on team t stands at index t - 1, as the rest of the code expects.
  std::sort(rows.begin(), rows.end(),
            [](const TeamRow& a, const TeamRow& b) { return a.team.number < b.team.number; });
  for (const TeamRow& row : rows) {
    league.teams.push_back(row.team);
    league.homeFields.push_back(row.homeField);
    league.lines.push_back(row.line);
  }
  return league;
}

std::vector<TeamKey> keysOf(const League& league) {
  std::vector<TeamKey> keys;
  for (const LeagueTeam& team : league.teams) keys.push_back({team.number, team.code, team.name});
  return keys;
}

// --- the games -----------------------------------------------------------------------

struct SourceGame {
  // Ties the game to its date, which is read separately, and to any fault found later.
  int line = 0;
  GameRecord game;
  // The day the file gives, kept apart from game.date, which weeks() sets only for a game off its
  // week's usual day.
  std::int32_t date = 0;
};

// Each record's date by its line; a fault for a record without one.
std::map<int, std::int32_t> gameDates(const SourceText& source, CsvErrors& errors) {
  std::map<int, std::int32_t> dates;
  CsvErrors ignored;  // the games' own reading names the faults of the file's shape
  CsvTable table = readCsv(source.text, source.file, ignored);
  if (table.headerLine == 0) return dates;
  // A "date" column wins over "gameday" when a file has both.
  std::optional<CsvColumn> column = findColumn(table, "date", ignored);
  if (!column) column = findColumn(table, PUBLIC_DATE_COLUMN, ignored);
  if (!column) {
    addHeaderError(table, "date", "missing from the header row", errors);
    return dates;
  }
  for (const CsvRecord& record : table.records) {
    CsvRow row{table, record, errors};
    // A record whose date cannot be read gets its fault here and no entry in the map; readGames
    // then passes over it without a second fault.
    std::optional<std::int32_t> date = parseDateText(fieldText(row, *column));
    // Dividing yyyymmdd by 10000 leaves the year: 20260913 gives 2026. Years outside 1900-2099 are
    // refused as if the date could not be read.
    if (date && *date / 10000 >= FIRST_SEASON_YEAR && *date / 10000 <= LAST_SEASON_YEAR) {
      dates[record.line] = *date;
    } else {
      addFieldError(row, *column, DATE_EXPECTED);
    }
  }
  return dates;
}

// The regular-season games of a file; last season's with their results.
std::vector<SourceGame> readGames(const SourceText& source, const League& league, bool results,
                                  CsvErrors& errors) {
  std::map<int, std::int32_t> dates = gameDates(source, errors);
  // The public file's rows of one season: the year its first game is dated in.
  int year = dates.empty() ? 0 : dates.begin()->second / 10000;
  ImportRows rows = readImportRows(source.text, source.file, keysOf(league), year);
  errors.insert(errors.end(), rows.errors.begin(), rows.errors.end());
  std::vector<SourceGame> games;
  for (const ImportRow& row : rows.rows) {
    // Games of other rounds are dropped; the post-season comes from its own file or the usual
    // rounds.
    if (row.round != REGULAR_ROUND) continue;
    auto date = dates.find(row.line);
    if (date == dates.end()) continue;
    // The schedule of this season may lack figures, but a game of last season without them is a
    // fault. This check also makes the use of row.figures below valid.
    if (results && !row.figures) {
      errors.push_back({source.file, row.line, "", "expected last season's result, found none"});
      continue;
    }
    GameRecord game;
    game.week = static_cast<std::int16_t>(row.week);
    game.awayTeam = static_cast<std::int16_t>(row.away);
    game.homeTeam = static_cast<std::int16_t>(row.home);
    // A game without a line needs the marker NO_LINE, because 0 could be read as a line. A missing
    // total becomes 0 instead.
    game.homeLine = NO_LINE;
    if (results) {
      const GameFigures& f = *row.figures;
      auto v = [](int n) { return static_cast<std::int16_t>(n); };
      game.awayPoints = v(f.away.points), game.awayRushYards = v(f.away.rush);
      game.awayPassYards = v(f.away.pass), game.awayTurnovers = v(f.away.turnovers);
      game.homePoints = v(f.home.points), game.homeRushYards = v(f.home.rush);
      game.homePassYards = v(f.home.pass), game.homeTurnovers = v(f.home.turnovers);
      game.homeLine = static_cast<std::int16_t>(row.homeLineTenths.value_or(NO_LINE));
      game.totalLine = static_cast<std::int16_t>(row.totalTenths.value_or(0));
    }
    games.push_back({row.line, game, date->second});
  }
  return games;
}

// Relies on the order by number that readLeague leaves, and on a team number from 1 to the number
// of teams.
const std::string& teamNameOf(const League& league, int team) {
  return league.teams[static_cast<std::size_t>(team - 1)].name;
}

// The checks of a season's regular weeks, faults named in its file.
struct WeeksReader {
  // weeks() runs the other checks in a fixed order and stops at the first that fails, since later
  // ones build on the earlier: the dates need weeks without gaps, and the bye message needs one
  // game a team each week.
  const SourceText& source;
  const League& league;
  CsvErrors& errors;

  void fault(int line, const std::string& column, const std::string& what) {
    errors.push_back({source.file, line, column, what});
  }

  // No team twice in a week; false after a fault.
  bool oncePerWeek(const std::vector<SourceGame>& games) {
    std::map<std::pair<int, int>, int> played;  // (team, week) -> line
    bool sound = true;
    for (const SourceGame& g : games) {
      // Both sides of a game are entered, so a team at home in one game and away in another of the
      // same week is caught; the column tells which side to name.
      for (auto [team, column] :
           {std::pair{int{g.game.awayTeam}, "away"}, {g.game.homeTeam, "home"}}) {
        auto [at, fresh] = played.emplace(std::pair{team, int{g.game.week}}, g.line);
        if (fresh) continue;
        fault(g.line, column,
              teamNameOf(league, team) + " plays twice in week " + std::to_string(g.game.week) +
                  " (also on line " + std::to_string(at->second) + ")");
        sound = false;
      }
    }
    return sound;
  }

  // Each week's date: the day most of its games are on, the earliest of equals; a
  // fault for a week without games.
  std::optional<std::vector<std::int32_t>> weekDates(const std::vector<SourceGame>& games,
                                                     int weeks) {
    // For each week, the number of games on each day. Place 0 is unused so that the week number is
    // the index.
    std::vector<std::map<std::int32_t, int>> days(static_cast<std::size_t>(weeks) + 1);
    for (const SourceGame& g : games) ++days[static_cast<std::size_t>(g.game.week)][g.date];
    std::vector<std::int32_t> dates;
    for (int w = 1; w <= weeks; ++w) {
      const std::map<std::int32_t, int>& week = days[static_cast<std::size_t>(w)];
      if (week.empty()) {
        fault(0, "",
              "week " + std::to_string(w) + " has no games; the weeks run from 1 to " +
                  std::to_string(weeks) + " without a gap");
        return std::nullopt;
      }
      // The map runs in date order and max_element returns the first of equal counts, which is how
      // the earliest day wins: 8 games on 20261219 and 8 on 20261220 give 20261219.
      auto most = std::max_element(week.begin(), week.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      });
      dates.push_back(most->first);
    }
    return dates;
  }

  // Every game after the week before and before the week after.
  bool inOrder(const std::vector<SourceGame>& games, const std::vector<std::int32_t>& dates) {
    bool sound = true;
    for (const SourceGame& g : games) {
      // Week w's own date is dates[w - 1], so w - 2 is the week before and w the week after. The 0
      // stands for no bound, at the first and last week.
      auto w = static_cast<std::size_t>(g.game.week);
      std::int32_t before = w >= 2 ? dates[w - 2] : 0;
      std::int32_t after = w < dates.size() ? dates[w] : 0;
      // With weeks dated 20260913, 20260920 and 20260927, a game of week 2 may be on 20260914 to
      // 20260926. As some game is on each week's date, passing also proves that the week dates
      // rise, which weekDates alone does not.
      if (g.date > before && (after == 0 || g.date < after)) continue;
      std::string bound =
          g.date <= before ? "after week " + std::to_string(w - 1) + "'s " + formatFullDate(before)
                           : "before week " + std::to_string(w + 1) + "'s " + formatFullDate(after);
      fault(g.line, "date",
            "expected a date " + bound + " for week " + std::to_string(w) + ", found " +
                formatFullDate(g.date));
      sound = false;
    }
    return sound;
  }

  // The games every team plays: as many as most teams play. A team with more has a
  // line of its games named: one against another team with too many, the game that
  // most likely should not be there, or else its last in the file. A team with
  // fewer has its line of the teams file named.
  std::optional<int> gamesPerTeam(const std::vector<SourceGame>& games, int weeks,
                                  const std::string& teamsFile) {
    // Each game is listed under both its teams, in file order. The pointers lead into games, which
    // must not grow or move while they are in use.
    std::vector<std::vector<const SourceGame*>> ofTeam(league.teams.size() + 1);
    for (const SourceGame& g : games) {
      ofTeam[static_cast<std::size_t>(g.game.awayTeam)].push_back(&g);
      ofTeam[static_cast<std::size_t>(g.game.homeTeam)].push_back(&g);
    }
    std::map<std::size_t, int> counts;
    // Counts teams by their number of games: 30 teams with 17 and two with 18 give {17: 30, 18:
    // 2}, so 17 is usual. Of equal counts the smaller number of games wins, as it comes first in
    // the map.
    for (std::size_t t = 1; t < ofTeam.size(); ++t) ++counts[ofTeam[t].size()];
    std::size_t usual =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
          return a.second < b.second;
        })->first;
    auto tooMany = [&](int team) { return ofTeam[static_cast<std::size_t>(team)].size() > usual; };
    std::string others = "; the other teams play " + std::to_string(usual);
    bool sound = true;
    for (std::size_t t = 1; t < ofTeam.size(); ++t) {
      const std::vector<const SourceGame*>& own = ofTeam[t];
      if (own.size() == usual) continue;
      sound = false;
      int team = static_cast<int>(t);
      std::string name = teamNameOf(league, team);
      // A game that is not there has no line in the schedule, so the fault points at the team's
      // line in the teams file.
      if (own.size() < usual) {
        errors.push_back(
            {teamsFile, league.lines[t - 1], "",
             name + " plays " + std::to_string(own.size()) + " games in " + source.file + others});
        continue;
      }
      const SourceGame* named = own.back();
      // The loop does not stop at the first match, so the last such game is named. If teams 3 and
      // 7 both play 18 games and meet once, both faults point at that meeting.
      for (const SourceGame* g : own) {
        if (tooMany(opponentOf(g->game, team))) named = g;
      }
      // As no team plays twice in a week, as many games as weeks means one in every week. 18 games
      // in 18 weeks, where the others play 17, is reported as a missing bye, with 1 week off
      // expected.
      bool noBye = static_cast<int>(own.size()) >= weeks && static_cast<int>(usual) < weeks;
      fault(named->line, named->game.awayTeam == team ? "away" : "home",
            name +
                (noBye ? " has no bye: it plays in every one of the " + std::to_string(weeks) +
                             " weeks"
                       : " plays " + std::to_string(own.size()) + " games") +
                others + " and have " + std::to_string(weeks - static_cast<int>(usual)) + " off");
    }
    if (!sound) return std::nullopt;
    return static_cast<int>(usual);
  }

  // The weeks of the games, and each game's date kept only when it is not its week's.
  std::optional<SeasonWeeks> weeks(std::vector<SourceGame>& games, const std::string& teamsFile) {
    if (games.empty()) {
      fault(0, "", "expected the season's games, found none");
      return std::nullopt;
    }
    int count = 0;
    // The highest week number is taken as the length of the season; a week left empty below it is
    // found by weekDates. The limit is checked before that number sizes any list.
    for (const SourceGame& g : games) count = std::max(count, int{g.game.week});
    if (count > MOST_REGULAR_WEEKS) {
      fault(0, "week",
            "expected at most " + std::to_string(MOST_REGULAR_WEEKS) + " weeks, found week " +
                std::to_string(count));
      return std::nullopt;
    }
    if (!oncePerWeek(games)) return std::nullopt;
    std::optional<std::vector<std::int32_t>> dates = weekDates(games, count);
    if (!dates || !inOrder(games, *dates)) return std::nullopt;
    std::optional<int> perTeam = gamesPerTeam(games, count, teamsFile);
    if (!perTeam) return std::nullopt;
    // A game on its week's date keeps a date of 0, which gameDate reads as the week's. This waits
    // until the checks are through, as they compare the date of the file.
    for (SourceGame& g : games) {
      if (g.date != (*dates)[static_cast<std::size_t>(g.game.week - 1)]) g.game.date = g.date;
    }
    // The year is that of week 1, so a season that begins in September 2026 and has weeks in
    // January 2027 is 2026.
    return SeasonWeeks{dates->front() / 10000, count, *perTeam, *dates};
  }
};

// --- the post-season -----------------------------------------------------------------

struct RoundColumns {
  CsvColumn week, round, shortRound, game, title;
  std::optional<CsvColumn> date;
};

// The rounds of a post-season file and their dates (0 where none is given).
struct PostSeason {
  // rounds and dates run in step: entry r is the week r + 1 after the regular weeks.
  std::vector<PostSeasonRound> rounds;
  std::vector<std::int32_t> dates;
};

// Builds the rounds from rows in whatever order they come, then checks with whole() that nothing
// between them is absent.
struct RoundsReader {
  const CsvTable& table;
  CsvErrors& errors;
  int regularWeeks;

  void fault(int line, const std::string& column, const std::string& what) {
    errors.push_back({table.file, line, column, what});
  }

  std::optional<RoundColumns> columns() {
    std::optional<CsvColumn> week = requireColumn(table, "week", errors);
    std::optional<CsvColumn> round = requireColumn(table, "round", errors);
    std::optional<CsvColumn> shortRound = requireColumn(table, "short_round", errors);
    std::optional<CsvColumn> game = requireColumn(table, "game", errors);
    std::optional<CsvColumn> title = requireColumn(table, "title", errors);
    std::optional<CsvColumn> date = findColumn(table, "date", errors);
    if (!week || !round || !shortRound || !game || !title) return std::nullopt;
    return RoundColumns{*week, *round, *shortRound, *game, *title, date};
  }

  // One row: its game in its round, the round made when it is the first of its week.
  void readRow(CsvRow row, const RoundColumns& c, PostSeason& post,
               std::map<int, int>& firstLines) {
    // As with the teams, the row's fields are all tried before it is given up. A row with a fault
    // leaves the rounds untouched, and past this check the optional values below are known to be
    // there.
    std::size_t faults = errors.size();
    int lastWeek = regularWeeks + MOST_ROUNDS;
    // After 18 regular weeks the rounds may fall in weeks 19 to 26.
    std::optional<int> week = wholeNumberField(row, c.week, regularWeeks + 1, lastWeek);
    std::optional<std::string> name = shortText(row, c.round, ROUND_NAME_SIZE, false, "a round");
    std::optional<std::string> shortName =
        shortText(row, c.shortRound, ROUND_SHORT_NAME_SIZE, false, "a short name");
    std::optional<int> game = wholeNumberField(row, c.game, 1, MOST_POST_GAMES);
    std::optional<std::string> title = shortText(row, c.title, POST_TITLE_SIZE, true, "a title");
    std::int32_t date = 0;
    if (c.date && !isBlankField(row, *c.date)) {
      std::optional<std::int32_t> given = parseDateText(fieldText(row, *c.date));
      if (!given) addFieldError(row, *c.date, DATE_EXPECTED);
      date = given.value_or(0);
    }
    if (errors.size() != faults) return;
    // The first round is at 0: week 20 after 18 regular weeks gives 1.
    auto r = static_cast<std::size_t>(*week - regularWeeks - 1);
    if (post.rounds.size() <= r) {
      // A row for a later week makes empty places for the rounds before it. Their week of 0 marks
      // them as not given until a row of theirs comes, or whole() faults them.
      post.rounds.resize(r + 1);
      post.dates.resize(r + 1, 0);
    }
    PostSeasonRound& round = post.rounds[r];
    if (round.week == 0) {
      // The week's first row sets the round's names and date; later rows must repeat both names,
      // and the fault quotes that first row's line.
      round = {*name, *shortName, *week, {}};
      post.dates[r] = date;
      firstLines[*week] = row.record.line;
    } else if (round.name != *name || round.shortName != *shortName) {
      fault(row.record.line, c.round.name,
            "week " + std::to_string(*week) + "'s round is " + round.name + " (" + round.shortName +
                ") on line " + std::to_string(firstLines[*week]));
      return;
    }
    auto g = static_cast<std::size_t>(*game - 1);
    // "\x01" marks a game that no row has given yet. An empty text cannot serve, because a blank
    // title is allowed.
    if (round.gameTitles.size() <= g) round.gameTitles.resize(g + 1, "\x01");
    if (round.gameTitles[g] != "\x01") {
      fault(row.record.line, c.game.name,
            "game " + std::to_string(*game) + " of week " + std::to_string(*week) +
                " is given twice");
      return;
    }
    round.gameTitles[g] = *title;
  }

  // The rounds one a week from the week after the regular ones, each game given.
  bool whole(const PostSeason& post) {
    // The lists are as long as the highest week and game given, so only gaps are looked for: games
    // 1, 2 and 4 fault game 3, while a round that ends early cannot be told from a short one.
    for (std::size_t r = 0; r < post.rounds.size(); ++r) {
      const PostSeasonRound& round = post.rounds[r];
      int week = regularWeeks + 1 + static_cast<int>(r);
      if (round.week == 0) {
        fault(0, "week",
              "expected a round in week " + std::to_string(week) +
                  ", the rounds following one another after the regular weeks");
        return false;
      }
      for (std::size_t g = 0; g < round.gameTitles.size(); ++g) {
        if (round.gameTitles[g] != "\x01") continue;
        fault(0, "game",
              "expected game " + std::to_string(g + 1) + " of week " + std::to_string(week) +
                  ", found games up to " + std::to_string(round.gameTitles.size()));
        return false;
      }
    }
    if (post.rounds.empty()) fault(0, "", "expected the post-season's games, found none");
    return !post.rounds.empty();
  }
};

std::optional<PostSeason> readPostSeason(const SourceText& source, int regularWeeks,
                                         CsvErrors& errors) {
  std::size_t faults = errors.size();
  CsvTable table = readCsv(source.text, source.file, errors);
  if (table.headerLine == 0) return std::nullopt;
  RoundsReader reader{table, errors, regularWeeks};
  std::optional<RoundColumns> columns = reader.columns();
  if (!columns) return std::nullopt;
  PostSeason post;
  std::map<int, int> firstLines;
  for (const CsvRecord& record : table.records)
    reader.readRow(CsvRow{table, record, errors}, *columns, post, firstLines);
  // whole() runs only when the rows had no fault, as a row left out would look like a gap and
  // bring a second, misleading message.
  if (errors.size() != faults || !reader.whole(post)) return std::nullopt;
  return post;
}

// The usual rounds of a league of 28 or 32 teams, their weeks after the regular ones.
std::optional<PostSeason> usualPostSeason(const League& league, int regularWeeks) {
  for (SeasonShape shape : {classicShape(), thirtyTwoTeamShape()}) {
    if (shape.teams.size() != league.teams.size()) continue;
    PostSeason post;
    post.rounds = shape.rounds;
    // The classic shape has blank titles, so they are filled in here. The number runs on through
    // the rounds of 4, 4, 2 and 1 games, so the second round begins at 5 and the final is 11.
    if (shape.teams.size() == classicShape().teams.size()) {
      int game = 0;
      for (PostSeasonRound& round : post.rounds) {
        for (std::string& title : round.gameTitles) title = classicGameTitle(++game);
      }
    }
    // The shape's own weeks fit its usual length. The schedule may be longer or shorter, so they
    // are counted again: after 16 regular weeks four rounds get weeks 17 to 20.
    for (std::size_t r = 0; r < post.rounds.size(); ++r)
      post.rounds[r].week = regularWeeks + 1 + static_cast<int>(r);
    // Zeros tell datePostSeason to work out the dates.
    post.dates.assign(post.rounds.size(), 0);
    return post;
  }
  return std::nullopt;
}

// The rounds' dates: as given, or a week after the week before; each after it.
bool datePostSeason(const SourceText* source, PostSeason& post, SeasonWeeks& weeks,
                    CsvErrors& errors) {
  // Each date is added to weekDates as it is settled, so back() is the last regular week for the
  // first round and the previous round for the others. After 20270110 a round without a date gets
  // 20270117, and the next one 20270124.
  for (std::int32_t& date : post.dates) {
    std::int32_t before = weeks.weekDates.back();
    if (date == 0) date = daysLater(before, DAYS_A_WEEK);
    if (date <= before) {
      errors.push_back({source ? source->file : "", 0, "date",
                        "expected week " + std::to_string(weeks.weekDates.size() + 1) +
                            "'s date after " + formatFullDate(before) + ", found " +
                            formatFullDate(date)});
      return false;
    }
    weeks.weekDates.push_back(date);
  }
  return true;
}

// Wraps the name in a table of one record and one field, so that it goes through the same check as
// the files' texts and a fault names the option in place of a file. An empty name takes the
// default and is no fault.
std::string leagueName(const std::string& given, CsvErrors& errors) {
  if (given.empty()) return DEFAULT_LEAGUE;
  CsvTable table{LEAGUE_OPTION, 0, {""}, {{0, {given}}}};
  CsvColumn column{"", 0};
  CsvRow row{table, table.records.front(), errors};
  std::optional<std::string> name = shortText(row, column, LEAGUE_NAME_SIZE, false, "a name");
  return name.value_or("");
}

}  // namespace

// The teams file alone, for a caller that needs no season. After a fault the lists stay empty and
// errors tells why.
TeamsReading readTeamsSource(const SourceText& teams) {
  TeamsReading reading;
  if (std::optional<League> league = readLeague(teams, reading.errors)) {
    reading.teams = league->teams;
    reading.divisions = league->divisions;
  }
  return reading;
}

// Fills the plan step by step and returns early at a fault, so the plan may be part filled: errors
// must be looked at before it is used.
SeasonReading readSeasonSources(const SeasonSources& sources) {
  SeasonReading reading;
  CsvErrors& errors = reading.errors;
  SeasonShape& shape = reading.plan.shape;
  // A bad league name does not stop the teams and the schedule from being read, so their faults
  // are reported with it.
  shape.league = leagueName(sources.league, errors);
  std::optional<League> league = readLeague(sources.teams, errors);
  if (!league) return reading;
  shape.teams = league->teams;
  shape.divisions = league->divisions;
  reading.plan.homeFields = league->homeFields;

  std::vector<SourceGame> games = readGames(sources.schedule, *league, false, errors);
  std::optional<SeasonWeeks> thisSeason;
  // The checks across weeks need every game. One dropped for a fault would make a team seem to
  // play too few, so they are left out while there are errors of any kind.
  if (errors.empty())
    thisSeason = WeeksReader{sources.schedule, *league, errors}.weeks(games, sources.teams.file);
  if (!thisSeason) return reading;

  std::optional<PostSeason> post =
      sources.postSeason ? readPostSeason(*sources.postSeason, thisSeason->regularWeeks, errors)
                         : usualPostSeason(*league, thisSeason->regularWeeks);
  // This message is for a league with no usual rounds and no file of them. When a file was given,
  // readPostSeason has put its own faults in the list.
  if (!post && !sources.postSeason) {
    errors.push_back({sources.teams.file, 0, "",
                      "a league of " + std::to_string(league->teams.size()) +
                          " teams has no usual post-season: give its rounds with --post-season"});
  }
  if (!post || !datePostSeason(sources.postSeason ? &*sources.postSeason : nullptr, *post,
                               *thisSeason, errors))
    return reading;
  shape.rounds = post->rounds;
  // Copied after datePostSeason, which adds the rounds' dates to the regular weeks' in thisSeason.
  shape.thisSeason = *thisSeason;
  // Taken after weeks() has settled which games keep a date of their own.
  for (const SourceGame& g : games) reading.plan.thisGames.push_back(g.game);

  // Without results, last season has a year but no weeks: 2025, 0 weeks and no games when this
  // season is 2026.
  shape.lastSeason = {shape.thisSeason.year - 1, 0, 0, {}};
  if (sources.lastSeason) {
    std::vector<SourceGame> results = readGames(*sources.lastSeason, *league, true, errors);
    std::optional<SeasonWeeks> lastSeason;
    if (errors.empty())
      lastSeason =
          WeeksReader{*sources.lastSeason, *league, errors}.weeks(results, sources.teams.file);
    if (!lastSeason) return reading;
    // Compares the file's dates, not game.date, which is 0 for a game on its week's usual day.
    // results is not empty here, since weeks() refuses an empty list.
    auto latest =
        std::max_element(results.begin(), results.end(),
                         [](const SourceGame& a, const SourceGame& b) { return a.date < b.date; });
    if (latest->date >= shape.thisSeason.weekDates.front()) {
      errors.push_back({sources.lastSeason->file, latest->line, "date",
                        "expected last season to end before this season's first week, " +
                            formatFullDate(shape.thisSeason.weekDates.front()) + ", found " +
                            formatFullDate(latest->date)});
      return reading;
    }
    shape.lastSeason = *lastSeason;
    for (const SourceGame& g : results) reading.plan.lastGames.push_back(g.game);
  }
  // The last check, of the shape as a whole, runs on the finished value. It covers rules not
  // tested above, and its fault names the teams file without a line.
  if (std::optional<std::string> problem = shapeProblem(shape))
    errors.push_back({sources.teams.file, 0, "", "the season cannot be made: " + *problem});
  return reading;
}

}  // namespace tallyhawk
