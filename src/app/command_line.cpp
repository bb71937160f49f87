#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "text/printable_text.h"

namespace tallyhawk {
namespace {

enum class Option { Help, Version, Mono, MonochromeScheme, Season, NewSample };

struct OptionName {
  std::string_view shortName;  // empty when there is none
  std::string_view longName;
  Option option;
  bool takesValue;
};

constexpr std::array<OptionName, 6> OPTIONS = {{
    {"-h", "--help", Option::Help, false},
    {"-V", "--version", Option::Version, false},
    {"", "--mono", Option::Mono, false},
    {"", "--monochrome-scheme", Option::MonochromeScheme, false},
    {"-C", "--season", Option::Season, true},
    {"", "--new-sample", Option::NewSample, true},
}};

constexpr std::string_view END_OF_OPTIONS = "--";
constexpr std::string_view EXPORT_COMMAND = "export";
constexpr std::array<std::string_view, 2> EXPORT_TABLES = {"record", "clv"};

struct Flags {
  bool help = false;
  bool version = false;
  bool newSample = false;
  bool exportTable = false;
};

// One option word split into its name and the value joined to it ("--season=x",
// "-Cx"); `joined` tells a value that is there but empty from one that is not.
struct OptionWord {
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
    if (option.takesValue && !option.shortName.empty() && word.starts_with(option.shortName)) {
      return OptionWord{&option, std::string(word.substr(option.shortName.size())), true};
    }
  }
  return std::nullopt;
}

std::string inQuotes(std::string_view word) {
  return "'" + printableText(word) + "'";
}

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
  }
}

Action chosenAction(const Flags& flags) {
  if (flags.help) return Action::Help;
  if (flags.version) return Action::Version;
  if (flags.newSample) return Action::NewSample;
  if (flags.exportTable) return Action::Export;
  return Action::Run;
}

Invocation usageError(const std::string& problem) {
  Invocation invocation;
  invocation.action = Action::UsageError;
  invocation.problem = problem;
  return invocation;
}

// "export TABLE" among the words, from `i` on; the problem when it is not that.
std::optional<std::string> exportWords(const std::vector<std::string>& words, std::size_t& i,
                                       Invocation& invocation, Flags& flags) {
  if (i + 1 >= words.size()) return "export needs a table: record or clv";
  const std::string& table = words[++i];
  if (std::find(EXPORT_TABLES.begin(), EXPORT_TABLES.end(), table) == EXPORT_TABLES.end()) {
    return "export has no table " + inQuotes(table) + " (record, clv)";
  }
  invocation.exportTable = table;
  flags.exportTable = true;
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
    if (optionsEnded || !word.starts_with('-')) {
      bool first = switchText.empty() && !flags.exportTable;
      if (!optionsEnded && first && word == EXPORT_COMMAND) {
        if (std::optional<std::string> wrong = exportWords(words, i, invocation, flags))
          return usageError(*wrong);
        continue;
      }
      if (flags.exportTable) return usageError("export takes one table, not " + inQuotes(word));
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
    if (option.takesValue && !found->joined && i + 1 < words.size()) value = words[++i];
    if (option.takesValue && value.empty()) {
      return usageError("option " + inQuotes(option.longName) + " needs a folder");
    }
    apply(invocation, flags, option.option, value);
  }
  CommandLine dosSwitches = parseCommandLine(switchText);
  invocation.switches.monochromeDisplay |= dosSwitches.monochromeDisplay || noColour;
  invocation.switches.monochromeScheme |= dosSwitches.monochromeScheme;
  invocation.action = chosenAction(flags);
  return invocation;
}

}  // namespace tallyhawk
