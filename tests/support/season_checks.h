// What a season folder must hold after any use of the program, whatever was typed:
// the ten files and nothing else, every growing file whole records, the files and
// fields no command writes as they were supplied, and in the fields commands do
// write only values of the kinds they write. Each problem found is one line of text.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tallyhawk::testing {

// `supplied` holds the files as the folder started with.
std::vector<std::string> seasonProblems(const std::filesystem::path& folder,
                                        const std::filesystem::path& supplied);

}  // namespace tallyhawk::testing
