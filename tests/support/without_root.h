// Root may write any file, so a test of what a read-only file refuses runs its
// check as another user: as root, in a child process that has given up root for
// "nobody" (the folder is opened to it first); otherwise in the test itself.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace tallyhawk::testing {

// Runs the check and answers its report: empty when all was well, otherwise what
// went wrong (a child that ended otherwise says how).
std::string runWithoutRoot(const std::filesystem::path& folder,
                           const std::function<std::string()>& check);

}  // namespace tallyhawk::testing
