// The command line in its two forms at once: the usual options (--help, -C DIR and
// the others) and the switches "/B" and "/M" anywhere in the words that are not
// options, in any case. A first word that is not an option and names a command
// ("import", "export") starts that command, and the words after it are its own.
// Parsing is a pure function of the words and the NO_COLOR setting, so it runs
// before the terminal is touched and a table test can drive it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/new_season.h"
#include "app/startup.h"

namespace tallyhawk {

enum class Action {
  Run,         // start the system (in the season folder, when one was given)
  Help,        // print the help and end
  Version,     // print the name and version and end
  NewSample,   // copy the sample season into a new folder and end
  Import,      // import a CSV file into the season and end
  Export,      // write a table of the season as CSV and end
  NewSeason,   // make a season from CSV files and end
  UsageError,  // print the problem and the usage to standard error, status 2
};

enum class Command { None, Import, Export, NewSeason };

struct Invocation {
  Action action = Action::Run;
  CommandLine switches;             // "/B" and "/M", their long forms and NO_COLOR
  std::string seasonFolder;         // -C / --season; empty for the current folder
  std::string sampleTarget;         // --new-sample
  std::string sampleShape;          // --shape: which sample, "" the 1994 one
  std::string problem;              // for UsageError: the one line that says what is wrong
  Command command = Command::None;  // the command the words named, for its help and usage
  bool commandHelp = false;         // the command's own --help: print it and end
  std::string importFile;
  std::string exportTable;  // "bets", "picks", "games", "ytd", "record" or "clv"
  std::optional<int> exportWeek;
  NewSeasonRequest newSeason;
};

// `words` are the arguments after the program name. `noColour` is true when
// NO_COLOR is set and not empty; it treats the display as monochrome, as "/B" does.
// A usage error wins over everything, then --help, --version, --new-sample and a
// command's own --help.
Invocation parseInvocation(const std::vector<std::string>& words, bool noColour);

}  // namespace tallyhawk
