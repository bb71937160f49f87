#include "app/sample_season.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "season/file_layout.h"
#include "season/season_lock.h"
#include "text/printable_text.h"

#ifndef TALLYHAWK_SAMPLE_FROM_BIN
#error "TALLYHAWK_SAMPLE_FROM_BIN comes from the install folders in CMakeLists.txt"
#endif

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;

constexpr const char* BUILD_TREE_SAMPLE = "season-files";
constexpr const char* SELF_LINK = "/proc/self/exe";
constexpr mode_t NEW_FILE_MODE = 0666;  // less the umask

std::string inQuotes(const fs::path& path) {
  return "\"" + printableText(path.string()) + "\"";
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

// The copy is made as the system makes a new file, with mode 0666 less the umask
// whatever the sample's own mode (an installed one is read-only), and exclusively:
// nothing is ever overwritten, and no link is followed.
std::optional<std::string> copyOneFile(const fs::path& from, const fs::path& to) {
  auto failed = [&](int error) {
    return "cannot copy " + inQuotes(from) + " to " + inQuotes(to) + ": " + std::strerror(error);
  };
  errno = 0;
  std::ifstream in(from, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.is_open() || in.bad()) return failed(errno != 0 ? errno : EIO);
  int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NEW_FILE_MODE);
  if (fd < 0) return failed(errno);
  std::string_view rest = bytes;
  int error = 0;
  while (!rest.empty() && error == 0) {
    ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n > 0) rest.remove_prefix(static_cast<std::size_t>(n));
    if (n < 0 && errno != EINTR) error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return std::nullopt;
  ::unlink(to.c_str());
  return failed(error);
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
  auto unreadable = [](const fs::path& path, const std::error_code& error) {
    return "cannot read the sample season " + inQuotes(path) + ": " + error.message();
  };
  std::error_code error;
  fs::directory_iterator files(sample, error);
  if (error) return unreadable(sample, error);
  if (std::optional<std::string> problem = prepareTarget(target)) return problem;
  try {
    for (const fs::directory_entry& entry : files) {
      // A sample someone ran the system in has its lock file: that is no season file.
      if (!entry.is_regular_file() || entry.path().filename() == LOCK_FILE) continue;
      std::optional<std::string> problem =
          copyOneFile(entry.path(), target / entry.path().filename());
      if (problem) return problem;
    }
  } catch (const fs::filesystem_error& failure) {  // the sample folder failed while read
    return unreadable(failure.path1(), failure.code());
  }
  return std::nullopt;
}

}  // namespace tallyhawk
