/*
 * Chooses a per-user season folder and fills it from a sample when it holds no season. The choice
 * depends on two environment strings alone. Filling looks first for a mark of a season, then takes
 * one of two paths: an empty folder that exists is filled in place, and an absent one is built
 * under a temporary name and renamed. Failures come back as text in the result, and nothing is
 * kept between calls.
 */
#include "app/data_folder.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "app/sample_season.h"
#include "season/file_layout.h"
#include "season/season_layout.h"
#include "text/printable_text.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;

constexpr const char* FOLDER_NAME = "tallyhawk";
constexpr const char* DEFAULT_DATA_HOME = ".local/share";  // under HOME
constexpr mode_t PRIVATE_FOLDER = 0700;
constexpr const char* NEW_FOLDER_PATTERN = ".tallyhawk-new.XXXXXX";

// One of these names is enough for holdsSeason, so even a partial season counts as one and
// setUpDataFolder leaves it alone.
constexpr std::array<const char*, 7> SEASON_MARKS = {
    SHAPE_FILE,         SCHEDULE_FILE,    LAST_SEASON_FILE, HELP_INDEX_FILE,
    OPENING_IMAGE_FILE, POST_SEASON_FILE, TEAMS_FILE};

std::string inQuotes(const fs::path& path) {
  return "\"" + printableText(path.string()) + "\"";
}

// Takes the error number as an argument so that a caller can save errno before clean-up calls
// change it.
std::string failed(const std::string& what, const fs::path& path, int error) {
  return "cannot " + what + " " + inQuotes(path) + ": " + std::strerror(error);
}

// Every missing folder from the root down to `folder`.
std::optional<std::string> makeFolders(const fs::path& folder) {
  std::vector<fs::path> missing;
  std::error_code error;
  // The climb collects the deepest folder first: for /home/a/.local/share with only /home/a
  // present, it lists share, then .local. A dangling link counts as present, because
  // symlink_status does not follow it.
  for (fs::path p = folder; !p.empty() && !fs::exists(fs::symlink_status(p, error));
       p = p.parent_path()) {
    missing.push_back(p);
    // The root is its own parent, so without this stop the climb would not end if the root itself
    // could not be examined.
    if (p == p.parent_path()) break;
  }
  // Walked backwards, so each parent exists before its child. EEXIST passes because another
  // process may have made the folder since the check.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), PRIVATE_FOLDER) != 0 && errno != EEXIST) {
      return failed("make the folder", *it, errno);
    }
  }
  return std::nullopt;
}

bool emptyFolder(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder, error) && fs::is_empty(folder, error) && !error;
}

// The sample copied into a new folder beside `folder`, then renamed to it. A folder
// another Tallyhawk made meanwhile is taken as it is.
DataFolderSetUp copyIntoPlace(const fs::path& folder, const fs::path& sample) {
  // The temporary folder is a sibling of the target, because rename cannot cross file systems.
  // mkdtemp writes the name it chose over the X's in the string.
  std::string pattern = (folder.parent_path() / NEW_FOLDER_PATTERN).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    return {failed("make a folder in", folder.parent_path(), errno), false};
  }
  fs::path fresh(pattern);
  std::error_code ignored;
  if (std::optional<std::string> problem = copySampleSeason(sample, fresh)) {
    fs::remove_all(fresh, ignored);
    return {problem, false};
  }
  // rename replaces an empty folder but fails on one with content, so a season put there meanwhile
  // survives.
  if (::rename(fresh.c_str(), folder.c_str()) == 0) return {std::nullopt, true};
  int error = errno;
  fs::remove_all(fresh, ignored);
  if (holdsSeason(folder)) return {std::nullopt, false};
  return {failed("make the season folder", folder, error), false};
}

}  // namespace

std::optional<fs::path> dataFolderFrom(const char* xdgDataHome, const char* home) {
  // A relative value such as "share" falls through to HOME, where /home/a gives
  // /home/a/.local/share/tallyhawk.
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return fs::path(xdgDataHome) / FOLDER_NAME;
  if (home != nullptr && home[0] == '/') return fs::path(home) / DEFAULT_DATA_HOME / FOLDER_NAME;
  return std::nullopt;
}

bool holdsSeason(const fs::path& folder) {
  for (const char* name : SEASON_MARKS) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(folder / name, error))) return true;
  }
  return false;
}

DataFolderSetUp setUpDataFolder(const fs::path& folder, const fs::path& sample) {
  if (holdsSeason(folder)) return {};
  std::error_code error;
  if (fs::exists(fs::symlink_status(folder, error))) {
    // A folder of the user's own making (or a link to one) is filled where it is.
    if (!emptyFolder(folder)) {
      return {inQuotes(folder) +
                  " holds no season and is not empty; empty it, or name a "
                  "season folder with -C",
              false};
    }
    std::optional<std::string> problem = copySampleSeason(sample, folder);
    return {problem, !problem};
  }
  if (std::optional<std::string> problem = makeFolders(folder.parent_path())) {
    return {problem, false};
  }
  return copyIntoPlace(folder, sample);
}

}  // namespace tallyhawk
