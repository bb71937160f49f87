#include "app/usage_text.h"

#ifndef TALLYHAWK_VERSION
#error "TALLYHAWK_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace tallyhawk {
namespace {

constexpr const char* SYNOPSIS =
    "Usage: tallyhawk [-C DIR] [--mono] [--monochrome-scheme] [/B] [/M]\n"
    "       tallyhawk [-C DIR] --new-sample DIR\n"
    "       tallyhawk [-C DIR] export record|clv\n"
    "       tallyhawk --help | --version\n";

constexpr const char* DESCRIPTION =
    "Follow one football season and bet on it, full screen in an 80x25 terminal\n"
    "(80x24 will do).\n";

constexpr const char* OPTIONS =
    "Options:\n"
    "  /B, --mono               treat the display as monochrome\n"
    "  /M, --monochrome-scheme  use the Monochrome colour scheme (it is kept at exit)\n"
    "  -C, --season DIR         run in the season folder DIR instead of the current one\n"
    "  /B and /M count anywhere among the words that are not options, in any case.\n";

constexpr const char* COMMANDS =
    "Commands (each prints, then ends without starting the screen):\n"
    "  -h, --help               show this help\n"
    "  -V, --version            show the name and version\n"
    "      --new-sample DIR     copy the sample season into DIR, a new or empty folder\n"
    "  export record            the season walked forward game by game, both ratings'\n"
    "                           plays and how they went, as CSV on standard output\n"
    "  export clv               every side and totals bet with its closing-line value\n";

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

constexpr const char* DATA =
    "Data:\n"
    "  A season is ten files in one folder, the current one or DIR of -C:\n"
    "  SCHED94P.DAT ZEB1993.DAT POST94.DAT BETS94P.DAT PICKS94P.DAT TEAMS.DAT\n"
    "  CONFIG.DAT ZEB.IDX ZEB.TXT ZEB-OPN.DAT. Settings are written at exit.\n"
    "  Without -C, and with no season in the current folder, the season folder is\n"
    "  $XDG_DATA_HOME/tallyhawk (~/.local/share/tallyhawk when XDG_DATA_HOME is\n"
    "  unset), made from the sample season at first use.\n";

constexpr const char* EXIT_STATUS =
    "Exit status: 0 done, 1 a problem (a message says which), 2 a wrong command line,\n"
    "128+N ended by signal N. See also: man tallyhawk\n";

}  // namespace

std::string usageText() {
  return std::string(SYNOPSIS) + "Try 'tallyhawk --help' for more.\n";
}

std::string helpText(const std::string& sampleFolder, const std::string& dataFolder) {
  std::string data = dataFolder.empty() ? "  There is no data folder: HOME is not set.\n"
                                        : "  The data folder: " + dataFolder + "\n";
  std::string sample = sampleFolder.empty() ? "  The sample season is not installed.\n"
                                            : "  The sample season: " + sampleFolder + "\n";
  return std::string(SYNOPSIS) + DESCRIPTION + "\n" + OPTIONS + "\n" + COMMANDS + "\n" +
         ENVIRONMENT + "\n" + DATA + data + sample + "\n" + EXIT_STATUS;
}

std::string versionText() {
  return std::string("tallyhawk ") + TALLYHAWK_VERSION + "\n";
}

}  // namespace tallyhawk
