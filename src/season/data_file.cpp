#include "season/data_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace tallyhawk {
namespace {

constexpr mode_t NEW_FILE_MODE = 0666;  // less the umask
constexpr int MOST_LINKS = 8;           // a longer chain of links is not followed
// Opening waits for nothing (a FIFO with no writer, a device) and takes no terminal.
constexpr int OPEN_FLAGS = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

int openFlags(FileAccess access) {
  switch (access) {
    case FileAccess::ReadOnly:
      return O_RDONLY;
    case FileAccess::ReadWrite:
      return O_RDWR;
    case FileAccess::ReadWriteCreate:
      return O_RDWR | O_CREAT;
  }
  return O_RDONLY;
}

[[noreturn]] void failOpening(const std::string& name, int error) {
  throw DataFileError(name, std::string("Cannot Be Opened: ") + std::strerror(error));
}

// A name that is there as something else than a file or a link: a FIFO, a device,
// a folder, a socket. It is never opened, so opening it can have no effect.
void refuseIfNotAFile(const std::string& name, const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
    throw DataFileError(name, NOT_A_REGULAR_FILE);
  }
}

// Where the link `path` leads, when the user owns it. The link is held open while it
// is read, so it cannot be swapped for another between the check and the reading.
std::string ownLinkTarget(const std::string& name, const std::string& path) {
  int link = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (link < 0) failOpening(name, errno);
  struct stat st {};
  int error = ::fstat(link, &st) == 0 ? 0 : errno;
  if (error == 0 && !S_ISLNK(st.st_mode)) error = ELOOP;  // a link further up the path
  bool own = error == 0 && st.st_uid == ::geteuid();
  char target[PATH_MAX];
  ssize_t length = own ? ::readlinkat(link, "", target, sizeof target) : 0;
  if (length < 0) {
    error = errno;
  } else if (static_cast<std::size_t>(length) >= sizeof target) {
    error = ENAMETOOLONG;
  }
  ::close(link);
  if (error != 0) failOpening(name, error);
  if (!own) throw DataFileError(name, ANOTHER_USERS_LINK);
  std::string to(target, static_cast<std::size_t>(length));
  if (to.starts_with('/')) return to;
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? to : path.substr(0, slash + 1) + to;
}

// The descriptor, when it is a regular file, made blocking again for its reads.
int regularFile(const std::string& name, int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int error = errno;
    ::close(fd);
    failOpening(name, error);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw DataFileError(name, NOT_A_REGULAR_FILE);
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

int openDataFile(const std::string& name, FileAccess access) {
  std::string path = name;
  for (int links = 0;; ++links) {
    refuseIfNotAFile(name, path);
    int fd = ::open(path.c_str(), openFlags(access) | OPEN_FLAGS, NEW_FILE_MODE);
    if (fd >= 0) return regularFile(name, fd);
    if (errno != ELOOP || links == MOST_LINKS) failOpening(name, errno);
    path = ownLinkTarget(name, path);
  }
}

}  // namespace

std::optional<std::string> dataFileProblem(const std::string& name) {
  struct stat st {};
  if (::lstat(name.c_str(), &st) != 0) return std::nullopt;
  if (S_ISLNK(st.st_mode)) {
    if (st.st_uid != ::geteuid()) return ANOTHER_USERS_LINK;
    if (::stat(name.c_str(), &st) != 0) return std::nullopt;  // a link to nothing yet
  }
  if (!S_ISREG(st.st_mode)) return NOT_A_REGULAR_FILE;
  return std::nullopt;
}

DataFile::DataFile(std::string name, FileAccess access)
    : name_(std::move(name)), fd_(openDataFile(name_, access)) {}

DataFile::DataFile(DataFile&& other) noexcept
    : name_(std::move(other.name_)), fd_(std::exchange(other.fd_, -1)) {}

DataFile& DataFile::operator=(DataFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    name_ = std::move(other.name_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DataFile::~DataFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<DataFile> DataFile::openIfPresent(const std::string& name) {
  try {
    return DataFile(name, FileAccess::ReadOnly);
  } catch (const DataFileError&) {
    return std::nullopt;
  }
}

void DataFile::fail(const std::string& what) const {
  throw DataFileError(name_, what + ": " + std::strerror(errno));
}

long DataFile::length() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) fail("Cannot Be Read");
  return static_cast<long>(st.st_size);
}

void DataFile::read(long offset, std::span<std::uint8_t> out) const {
  if (out.empty()) return;  // an empty span may have no storage at all
  std::size_t done = 0;
  while (done < out.size()) {
    ssize_t n = ::pread(fd_, out.data() + done, out.size() - done,
                        static_cast<off_t>(offset + static_cast<long>(done)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail("Cannot Be Read");
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  std::memset(out.data() + done, 0, out.size() - done);
}

void DataFile::write(long offset, std::span<const std::uint8_t> data) {
  if (data.empty()) return;
  // One call for the whole record, so that a program stopped at any moment leaves
  // each record as it was or as it became, never half of each. An interrupted call
  // wrote nothing and is made again.
  ssize_t n;
  do {
    n = ::pwrite(fd_, data.data(), data.size(), static_cast<off_t>(offset));
  } while (n < 0 && errno == EINTR);
  if (n < 0) fail("Cannot Be Written");
  if (static_cast<std::size_t>(n) != data.size())
    throw DataFileError(name_, "Cannot Be Written: the record was cut short");
}

}  // namespace tallyhawk
