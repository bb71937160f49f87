#include "app/sample_season.h"

#include <system_error>

#include "season/file_layout.h"
#include "text/shown_value.h"

#ifndef TALLYHAWK_SAMPLE_FROM_BIN
#error "TALLYHAWK_SAMPLE_FROM_BIN comes from the install folders in CMakeLists.txt"
#endif

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;

constexpr const char* BUILD_TREE_SAMPLE = "season-files";
constexpr const char* SELF_LINK = "/proc/self/exe";

std::string inQuotes(const fs::path& path) {
  return "\"" + shownValue(path.string()) + "\"";
}

// An empty folder to copy into, made when missing; the problem otherwise.
std::optional<std::string> prepareTarget(const fs::path& target) {
  std::error_code error;
  fs::file_status status = fs::status(target, error);
  if (!fs::exists(status)) {
    if (fs::create_directory(target, error)) return std::nullopt;
    return "cannot make the folder " + inQuotes(target) + ": " + error.message();
  }
  if (!fs::is_directory(status)) return inQuotes(target) + " exists and is not a folder";
  bool empty = fs::is_empty(target, error);
  if (error) return "cannot read " + inQuotes(target) + ": " + error.message();
  if (!empty)
    return inQuotes(target) + " is not empty; the sample goes only into a new or empty folder";
  return std::nullopt;
}

std::optional<std::string> copyOneFile(const fs::path& from, const fs::path& to) {
  std::error_code error;
  // copy_options::none fails on an existing file: nothing is ever overwritten.
  if (!fs::copy_file(from, to, fs::copy_options::none, error)) {
    return "cannot copy " + inQuotes(from) + " to " + inQuotes(to) + ": " + error.message();
  }
  // An installed sample may be read-only; a season's files are written to.
  fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
  if (error) return "cannot make " + inQuotes(to) + " writable: " + error.message();
  return std::nullopt;
}

}  // namespace

std::vector<fs::path> sampleCandidates(const fs::path& program) {
  fs::path bin = program.parent_path();
  return {(bin / TALLYHAWK_SAMPLE_FROM_BIN).lexically_normal(), bin / BUILD_TREE_SAMPLE};
}

std::optional<fs::path> findSampleSeason(const fs::path& program) {
  for (const fs::path& folder : sampleCandidates(program)) {
    std::error_code error;
    // The schedule is made last, so it marks a whole sample.
    if (fs::is_regular_file(folder / SCHEDULE_FILE, error)) return folder;
  }
  return std::nullopt;
}

fs::path runningProgram() {
  std::error_code error;
  fs::path self = fs::read_symlink(SELF_LINK, error);
  return error ? fs::path() : self;
}

std::optional<std::string> copySampleSeason(const fs::path& sample, const fs::path& target) {
  std::error_code error;
  fs::directory_iterator files(sample, error);
  if (error) return "cannot read the sample season " + inQuotes(sample) + ": " + error.message();
  if (std::optional<std::string> problem = prepareTarget(target)) return problem;
  for (const fs::directory_entry& entry : files) {
    if (!entry.is_regular_file()) continue;
    std::optional<std::string> problem =
        copyOneFile(entry.path(), target / entry.path().filename());
    if (problem) return problem;
  }
  return std::nullopt;
}

}  // namespace tallyhawk
