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
#include "season/season_layout.h"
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

// The problem of a write into a new file, in words; nothing for none.
std::optional<std::string> writtenExclusively(const fs::path& file, std::string_view bytes) {
  int fd =
      ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NEW_FILE_MODE);
  if (fd < 0) return std::strerror(errno);
  int error = 0;
  while (!bytes.empty() && error == 0) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) bytes.remove_prefix(static_cast<std::size_t>(n));
    if (n < 0 && errno != EINTR) error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return std::nullopt;
  ::unlink(file.c_str());
  return std::strerror(error);
}

// The copy is made as the system makes a new file, with mode 0666 less the umask
// whatever the sample's own mode (an installed one is read-only), and exclusively:
// nothing is ever overwritten, and no link is followed.
std::optional<std::string> copyOneFile(const fs::path& from, const fs::path& to) {
  auto failed = [&](const std::string& why) {
    return "cannot copy " + inQuotes(from) + " to " + inQuotes(to) + ": " + why;
  };
  errno = 0;
  std::ifstream in(from, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.is_open() || in.bad()) return failed(std::strerror(errno != 0 ? errno : EIO));
  if (std::optional<std::string> problem = writtenExclusively(to, bytes)) return failed(*problem);
  return std::nullopt;
}

}  // namespace

std::vector<fs::path> sampleCandidates(const fs::path& program, const std::string& shape) {
  fs::path bin = program.parent_path();
  std::string suffix = shape.empty() ? "" : "-" + shape;
  return {fs::path((bin / TALLYHAWK_SAMPLE_FROM_BIN).lexically_normal().string() + suffix),
          bin / (BUILD_TREE_SAMPLE + suffix)};
}

std::optional<fs::path> findSampleSeason(const fs::path& program, const std::string& shape) {
  for (const fs::path& folder : sampleCandidates(program, shape)) {
    std::error_code error;
    // The file that tells a season's format is made last, so it marks a whole sample.
    for (const char* marker : {SCHEDULE_FILE, SHAPE_FILE}) {
      if (fs::is_regular_file(folder / marker, error)) return folder;
    }
  }
  return std::nullopt;
}

std::optional<std::string> newFolderProblem(const fs::path& target, const std::string& what) {
  std::error_code error;
  fs::file_status status = fs::status(target, error);
  if (!fs::exists(status)) return std::nullopt;
  if (!fs::is_directory(status)) return inQuotes(target) + " exists and is not a folder";
  bool empty = fs::is_empty(target, error);
  if (error) return "cannot read " + inQuotes(target) + ": " + error.message();
  if (!empty)
    return inQuotes(target) + " is not empty; " + what + " goes only into a new or empty folder";
  return std::nullopt;
}

std::optional<std::string> makeNewFolder(const fs::path& target, const std::string& what) {
  if (std::optional<std::string> problem = newFolderProblem(target, what)) return problem;
  std::error_code error;
  if (fs::is_directory(target, error) || fs::create_directory(target, error)) return std::nullopt;
  return "cannot make the folder " + inQuotes(target) + ": " + error.message();
}

std::optional<std::string> writeNewFile(const fs::path& file, const std::string& bytes) {
  if (std::optional<std::string> problem = writtenExclusively(file, bytes))
    return "cannot write " + inQuotes(file) + ": " + *problem;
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
  if (std::optional<std::string> problem = makeNewFolder(target, "the sample")) return problem;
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
