#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyhawk {
namespace {

struct Case {
  std::vector<std::string> words;
  bool noColour;
  Action action;
  bool mono;    // monochromeDisplay
  bool scheme;  // monochromeScheme
  std::string season;
  std::string sample;
  std::string problem;
};

std::string described(const Case& c) {
  std::string text = c.noColour ? "NO_COLOR" : "";
  for (const std::string& word : c.words) text += " [" + word + "]";
  return text;
}

TEST(CommandLine, WordsAndSettings) {
  using enum Action;
  const std::vector<Case> cases = {
      {{}, false, Run, false, false, "", "", ""},
      // The switches of old: anywhere in the words that are not options, any case.
      {{"/B"}, false, Run, true, false, "", "", ""},
      {{"x/m"}, false, Run, false, true, "", "", ""},
      {{"/b/M"}, false, Run, true, true, "", "", ""},
      {{"/X", "word"}, false, Run, false, false, "", "", ""},
      {{"--mono", "--monochrome-scheme"}, false, Run, true, true, "", "", ""},
      {{}, true, Run, true, false, "", "", ""},
      {{"/M"}, true, Run, true, true, "", "", ""},
      // A folder is no switch, even when its name holds "/b" or "/m".
      {{"-C", "/home/bob/mine"}, false, Run, false, false, "/home/bob/mine", "", ""},
      {{"--season=/srv/b/m", "/m"}, false, Run, false, true, "/srv/b/m", "", ""},
      {{"-Cseason", "/B"}, false, Run, true, false, "season", "", ""},
      {{"-C", "a", "-C", "b"}, false, Run, false, false, "a/b", "", ""},
      {{"-C", "a", "-C", "/abs"}, false, Run, false, false, "/abs", "", ""},
      // After "--" every word counts for the switches, even one that starts with "-".
      {{"--", "-x/B"}, false, Run, true, false, "", "", ""},
      {{"--", "--help"}, false, Run, false, false, "", "", ""},
      {{"--help"}, false, Help, false, false, "", "", ""},
      {{"-h"}, false, Help, false, false, "", "", ""},
      {{"--version", "--help"}, false, Help, false, false, "", "", ""},
      {{"-V"}, false, Version, false, false, "", "", ""},
      {{"--version", "--new-sample", "s"}, false, Version, false, false, "", "s", ""},
      {{"--new-sample", "mine"}, false, NewSample, false, false, "", "mine", ""},
      {{"-C", "/tmp", "--new-sample=x"}, false, NewSample, false, false, "/tmp", "x", ""},
      // Usage errors win over everything else.
      {{"--bogus"}, false, UsageError, false, false, "", "", "unknown option '--bogus'"},
      {{"--help", "-x"}, false, UsageError, false, false, "", "", "unknown option '-x'"},
      {{"-"}, false, UsageError, false, false, "", "", "unknown option '-'"},
      {{"-hV"}, false, UsageError, false, false, "", "", "unknown option '-hV'"},
      {{"--seas", "x"}, false, UsageError, false, false, "", "", "unknown option '--seas'"},
      {{"-C"}, false, UsageError, false, false, "", "", "option '--season' needs a folder"},
      {{"--season="}, false, UsageError, false, false, "", "", "option '--season' needs a folder"},
      {{"-C", ""}, false, UsageError, false, false, "", "", "option '--season' needs a folder"},
      {{"/B", "--new-sample"},
       false,
       UsageError,
       false,
       false,
       "",
       "",
       "option '--new-sample' needs a folder"},
      {{"--mono=yes"}, false, UsageError, false, false, "", "", "option '--mono' takes no value"},
      {{"--help=all"}, false, UsageError, false, false, "", "", "option '--help' takes no value"},
  };
  for (const Case& c : cases) {
    Invocation got = parseInvocation(c.words, c.noColour);
    SCOPED_TRACE(described(c));
    EXPECT_EQ(got.action, c.action);
    EXPECT_EQ(got.problem, c.problem);
    if (c.action == UsageError) continue;
    EXPECT_EQ(got.switches.monochromeDisplay, c.mono);
    EXPECT_EQ(got.switches.monochromeScheme, c.scheme);
    EXPECT_EQ(got.seasonFolder, c.season);
    EXPECT_EQ(got.sampleTarget, c.sample);
  }
}

}  // namespace
}  // namespace tallyhawk

namespace tallyhawk {
namespace {

TEST(CommandLine, ExportNamesItsTable) {
  struct ExportCase {
    std::vector<std::string> words;
    Action action;
    std::string table;
    std::string problem;
  };
  const ExportCase cases[] = {
      {{"export", "record"}, Action::Export, "record", ""},
      {{"-C", "s", "export", "clv"}, Action::Export, "clv", ""},
      {{"export", "clv", "--help"}, Action::Help, "clv", ""},
      {{"/B", "export", "record"}, Action::Run, "", ""},  // switch words of old, not a command
      {{"--", "export", "record"}, Action::Run, "", ""},
      {{"export"}, Action::UsageError, "", "export needs a table: record or clv"},
      {{"export", "ytd"}, Action::UsageError, "", "export has no table 'ytd' (record, clv)"},
      {{"export", "record", "clv"}, Action::UsageError, "", "export takes one table, not 'clv'"},
  };
  for (const ExportCase& c : cases) {
    Invocation got = parseInvocation(c.words, false);
    EXPECT_EQ(got.action, c.action) << c.words.size() << " words from " << c.words[0];
    EXPECT_EQ(got.exportTable, c.table) << c.words[0];
    EXPECT_EQ(got.problem, c.problem) << c.words[0];
  }
}

}  // namespace
}  // namespace tallyhawk
