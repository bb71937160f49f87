/*
 * Feeds lists of words to the command-line parser and compares the invocation it returns: an
 * action, the display switches, folders, the command's own arguments and, for a usage error, the
 * exact message. The first table covers the general options and the old slash switches, the second
 * test the making of a season and the sample's shape, and the last table the import and export
 * commands. Parsing is a plain call from words to result, so the rows are independent and a new
 * rule can be pinned by adding one row.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tallyhawk {
namespace {

// One row of the first table: the words and the NO_COLOR setting go in, the rest is the expected
// outcome. For a usage error only the action and the problem are compared, so the other fields of
// such a row have no effect.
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

// Brackets keep word limits visible in a failure message, even for an empty word: {"-C", ""} reads
// " [-C] []".
std::string described(const Case& c) {
  std::string text = c.noColour ? "NO_COLOR" : "";
  for (const std::string& word : c.words) text += " [" + word + "]";
  return text;
}

TEST(CommandLine, WordsAndSettings) {
  using enum Action;
  // The rows fix an order of precedence: a usage error beats help, help beats version, and version
  // beats making a sample, although the sample's folder is still recorded. NO_COLOR sets the
  // display switch but not the scheme, so adding "/M" gives both. A second -C is taken relative to
  // the first, "a" then "b" giving "a/b", unless it is absolute. Short options cannot be run
  // together ("-hV") nor long ones shortened ("--seas"), while an unknown slash word such as "/X"
  // is no error.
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
    // What a refused command line leaves in the switches and folders is not pinned by this table,
    // so the comparison stops at the message.
    if (c.action == UsageError) continue;
    EXPECT_EQ(got.switches.monochromeDisplay, c.mono);
    EXPECT_EQ(got.switches.monochromeScheme, c.scheme);
    EXPECT_EQ(got.seasonFolder, c.season);
    EXPECT_EQ(got.sampleTarget, c.sample);
  }
}

// "new-season" as the first word, then its folder and its files in any order; the
// sample's shape goes with --new-sample.
TEST(CommandLine, NewSeasonAndTheSamplesShape) {
  // The words mix both ways of giving a value, "--schedule=s.csv" and "--teams t.csv", and put the
  // folder between options, so neither order nor form may matter. The league name is one word
  // holding a space and must come through unsplit.
  Invocation made = parseInvocation({"new-season", "--schedule=s.csv", "dir", "--teams", "t.csv",
                                     "--league", "My League", "--last-season", "r.csv"},
                                    false);
  // Stops the test when the words are refused, and prints the parser's reason instead of a row of
  // field mismatches.
  ASSERT_EQ(made.action, Action::NewSeason) << made.problem;
  EXPECT_EQ(made.newSeason.folder, "dir");
  EXPECT_EQ(made.newSeason.teams, "t.csv");
  EXPECT_EQ(made.newSeason.schedule, "s.csv");
  // Not among the words, so it stays empty without being an error; a missing --teams, by contrast,
  // is refused below.
  EXPECT_EQ(made.newSeason.postSeason, "");
  EXPECT_EQ(made.newSeason.lastSeason, "r.csv");
  EXPECT_EQ(made.newSeason.league, "My League");
  struct Refused {
    std::vector<std::string> words;
    std::string problem;
  };
  // An option left out and an option without its value give different messages: no --teams is
  // "missing", while a final --schedule "needs a file". After "new-season" the general options are
  // no longer known, which is why --mono is refused there. The two --shape rows have no command
  // word, and their messages carry no "new-season:" in front.
  for (const Refused& r : std::vector<Refused>{
           {{"new-season", "--teams", "t", "--schedule", "s"},
            "new-season: the folder to make the season in is missing"},
           {{"new-season", "d", "--schedule", "s"}, "new-season: option '--teams' is missing"},
           {{"new-season", "d", "--teams", "t", "--schedule"},
            "new-season: option '--schedule' needs a file"},
           {{"new-season", "d", "e", "--teams", "t", "--schedule", "s"},
            "new-season: one folder only, not 'd' and 'e'"},
           {{"new-season", "d", "--teams", "t", "--schedule", "s", "--mono"},
            "new-season: unknown option '--mono'"},
           {{"--shape", "2026"}, "option '--shape' goes with '--new-sample'"},
           {{"--new-sample", "d", "--shape", "1995"},
            "no sample of the shape '1995'; there are the 1994 one (the default) and 2026"},
       }) {
    Invocation got = parseInvocation(r.words, false);
    EXPECT_EQ(got.action, Action::UsageError) << r.problem;
    EXPECT_EQ(got.problem, r.problem);
  }
  Invocation sample = parseInvocation({"--new-sample", "d", "--shape=2026"}, false);
  EXPECT_EQ(sample.action, Action::NewSample);
  EXPECT_EQ(sample.sampleShape, "2026");
}

// The commands: the first word that is no option names one, and the words after it
// are its own.
TEST(CommandLine, ImportAndExportWords) {
  using enum Action;
  // An empty `week` means that no week was given, which differs from a week that was refused.
  struct CommandCase {
    std::vector<std::string> words;
    Action action;
    bool commandHelp;
    std::string season, file, table;
    std::optional<int> week;
    std::string problem;
  };
  // Help after a command keeps the command's action and sets a flag, so "import --help" needs no
  // FILE. In "--help import x" the general help wins, yet the file name is still read. A "--"
  // after the command lets a file name start with "-", as "-odd.csv" does. A week of 0 and a week
  // left out share one message, which quotes what was given: '0' or ''.
  const std::vector<CommandCase> cases = {
      {{"import", "week1.csv"}, Import, false, "", "week1.csv", "", std::nullopt, ""},
      {{"-C", "s", "import", "--", "-odd.csv"}, Import, false, "s", "-odd.csv", "", std::nullopt, ""},
      {{"import", "--help"}, Import, true, "", "", "", std::nullopt, ""},
      {{"export", "bets"}, Export, false, "", "", "bets", std::nullopt, ""},
      {{"export", "--week", "3", "games"}, Export, false, "", "", "games", 3, ""},
      {{"export", "ytd", "--week=21"}, Export, false, "", "", "ytd", 21, ""},
      {{"export", "-h"}, Export, true, "", "", "", std::nullopt, ""},
      {{"-C", "s", "export", "record"}, Export, false, "s", "", "record", std::nullopt, ""},
      {{"export", "clv", "--week", "4"}, Export, false, "", "", "clv", 4, ""},
      // A command word after another word is a word like any other.
      {{"/B", "import", "x"}, Run, false, "", "", "", std::nullopt, ""},
      {{"--help", "import", "x"}, Help, false, "", "x", "", std::nullopt, ""},
      {{"import"}, UsageError, false, "", "", "", std::nullopt, "import needs a FILE"},
      {{"import", "a", "b"}, UsageError, false, "", "", "", std::nullopt,
       "import takes one FILE, not also 'b'"},
      {{"import", "-C", "x", "a"}, UsageError, false, "", "", "", std::nullopt,
       "unknown option '-C' of import"},
      {{"export", "bet"}, UsageError, false, "", "", "", std::nullopt,
       "export has no table 'bet' (bets, picks, games, ytd, record or clv)"},
      {{"export", "games", "--week", "0"}, UsageError, false, "", "", "", std::nullopt,
       "option '--week' needs a week from 1 to 99, not '0'"},
      {{"export", "games", "--week"}, UsageError, false, "", "", "", std::nullopt,
       "option '--week' needs a week from 1 to 99, not ''"},
      {{"import", "f", "--week", "2"}, UsageError, false, "", "", "", std::nullopt,
       "unknown option '--week' of import"},
  };
  for (const CommandCase& c : cases) {
    Invocation got = parseInvocation(c.words, false);
    std::string words;
    for (const std::string& word : c.words) words += " [" + word + "]";
    SCOPED_TRACE(words);
    EXPECT_EQ(got.action, c.action);
    EXPECT_EQ(got.problem, c.problem);
    // Unlike the first table, this one compares the remaining fields after a usage error too. A
    // refused command must therefore leave them at their defaults: "import a b" reports the second
    // name and does not keep "a" as the file.
    EXPECT_EQ(got.commandHelp, c.commandHelp);
    EXPECT_EQ(got.seasonFolder, c.season);
    EXPECT_EQ(got.importFile, c.file);
    EXPECT_EQ(got.exportTable, c.table);
    EXPECT_EQ(got.exportWeek, c.week);
  }
}

}  // namespace
}  // namespace tallyhawk
