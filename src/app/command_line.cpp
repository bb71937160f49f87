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

struct Flags {
  bool help = false;
  bool version = false;
  bool newSample = false;
  bool shape = false;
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
    case Option::Shape:
      flags.shape = true;
      invocation.sampleShape = value;
      break;
  }
}

Action chosenAction(const Flags& flags) {
  if (flags.help) return Action::Help;
  if (flags.version) return Action::Version;
  if (flags.newSample) return Action::NewSample;
  return Action::Run;
}

Invocation usageError(const std::string& problem) {
  Invocation invocation;
  invocation.action = Action::UsageError;
  invocation.problem = problem;
  return invocation;
}

Invocation newSeasonInvocation(const std::vector<std::string>& words) {
  Invocation invocation;
  invocation.action = Action::NewSeason;
  std::vector<std::string> rest(words.begin() + 1, words.end());
  if (std::optional<std::string> problem = parseNewSeason(rest, invocation.newSeason))
    return usageError(*problem);
  return invocation;
}

bool knownShape(const std::string& shape) {
  return std::find(std::begin(SAMPLE_SHAPES), std::end(SAMPLE_SHAPES), shape) !=
         std::end(SAMPLE_SHAPES);
}

}  // namespace

Invocation parseInvocation(const std::vector<std::string>& words, bool noColour) {
  if (!words.empty() && words.front() == NEW_SEASON_COMMAND) return newSeasonInvocation(words);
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
      const char* what = option.option == Option::Shape ? " needs a year" : " needs a folder";
      return usageError("option " + inQuotes(option.longName) + what);
    }
    apply(invocation, flags, option.option, value);
  }
  if (flags.shape && !flags.newSample)
    return usageError("option '--shape' goes with '--new-sample'");
  if (!knownShape(invocation.sampleShape))
    return usageError("no sample of the shape " + inQuotes(invocation.sampleShape) +
                      "; there are the 1994 one (the default) and 2026");
  CommandLine dosSwitches = parseCommandLine(switchText);
  invocation.switches.monochromeDisplay |= dosSwitches.monochromeDisplay || noColour;
  invocation.switches.monochromeScheme |= dosSwitches.monochromeScheme;
  invocation.action = chosenAction(flags);
  return invocation;
}

}  // namespace tallyhawk
