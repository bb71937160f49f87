#include "season/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "season/data_file.h"

namespace tallyhawk {
namespace {

constexpr const char* REPLACEMENT_SUFFIX = ".new";

[[noreturn]] void failWith(const std::string& name, int error) {
  throw DataFileError(name, std::string("Cannot Be Written: ") + std::strerror(error));
}

// Writes and syncs the temporary file; the error number of the step that failed, or 0.
int writeSynced(const std::string& temporary, std::span<const std::uint8_t> bytes) {
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  ssize_t n;
  do {
    n = ::write(fd, bytes.data(), bytes.size());
  } while (n < 0 && errno == EINTR);
  int error = 0;
  if (n < 0) error = errno;
  // A regular file takes fewer bytes than asked only when the disk is full.
  if (n >= 0 && static_cast<std::size_t>(n) != bytes.size()) error = ENOSPC;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// The rename is itself made lasting by syncing the folder that holds the name.
void syncFolderOf(const std::string& name) {
  std::filesystem::path folder = std::filesystem::path(name).parent_path();
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the new contents are in place; only their lasting is less sure
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string replacementName(const std::string& name) {
  return name + REPLACEMENT_SUFFIX;
}

void replaceFile(const std::string& name, std::span<const std::uint8_t> bytes) {
  std::string temporary = replacementName(name);
  int error = writeSynced(temporary, bytes);
  if (error == 0 && ::rename(temporary.c_str(), name.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    failWith(name, error);
  }
  syncFolderOf(name);
}

}  // namespace tallyhawk
