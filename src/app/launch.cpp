/*
 * Carries out the part of a run that needs no screen. launchWithoutTerminal picks the work by
 * action and answers an exit status, or nothing when the caller should go on. Import, export and a
 * normal run share enterRunFolder, which changes the process's working directory; later steps then
 * work on ".", so relative paths must be settled with that move in mind. claimSeasonFolder also
 * works on the current directory, so it has to follow the move.
 */
#include "app/launch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "app/clock_settings.h"
#include "app/data_folder.h"
#include "app/exchange_commands.h"
#include "app/sample_season.h"
#include "app/usage_text.h"
#include "text/printable_text.h"
#include "ui/console/printer_charset.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;

int problem(const std::string& message) {
  std::fprintf(stderr, "tallyhawk: %s\n", message.c_str());
  return STATUS_PROBLEM;
}

// An empty name means stay in the current folder. Nothing is answered on success, and a status
// when the folder cannot be entered.
std::optional<int> enterSeasonFolder(const std::string& folder) {
  if (folder.empty() || ::chdir(folder.c_str()) == 0) return std::nullopt;
  return problem("cannot use the season folder \"" + printableText(folder) +
                 "\": " + std::strerror(errno));
}

std::string sampleFolderText() {
  std::optional<fs::path> sample = findSampleSeason(runningProgram());
  return sample ? sample->string() : "";
}

std::optional<fs::path> userDataFolder() {
  return dataFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string dataFolderText() {
  std::optional<fs::path> folder = userDataFolder();
  return folder ? printableText(folder->string()) : "";
}

// Names each folder that was tried, so the user can see where the sample would have to be.
std::string sampleMissing(const fs::path& program) {
  std::string looked;
  for (const fs::path& folder : sampleCandidates(program)) {
    looked += " " + printableText(folder.string());
  }
  return "the sample season is not installed (looked in" + looked + ")";
}

// Without -C, a folder that holds no season gives way to the user's data folder,
// made from the sample season at first use.
std::optional<int> enterRunFolder(const Invocation& invocation) {
  // A folder named with -C is entered even if it holds no season; the data folder does not stand
  // in for it. Without -C, a season in the current folder gives an empty name here, and the
  // process stays where it is.
  if (!invocation.seasonFolder.empty() || holdsSeason(".")) {
    return enterSeasonFolder(invocation.seasonFolder);
  }
  std::optional<fs::path> folder = userDataFolder();
  if (!folder) {
    return problem(
        "there is no season here and no data folder (HOME is not set); name a "
        "season folder with -C");
  }
  // The sample is looked up only when the data folder has no season, so later starts do not depend
  // on the sample being installed.
  if (!holdsSeason(*folder)) {
    fs::path program = runningProgram();
    std::optional<fs::path> sample = findSampleSeason(program);
    if (!sample) return problem(sampleMissing(program));
    DataFolderSetUp setUp = setUpDataFolder(*folder, *sample);
    if (setUp.problem) return problem(*setUp.problem);
    if (setUp.made) {
      // Goes to standard error because an export may be the command running, and its standard
      // output must hold nothing but the CSV.
      std::fprintf(stderr, "tallyhawk: made the season folder %s from the sample season\n",
                   printableText(folder->string()).c_str());
    }
  }
  return enterSeasonFolder(folder->string());
}

// The folder as the user's shell finds it: a relative one lies in the -C folder.
std::string folderFromHere(const Invocation& invocation) {
  // This process has already moved into the -C folder, but the user's shell has not. With -C
  // seasons and the target demo, the copy lands in demo as seen from here, and the text must say
  // seasons/demo.
  fs::path target(invocation.sampleTarget);
  if (target.is_relative() && !invocation.seasonFolder.empty()) {
    target = fs::path(invocation.seasonFolder) / target;
  }
  return target.string();
}

// A word the shell takes as it stands: quoted when it holds more than path characters.
std::string shellWord(const std::string& word) {
  constexpr std::string_view PLAIN = "_-./+,:=@%";
  // An empty word is not plain, so it comes out as '' and still counts as one argument.
  bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [&](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || PLAIN.find(c) != std::string_view::npos;
  });
  if (plain) return word;
  std::string quoted = "'";
  // A single quote cannot stand inside single quotes, so each one closes the quotes, adds an
  // escaped quote and opens them again: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

int newSample(const Invocation& invocation) {
  fs::path program = runningProgram();
  std::optional<fs::path> sample = findSampleSeason(program);
  if (!sample) return problem(sampleMissing(program));
  // The copy takes the target as typed, relative to the folder already entered; only the message
  // below uses the path as seen from the shell.
  if (std::optional<std::string> failure = copySampleSeason(*sample, invocation.sampleTarget)) {
    return problem(*failure);
  }
  std::string folder = printableText(folderFromHere(invocation));
  std::printf("The sample season is in %s; start it with: tallyhawk -C %s\n", folder.c_str(),
              shellWord(folder).c_str());
  return 0;
}

// Others who can write in the folder can change or replace the season's files: the
// system refuses their links, but only the folder's mode keeps them out.
void warnOfAnOpenFolder() {
  struct stat folder {};
  // The check only warns, so a failed stat is passed over and does not stop the start.
  if (::stat(".", &folder) != 0) return;
  // Mode 0777 gets the warning. Mode 1777 does not, because the sticky bit keeps others from
  // removing or renaming files they do not own.
  if ((folder.st_mode & S_IWOTH) == 0 || (folder.st_mode & S_ISVTX) != 0) return;
  std::error_code error;
  std::string path = fs::current_path(error).string();
  std::fprintf(stderr,
               "tallyhawk: warning: others can write in the season folder \"%s\" and can change "
               "its files (chmod o-w keeps them out)\n",
               printableText(path).c_str());
}

// Import and export work on the season the program would start on. A relative FILE
// lies in the -C folder, or else where the command was typed, even when the season
// is the user's data folder.
int exchange(const Invocation& invocation) {
  // Answered before a folder is entered, so asking for help neither needs a season nor makes the
  // data folder.
  if (invocation.commandHelp) {
    std::fputs(commandHelpText(invocation.command).c_str(), stdout);
    return 0;
  }
  std::string file = invocation.importFile;
  std::error_code error;
  // Made absolute before enterRunFolder changes directory, or a relative name would be looked up
  // in the season folder. With -C the name stays relative on purpose and resolves after the move.
  if (invocation.seasonFolder.empty() && !file.empty()) {
    fs::path whole = fs::absolute(file, error);
    if (!error) file = whole.string();
  }
  if (std::optional<int> failed = enterRunFolder(invocation)) return *failed;
  // Passes the full path for reading and the word as typed for messages.
  if (invocation.action == Action::Import) return runImportCommand(file, invocation.importFile);
  return runExportCommand(invocation.exportTable, invocation.exportWeek);
}

}  // namespace

std::optional<int> claimSeasonFolder(SeasonLock& lock) {
  LockAttempt attempt = lockSeason();
  if (!attempt.problem.empty()) {
    std::fprintf(stderr, "ERROR:  %s\n", attempt.problem.c_str());
    return STATUS_PROBLEM;
  }
  // Moved out to the caller's object, because `attempt` ends with this function and the lock has
  // to outlast it.
  lock = std::move(attempt.lock);
  warnOfAnOpenFolder();
  return std::nullopt;
}

std::optional<int> launchWithoutTerminal(const Invocation& invocation) {
  switch (invocation.action) {
    case Action::UsageError:
      std::fprintf(stderr, "tallyhawk: %s\n%s", invocation.problem.c_str(),
                   usageText(invocation.command).c_str());
      return STATUS_USAGE;
    case Action::Help:
      std::fputs(helpText(sampleFolderText(), dataFolderText()).c_str(), stdout);
      return 0;
    case Action::Version:
      std::fputs(versionText().c_str(), stdout);
      return 0;
    case Action::NewSample:
      // Entered first so that a relative sample target is resolved inside the -C folder.
      if (std::optional<int> failed = enterSeasonFolder(invocation.seasonFolder)) return failed;
      return newSample(invocation);
    case Action::Import:
    case Action::Export:
      return exchange(invocation);
    case Action::Run:
      // Both settings are checked before enterRunFolder, so a bad value ends the run before a data
      // folder is made.
      if (std::optional<std::string> clock =
              clockSettingsProblem(std::getenv("TALLYHAWK_DATE"), std::getenv("TALLYHAWK_TIME"))) {
        std::fprintf(stderr, "%s\n", clock->c_str());
        return STATUS_PROBLEM;
      }
      if (std::optional<std::string> charset =
              printerCharsetProblem(std::getenv("TALLYHAWK_PRINTER_CHARSET"))) {
        std::fprintf(stderr, "%s\n", charset->c_str());
        return STATUS_PROBLEM;
      }
      return enterRunFolder(invocation);
  }
  return std::nullopt;
}

}  // namespace tallyhawk
