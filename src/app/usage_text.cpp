/*
 * Puts together the texts for a wrong command line, for help and for the version, and returns them
 * as strings without printing anything. Fixed blocks hold the wording, and the functions at the
 * end join them. The usage line of import, export and new-season is one constant each, shared by
 * the general synopsis, the short usage message and the command's own help, so a changed option is
 * edited once there. Only the two folder lines of the full help depend on the caller's arguments.
 */
#include "app/usage_text.h"

#ifndef TALLYHAWK_VERSION
#error "TALLYHAWK_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace tallyhawk {
namespace {

// These usage lines carry neither "Usage: " nor an indent, because they are used after both. Each
// ends with a newline, so whatever is joined on starts a fresh line.
constexpr const char* IMPORT_USAGE = "tallyhawk [-C DIR] import FILE\n";
constexpr const char* EXPORT_USAGE =
    "tallyhawk [-C DIR] export bets|picks|games|ytd|record|clv [--week N]\n";
// The second line is indented 17 columns: 7 for "Usage: " or INDENT and 10 for "tallyhawk ", which
// puts it under "new-season" in either place.
constexpr const char* NEW_SEASON_USAGE =
    "tallyhawk new-season DIR --teams FILE --schedule FILE [--post-season FILE]\n"
    "                 [--last-season FILE] [--league NAME]\n";
// As wide as "Usage: ", so that the later forms line up under the first.
constexpr const char* INDENT = "       ";

// The leading std::string makes each + a string join; two plain literals or char pointers cannot
// be added.
std::string synopsis() {
  return std::string("Usage: tallyhawk [-C DIR] [--mono] [--monochrome-scheme] [/B] [/M]\n") +
         INDENT + "tallyhawk [-C DIR] --new-sample DIR [--shape 2026]\n" + INDENT + IMPORT_USAGE +
         INDENT + EXPORT_USAGE + INDENT + NEW_SEASON_USAGE + INDENT +
         "tallyhawk --help | --version\n";
}

constexpr const char* DESCRIPTION =
    "Follow one football season and bet on it, full screen in an 80x25 terminal\n"
    "(80x24 will do).\n";

// The two switches differ in how long they last: /B affects the display of this run, while /M
// replaces the colour scheme in the settings, which are saved at exit. parseCommandLine searches
// for them inside the upper-cased text, so a word such as "x/by" also counts as /B.
constexpr const char* OPTIONS =
    "Options:\n"
    "  /B, --mono               treat the display as monochrome\n"
    "  /M, --monochrome-scheme  use the Monochrome colour scheme (it is kept at exit)\n"
    "  -C, --season DIR         run in the season folder DIR instead of the current one\n"
    "  /B and /M count anywhere among the words that are not options, in any case.\n";

// The forms listed here also stand in the synopsis, so a new command or option has to be added in
// both places. Without --shape the sample is the 1994 one.
constexpr const char* COMMANDS =
    "Commands (each prints, then ends without starting the screen):\n"
    "  -h, --help               show this help\n"
    "  -V, --version            show the name and version\n"
    "      --new-sample DIR     copy the sample season into DIR, a new or empty folder\n"
    "      --shape 2026         with --new-sample: the 2026 sample, a 32-team league\n"
    "  import FILE              enter the results and lines of a CSV file into the\n"
    "                           season, all or nothing (import --help: the columns)\n"
    "  export TABLE [--week N]  write the season's bets, picks, games, ytd (the\n"
    "                           year-to-date results), record (the method record\n"
    "                           game by game) or clv (the bets' closing-line value)\n"
    "                           as CSV to standard output (export --help: columns)\n"
    "  new-season DIR ...       make a season of any year and shape in DIR, a new or\n"
    "                           empty folder, from CSV files of its teams, schedule,\n"
    "                           post-season and last season (new-season --help: the\n"
    "                           columns)\n"
    "  A relative FILE or DIR lies in the folder of -C, else in the current one.\n"
    "  Without -C, import and export work on the season the screen would start on.\n";

constexpr const char* IMPORT_HELP =
    "Enters the games of a CSV file into the season, as typing them in Data Entry for\n"
    "both teams would, and settles their bets and picks. Every row is checked first;\n"
    "on any error nothing is written and the errors are listed with their lines.\n"
    "\n"
    "Tallyhawk's own columns (a header row names them, in any order and case):\n"
    "  week,away,home          the game: teams by code, name or number\n"
    "  away_points,away_rush,away_pass,away_turnovers,\n"
    "  home_points,home_rush,home_pass,home_turnovers\n"
    "                          the figures, all eight or none (empty: not played)\n"
    "  home_line               the home team's spread, negative when it is favoured\n"
    "  total                   the totals line\n"
    "A post-season game is given by its round's week. A row of lines only sets the\n"
    "lines of a game not yet played. 'tallyhawk export games' writes these columns.\n"
    "\n"
    "The public schedule file (a header with game_id and game_type) is read too: its\n"
    "week, game type, teams by code, scores, spread_line (its sign turned: it is\n"
    "positive when the home team is favoured) and total_line. Its games get points\n"
    "only; the ratings need the yards too. Rows of other seasons are skipped.\n"
    "\n"
    "Prints what was entered and settled; status 0 done, 1 errors (nothing written).\n";

// Both date forms in the text name the same day, 13 September 2026. The rounds given for 32 teams
// come to 6 + 4 + 2 + 1 = 13 post-season games.
constexpr const char* NEW_SEASON_HELP =
    "Makes a season in DIR, a new folder or an empty one, from CSV files (a header\n"
    "row names the columns, in any order and case; lines starting with # are\n"
    "remarks). Every file is checked first; on any fault nothing is made and each\n"
    "fault is listed with its file, line and column.\n"
    "\n"
    "  --teams FILE        number (1 to the number of teams),name (up to 13\n"
    "                      characters),division,home_field (0-9), optionally code\n"
    "                      (up to 4 letters) and conference. A division by its name,\n"
    "                      in the order they first appear, or for 28 or 32 teams by\n"
    "                      its number: the classic six, or American East, North,\n"
    "                      South, West, then National\n"
    "  --schedule FILE     week,date (2026-09-13 or 09/13/2026),away,home: the teams\n"
    "                      by code, name or number. A week's date is the day most of\n"
    "                      its games are on; a game on another day keeps its own.\n"
    "                      Each team plays as many games as the others, the other\n"
    "                      weeks off, and never twice in a week\n"
    "  --post-season FILE  week,round,short_round,game,title and optionally date: a\n"
    "                      row a game, a round a week after the regular weeks.\n"
    "                      Without it 28 teams get the classic rounds and 32 teams\n"
    "                      rounds of 6, 4, 2 and 1 games\n"
    "  --last-season FILE  the schedule's columns and the results: away_points,\n"
    "                      away_rush,away_pass,away_turnovers,home_points,home_rush,\n"
    "                      home_pass,home_turnovers,home_line, optionally total\n"
    "  --league NAME       the league's name, for the opening screen\n"
    "\n"
    "The help and the opening screen are the sample's. A season of the classic shape\n"
    "is made in the classic files, any other in the shaped files.\n";

// A lost bet's money includes the vigorish: 100.00 lost at 10 percent is 100.00 + 10.00, shown as
// -110.00. The record table starts at week 2 because a game is rated from the games before its
// week, and week 1 has none.
constexpr const char* EXPORT_HELP =
    "Writes a table of the season as CSV, with a header row, to standard output;\n"
    "--week N takes week N alone (for ytd and clv: the bets of week N). Money is in\n"
    "dollars and cents (-110.00), lines in points (-3.5), dates as 1994-09-04.\n"
    "\n"
    "  bets    bet,week,date,kind (side, under or over),team,other_team,line,amount,\n"
    "          vigorish (the rate in percent),result (won, lost, push or open),\n"
    "          team_points,other_points,money (won, or lost with the vigorish)\n"
    "  picks   pick,week,date,team,other_team,side (home or visitors),line,\n"
    "          last_year_stats,games_used,team_points,other_points,result\n"
    "  games   week,date,away,home, the eight figures as import reads them, home_line,\n"
    "          total: import reads it back into the same games\n"
    "  ytd     kind (side, under, over, total),won,lost,vigorish,net\n"
    "  record  the season walked forward: every game from week 2 on with its figures\n"
    "          and a spread, rated as of its own week from the games before it:\n"
    "          week,post_game,away,home,away_points,home_points,home_line,total,\n"
    "          away_pts_yd,home_pts_yd,away_sum_avg,home_sum_avg,predicted_total,\n"
    "          then for Pts/Yd alone, Sum/Avg alone and the play both agree on the\n"
    "          team played and its result (pts_yd_play,pts_yd_result ...),edge,\n"
    "          totals_play,totals_result,home_result,favourite,favourite_result\n"
    "  clv     bet,week,kind,team,other_team,line,closing_line (the game's last\n"
    "          line),points_gained (above 0 gained, below 0 given),result\n";

// The date does more than fill a heading: start-up chooses the current week from today, and stops
// with a message when today is before 16 February 1994.
constexpr const char* ENVIRONMENT =
    "Environment:\n"
    "  TALLYHAWK_DATE=YYYY-MM-DD  use this date as today (to replay a season)\n"
    "  TALLYHAWK_TIME=HH:MM:SS    use this time of day at start\n"
    "  TALLYHAWK_QUIET=1          no terminal bell\n"
    "  TALLYHAWK_PRINTER          where printed reports go: unset or empty appends\n"
    "                             them to tallyhawk-print.txt in the season folder;\n"
    "                             |COMMAND pipes each report to COMMAND (/bin/sh),\n"
    "                             e.g. '|lp'; anything else is a printer device or\n"
    "                             an existing file, appended to\n"
    "  TALLYHAWK_PRINTER_CHARSET  cp437 (default) sends the reports' CP437 bytes;\n"
    "                             utf8 converts them (use it with '|lp');\n"
    "                             ibm437 and utf-8 too, in any case\n"
    "  NO_COLOR                   set and not empty: treat the display as\n"
    "                             monochrome, as /B does\n";

// The counts agree with the lists start-up checks: six classic season files and four common ones
// make ten, while a shaped season has five of its own and the same four, nine in all. The block
// stops without a blank line because helpText adds the folder lines to this section.
constexpr const char* DATA =
    "Data:\n"
    "  A season is ten files in one folder, the current one or DIR of -C:\n"
    "  SCHED94P.DAT ZEB1993.DAT POST94.DAT BETS94P.DAT PICKS94P.DAT TEAMS.DAT\n"
    "  CONFIG.DAT ZEB.IDX ZEB.TXT ZEB-OPN.DAT. A season of another shape (another\n"
    "  number of teams, weeks or rounds, or a year from 2070) keeps its games in\n"
    "  SEASON.DAT GAMES.DAT LASTSEAS.DAT BETS.DAT PICKS.DAT instead of the first six.\n"
    "  Settings are written at exit.\n"
    "  Without -C, and with no season in the current folder, the season folder is\n"
    "  $XDG_DATA_HOME/tallyhawk (~/.local/share/tallyhawk when XDG_DATA_HOME is\n"
    "  unset), made from the sample season at first use.\n";

// Status 1 is the one start-up gives its ProgramExit when a check fails. For a signal the shell's
// convention holds: SIGTERM is 15, so the status is 128 + 15 = 143.
constexpr const char* EXIT_STATUS =
    "Exit status: 0 done, 1 a problem (a message says which), 2 a wrong command line,\n"
    "128+N ended by signal N. See also: man tallyhawk\n";

}  // namespace

// The short answer to a wrong command line: the form of the command that was meant, or every form
// when no command was recognised, and then where to read more.
std::string usageText(Command command) {
  switch (command) {
    case Command::Import:
      return std::string("Usage: ") + IMPORT_USAGE + "Try 'tallyhawk import --help' for more.\n";
    case Command::Export:
      return std::string("Usage: ") + EXPORT_USAGE + "Try 'tallyhawk export --help' for more.\n";
    case Command::NewSeason:
      return std::string("Usage: ") + NEW_SEASON_USAGE +
             "Try 'tallyhawk new-season --help' for more.\n";
    // Breaks instead of returning, so the general text below also serves as the function's final
    // return.
    case Command::None:
      break;
  }
  return synopsis() + "Try 'tallyhawk --help' for more.\n";
}

// The long help of one command, its usage line followed by its columns and rules.
std::string commandHelpText(Command command) {
  if (command == Command::Import) return std::string("Usage: ") + IMPORT_USAGE + IMPORT_HELP;
  if (command == Command::NewSeason)
    return std::string("Usage: ") + NEW_SEASON_USAGE + NEW_SEASON_HELP;
  // Export is what remains after the two tests, so any other value, None included, gets this text.
  // A new command needs its own test above.
  return std::string("Usage: ") + EXPORT_USAGE + EXPORT_HELP;
}

// An empty folder name means there is none to show, and a sentence saying so takes the place of
// the path. Either way the line ends with a newline, so the layout below stays the same.
std::string helpText(const std::string& sampleFolder, const std::string& dataFolder) {
  std::string data = dataFolder.empty() ? "  There is no data folder: HOME is not set.\n"
                                        : "  The data folder: " + dataFolder + "\n";
  std::string sample = sampleFolder.empty() ? "  The sample season is not installed.\n"
                                            : "  The sample season: " + sampleFolder + "\n";
  // Sections are parted by a blank line, except the description, which follows the synopsis
  // directly, and the two folder lines, which belong to the Data section.
  return synopsis() + DESCRIPTION + "\n" + OPTIONS + "\n" + COMMANDS + "\n" + ENVIRONMENT + "\n" +
         DATA + data + sample + "\n" + EXIT_STATUS;
}

// The version is a macro set by the build, and the #error at the top stops a build that does not
// define it.
std::string versionText() {
  return std::string("tallyhawk ") + TALLYHAWK_VERSION + "\n";
}

}  // namespace tallyhawk
