// The sample season that comes with the program, and copying it into a folder of
// the user's. Installed, it lies in share/tallyhawk/sample beside the program's bin
// folder; in the build tree, in season-files beside the program. A copy never
// overwrites anything: it goes into a new or empty folder only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tallyhawk {

// The folders that may hold the sample for a program at `program`, in the order
// they are tried.
std::vector<std::filesystem::path> sampleCandidates(const std::filesystem::path& program);

// The first candidate that holds a whole sample season, if any.
std::optional<std::filesystem::path> findSampleSeason(const std::filesystem::path& program);

// The running program's own path (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path runningProgram();

// Copies every file of `sample` into `target`, which must be missing (it is made,
// but not its parents) or an empty folder. Answers the problem that stopped it.
std::optional<std::string> copySampleSeason(const std::filesystem::path& sample,
                                            const std::filesystem::path& target);

}  // namespace tallyhawk
