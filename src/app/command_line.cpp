/*
 * Turns the argument words into one Invocation in a single pass from left to right. Option words
 * are looked up in a table and applied as they come, while the first command word hands everything
 * after it to that command's own reader, so general options have to stand before it. Other plain
 * words are gathered into one string for parseCommandLine. Checks that involve several options
 * wait until the pass is over, and the action is chosen last. A problem met on the way stops the
 * reading and comes back as a usage error.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "app/sample_season.h"
#include "text/printable_text.h"

namespace tallyhawk {
namespace {

enum class Option { Help, Version, Mono, MonochromeScheme, Season, NewSample, Shape };

struct OptionName {
  std::string_view shortName;  // empty when there is none
  std::string_view longName;
  Option option;
  // Such an option accepts its value joined or as the next word; the others are refused when a
  // value is joined to them.
  bool takesValue;
};

constexpr std::array<OptionName, 7> OPTIONS = {{
    {"-h", "--help", Option::Help, false},
    {"-V", "--version", Option::Version, false},
    {"", "--mono", Option::Mono, false},
    {"", "--monochrome-scheme", Option::MonochromeScheme, false},
    {"-C", "--season", Option::Season, true},
    {"", "--new-sample", Option::NewSample, true},
    {"", "--shape", Option::Shape, true},
}};

constexpr std::string_view END_OF_OPTIONS = "--";
constexpr std::string_view IMPORT_WORD = "import";
constexpr std::string_view EXPORT_WORD = "export";
constexpr std::string_view WEEK_OPTION = "--week";
// The refusal message in readCommandWords spells these names out again, so a new table has to be
// added there too.
constexpr std::array<std::string_view, 6> EXPORT_TABLES = {"bets", "picks",  "games",
                                                           "ytd",  "record", "clv"};
constexpr int LAST_WEEK_NUMBER = 99;

// Kept apart from the Invocation until all words are read, so that precedence and not word order
// decides the action.
struct Flags {
  bool help = false;
  bool version = false;
  bool newSample = false;
  bool shape = false;
};

// One option word split into its name and the value joined to it ("--season=x",
// "-Cx"); `joined` tells a value that is there but empty from one that is not.
struct OptionWord {
  // Points into the constant OPTIONS table, so it stays valid and nothing owns it.
  const OptionName* name = nullptr;
  std::string value;
  bool joined = false;
};

std::optional<OptionWord> recognised(std::string_view word) {
  for (const OptionName& option : OPTIONS) {
    if (word == option.longName || (!option.shortName.empty() && word == option.shortName)) {
      return OptionWord{&option, "", false};
    }
    std::string longPrefix = std::string(option.longName) + "=";
    if (word.starts_with(longPrefix)) {
      return OptionWord{&option, std::string(word.substr(longPrefix.size())), true};
    }
    // Reached only when the word is not the bare short name. "-Cdata" gives "data" and "-C=data"
    // gives "=data", but "-hx" matches nothing.
    if (option.takesValue && !option.shortName.empty() && word.starts_with(option.shortName)) {
      return OptionWord{&option, std::string(word.substr(option.shortName.size())), true};
    }
  }
  return std::nullopt;
}

std::string inQuotes(std::string_view word) {
  return "'" + printableText(word) + "'";
}

// Expects a value already checked for presence. Season folders add up, "-C a -C b" giving a/b,
// though an absolute second path replaces the first; for the other options with a value the last
// one wins.
void apply(Invocation& invocation, Flags& flags, Option option, const std::string& value) {
  switch (option) {
    case Option::Help:
      flags.help = true;
      break;
    case Option::Version:
      flags.version = true;
      break;
    case Option::Mono:
      invocation.switches.monochromeDisplay = true;
      break;
    case Option::MonochromeScheme:
      invocation.switches.monochromeScheme = true;
      break;
    case Option::Season:
      // A second -C is taken from the first, as make and git take theirs.
      invocation.seasonFolder = (std::filesystem::path(invocation.seasonFolder) / value).string();
      break;
    case Option::NewSample:
      flags.newSample = true;
      invocation.sampleTarget = value;
      break;
    case Option::Shape:
      flags.shape = true;
      invocation.sampleShape = value;
      break;
  }
}

// The order of these tests is the precedence: "--version --help" shows the help, and --new-sample
// wins over a command named after it.
Action chosenAction(const Flags& flags, Command command) {
  if (flags.help) return Action::Help;
  if (flags.version) return Action::Version;
  if (flags.newSample) return Action::NewSample;
  if (command == Command::Import) return Action::Import;
  if (command == Command::Export) return Action::Export;
  if (command == Command::NewSeason) return Action::NewSeason;
  return Action::Run;
}

// Starts from a fresh Invocation, so folders and switches read before the problem do not reach the
// caller.
Invocation usageError(const std::string& problem, Command command = Command::None) {
  Invocation invocation;
  invocation.action = Action::UsageError;
  invocation.problem = problem;
  invocation.command = command;
  return invocation;
}

bool knownShape(const std::string& shape) {
  return std::find(std::begin(SAMPLE_SHAPES), std::end(SAMPLE_SHAPES), shape) !=
         std::end(SAMPLE_SHAPES);
}

Command commandNamed(std::string_view word) {
  if (word == IMPORT_WORD) return Command::Import;
  if (word == EXPORT_WORD) return Command::Export;
  if (word == NEW_SEASON_COMMAND) return Command::NewSeason;
  return Command::None;
}

// Call it for Import or Export only; new-season branches off earlier and would be named "export"
// here.
std::string_view commandWord(Command command) {
  return command == Command::Import ? IMPORT_WORD : EXPORT_WORD;
}

// A week number of --week: 1 to 99, as a whole number.
std::optional<int> weekNumber(std::string_view text) {
  // The length limit also keeps the sum below from overflowing. "07" is week 7, while "007", "+7"
  // and "0" are refused.
  if (text.empty() || text.size() > 2) return std::nullopt;
  int week = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    week = week * 10 + (c - '0');
  }
  if (week < 1 || week > LAST_WEEK_NUMBER) return std::nullopt;
  return week;
}

// The words after new-season: its folder and files, or its --help.
std::optional<std::string> readNewSeasonWords(Invocation& invocation,
                                              const std::vector<std::string>& words,
                                              std::size_t from) {
  std::vector<std::string> rest(words.begin() + static_cast<std::ptrdiff_t>(from), words.end());
  // Help anywhere among the words wins, and parsing is skipped so that an incomplete command can
  // still ask for it.
  invocation.commandHelp = std::any_of(
      rest.begin(), rest.end(), [](const std::string& w) { return w == "-h" || w == "--help"; });
  if (invocation.commandHelp) return std::nullopt;
  return parseNewSeason(rest, invocation.newSeason);
}

// The words after the command's name: its --help, its operand, and for export --week.
std::optional<std::string> readCommandWords(Invocation& invocation,
                                            const std::vector<std::string>& words,
                                            std::size_t from) {
  Command command = invocation.command;
  if (command == Command::NewSeason) return readNewSeasonWords(invocation, words, from);
  std::string name(commandWord(command));
  std::vector<std::string> operands;
  bool optionsEnded = false;
  for (std::size_t i = from; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (!optionsEnded && word == END_OF_OPTIONS) {
      optionsEnded = true;
    } else if (optionsEnded || !word.starts_with('-') || word == "-") {
      // A lone "-" counts as an operand, and after "--" so does a name that begins with a dash.
      operands.push_back(word);
    } else if (word == "-h" || word == "--help") {
      // Reading goes on, so an unknown option later in the line is still refused.
      invocation.commandHelp = true;
    } else if (command == Command::Export &&
               (word == WEEK_OPTION || word.starts_with(std::string(WEEK_OPTION) + "="))) {
      bool joined = word != WEEK_OPTION;
      // "--week 5" takes the next word and moves past it; as the last word it gets an empty value,
      // which weekNumber refuses.
      std::string value =
          joined ? word.substr(WEEK_OPTION.size() + 1) : (i + 1 < words.size() ? words[++i] : "");
      invocation.exportWeek = weekNumber(value);
      if (!invocation.exportWeek)
        return "option '--week' needs a week from 1 to 99, not " + inQuotes(value);
    } else {
      return "unknown option " + inQuotes(word) + " of " + name;
    }
  }
  // Comes before the operand checks, so "import --help" is not refused for its missing FILE.
  if (invocation.commandHelp) return std::nullopt;
  std::string operand = command == Command::Import ? "FILE" : "TABLE";
  if (operands.empty()) return name + " needs a " + operand;
  if (operands.size() > 1)
    return name + " takes one " + operand + ", not also " + inQuotes(operands[1]);
  if (command == Command::Import) {
    invocation.importFile = operands[0];
    return std::nullopt;
  }
  if (std::find(EXPORT_TABLES.begin(), EXPORT_TABLES.end(), operands[0]) == EXPORT_TABLES.end())
    return "export has no table " + inQuotes(operands[0]) +
           " (bets, picks, games, ytd, record or clv)";
  invocation.exportTable = operands[0];
  return std::nullopt;
}

}  // namespace

Invocation parseInvocation(const std::vector<std::string>& words, bool noColour) {
  Invocation invocation;
  Flags flags;
  std::string switchText;  // the words that are not options, for "/B" and "/M"
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (!optionsEnded && word == END_OF_OPTIONS) {
      optionsEnded = true;
      continue;
    }
    // A command counts only while no plain word has come before it: in "/M export bets" all three
    // words become switch text.
    if (!optionsEnded && switchText.empty() && commandNamed(word) != Command::None) {
      invocation.command = commandNamed(word);
      if (std::optional<std::string> problem = readCommandWords(invocation, words, i + 1))
        return usageError(*problem, invocation.command);
      break;
    }
    if (optionsEnded || !word.starts_with('-')) {
      switchText += word + " ";
      continue;
    }
    std::optional<OptionWord> found = recognised(word);
    if (!found) return usageError("unknown option " + inQuotes(word));
    const OptionName& option = *found->name;
    if (!option.takesValue && found->joined) {
      return usageError("option " + inQuotes(option.longName) + " takes no value");
    }
    std::string value = found->value;
    // The next word is taken whatever it looks like, so "-C --mono" names a folder "--mono".
    if (option.takesValue && !found->joined && i + 1 < words.size()) value = words[++i];
    // Catches both "--season=" and a "-C" with nothing after it.
    if (option.takesValue && value.empty()) {
      const char* what = option.option == Option::Shape ? " needs a year" : " needs a folder";
      return usageError("option " + inQuotes(option.longName) + what);
    }
    apply(invocation, flags, option.option, value);
  }
  // Tested before the action is chosen, so even "--help --shape 2026" is refused.
  if (flags.shape && !flags.newSample)
    return usageError("option '--shape' goes with '--new-sample'");
  // Runs without --shape too, so the default shape must itself be in SAMPLE_SHAPES.
  if (!knownShape(invocation.sampleShape))
    return usageError("no sample of the shape " + inQuotes(invocation.sampleShape) +
                      "; there are the 1994 one (the default) and 2026");
  CommandLine dosSwitches = parseCommandLine(switchText);
  // Either spelling can turn a switch on and neither turns it off; noColour affects the display
  // switch but not the scheme.
  invocation.switches.monochromeDisplay |= dosSwitches.monochromeDisplay || noColour;
  invocation.switches.monochromeScheme |= dosSwitches.monochromeScheme;
  invocation.action = chosenAction(flags, invocation.command);
  return invocation;
}

}  // namespace tallyhawk
