#include "app/launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/clock_settings.h"
#include "app/sample_season.h"
#include "app/usage_text.h"
#include "ui/console/printer_charset.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;

int problem(const std::string& message) {
  std::fprintf(stderr, "tallyhawk: %s\n", message.c_str());
  return STATUS_PROBLEM;
}

std::optional<int> enterSeasonFolder(const std::string& folder) {
  if (folder.empty() || ::chdir(folder.c_str()) == 0) return std::nullopt;
  return problem("cannot use the season folder \"" + folder + "\": " + std::strerror(errno));
}

std::string sampleFolderText() {
  std::optional<fs::path> sample = findSampleSeason(runningProgram());
  return sample ? sample->string() : "";
}

int newSample(const std::string& target) {
  fs::path program = runningProgram();
  std::optional<fs::path> sample = findSampleSeason(program);
  if (!sample) {
    std::string looked;
    for (const fs::path& folder : sampleCandidates(program)) looked += " " + folder.string();
    return problem("the sample season is not installed (looked in" + looked + ")");
  }
  try {
    if (std::optional<std::string> failure = copySampleSeason(*sample, target)) {
      return problem(*failure);
    }
  } catch (const fs::filesystem_error& error) {  // the sample folder failed while read
    return problem(error.what());
  }
  std::printf("The sample season is in %s; start it with: tallyhawk -C %s\n", target.c_str(),
              target.c_str());
  return 0;
}

}  // namespace

std::optional<int> launchWithoutTerminal(const Invocation& invocation) {
  switch (invocation.action) {
    case Action::UsageError:
      std::fprintf(stderr, "tallyhawk: %s\n%s", invocation.problem.c_str(), usageText().c_str());
      return STATUS_USAGE;
    case Action::Help:
      std::fputs(helpText(sampleFolderText()).c_str(), stdout);
      return 0;
    case Action::Version:
      std::fputs(versionText().c_str(), stdout);
      return 0;
    case Action::NewSample:
      if (std::optional<int> failed = enterSeasonFolder(invocation.seasonFolder)) return failed;
      return newSample(invocation.sampleTarget);
    case Action::Run:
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
      return enterSeasonFolder(invocation.seasonFolder);
  }
  return std::nullopt;
}

}  // namespace tallyhawk
