// The sample seasons that come with the program, and copying one into a folder of
// the user's. Installed, the 1994 sample lies in share/tallyhawk/sample beside the
// program's bin folder and the 2026 one in share/tallyhawk/sample-2026; in the build
// tree, in season-files and season-files-2026 beside the program. A copy never
// overwrites anything: it goes into a new or empty folder only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tallyhawk {

// The samples by the shape given to --shape: "" the 1994 one, "2026" the other.
inline constexpr const char* SAMPLE_SHAPES[] = {"", "2026"};

// The folders that may hold the sample of a shape for a program at `program`, in
// the order they are tried.
std::vector<std::filesystem::path> sampleCandidates(const std::filesystem::path& program,
                                                    const std::string& shape = "");

// The first candidate that holds a whole sample season, if any.
std::optional<std::filesystem::path> findSampleSeason(const std::filesystem::path& program,
                                                      const std::string& shape = "");

// The running program's own path (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path runningProgram();

// Copies every file of `sample` into `target`, which must be missing (it is made,
// but not its parents) or an empty folder. Answers the problem that stopped it.
std::optional<std::string> copySampleSeason(const std::filesystem::path& sample,
                                            const std::filesystem::path& target);

// The problem that keeps `target` from taking `what` ("the sample", "the season"):
// it is there and is not an empty folder, or cannot be read. Nothing is made.
std::optional<std::string> newFolderProblem(const std::filesystem::path& target,
                                            const std::string& what);
// Makes `target` when it is missing (not its parents); the problem otherwise.
std::optional<std::string> makeNewFolder(const std::filesystem::path& target,
                                         const std::string& what);
// A new file of the bytes, as the system makes files: never over an existing one.
std::optional<std::string> writeNewFile(const std::filesystem::path& file,
                                        const std::string& bytes);

}  // namespace tallyhawk
