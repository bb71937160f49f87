// The user's own season folder, for a start without -C in a folder that holds no
// season: $XDG_DATA_HOME/tallyhawk, or ~/.local/share/tallyhawk when that is unset.
// It is made from the sample season at first use, whole or not at all: the copy goes
// into a new folder beside it, which is then renamed into place.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tallyhawk {

// The data folder from the two settings (either may be null); nothing when neither
// names an absolute folder. A relative XDG_DATA_HOME counts as unset.
std::optional<std::filesystem::path> dataFolderFrom(const char* xdgDataHome, const char* home);

// The folder holds a season, or at least a file of one: a classic start-up file or
// a shaped season's shape.
bool holdsSeason(const std::filesystem::path& folder);

struct DataFolderSetUp {
  std::optional<std::string> problem;  // what stopped it
  bool made = false;                   // the folder was made from the sample just now
};

// Makes `folder` from `sample` unless it holds a season already; a folder that is
// there, not empty and holds no season is left alone and named as the problem. The
// folders above it are made as needed, readable by the user alone.
DataFolderSetUp setUpDataFolder(const std::filesystem::path& folder,
                                const std::filesystem::path& sample);

}  // namespace tallyhawk
