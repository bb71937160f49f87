#include "season/file_replace.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "season/data_file.h"

namespace tallyhawk {
namespace {

constexpr const char* UNIQUE_ENDING = ".XXXXXX";
constexpr mode_t NEW_FILE_MODE = 0666;  // less the umask
constexpr mode_t PERMISSION_BITS = 07777;

[[noreturn]] void failWith(const std::string& name, int error) {
  throw DataFileError(name, std::string("Cannot Be Written: ") + std::strerror(error));
}

mode_t modeLessUmask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return NEW_FILE_MODE & ~mask;
}

// The old file's mode and, where allowed, its owner and group; a failure leaves the
// temporary file's own mode, 0600, which lets no one else in.
void takeOldFilesModes(int fd, const std::string& name) {
  struct stat old {};
  if (::stat(name.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
    ::fchmod(fd, modeLessUmask());
    return;
  }
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    // A user may give a file only to a group of their own: then at least the group.
    int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    (void)groupOnly;
  }
  ::fchmod(fd, old.st_mode & PERMISSION_BITS);
}

// Writes and syncs the temporary file; the error number of the step that failed, or 0.
int writeSynced(int fd, std::span<const std::uint8_t> bytes) {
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
  return name + UNIQUE_ENDING;
}

void replaceFile(const std::string& name, std::span<const std::uint8_t> bytes) {
  std::string temporary = replacementName(name);
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) failWith(name, errno);
  takeOldFilesModes(fd, name);
  int error = writeSynced(fd, bytes);
  if (error == 0 && ::rename(temporary.c_str(), name.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    failWith(name, error);
  }
  syncFolderOf(name);
}

}  // namespace tallyhawk
