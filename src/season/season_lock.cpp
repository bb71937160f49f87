#include "season/season_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "season/data_file.h"

namespace tallyhawk {
namespace {

constexpr mode_t NEW_FILE_MODE = 0666;  // less the umask
// The file's name is the system's own: it is never reached through a link.
constexpr int LOCK_FLAGS = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr std::size_t MOST_DIGITS = 20;
// The holder writes its number just after it took the lock: a little patience.
constexpr int HOLDER_LOOKS = 10;
constexpr std::chrono::milliseconds BETWEEN_LOOKS{10};

std::string lockFileProblem(const std::string& what) {
  return std::string("File < ") + LOCK_FILE + " > " + what;
}

// The process number the holder wrote, or 0.
long holderOf(int fd) {
  for (int look = 0; look < HOLDER_LOOKS; ++look) {
    char text[MOST_DIGITS + 1] = {};
    ssize_t n = ::pread(fd, text, MOST_DIGITS, 0);
    long pid = 0;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
      pid = pid * 10 + (text[i] - '0');
    }
    if (pid > 0) return pid;
    std::this_thread::sleep_for(BETWEEN_LOOKS);
  }
  return 0;
}

// Best effort: a file that cannot take the number (a full disk, a file size limit of
// 0, another user's file) still holds the lock.
void writeHolder(int fd) {
  std::string text = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
    (void)written;
  }
}

std::string takenMessage(int fd) {
  std::string message = "This season is open in another Tallyhawk";
  if (long pid = holderOf(fd); pid > 0) message += " (process " + std::to_string(pid) + ")";
  return message;
}

}  // namespace

SeasonLock::SeasonLock(SeasonLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

SeasonLock& SeasonLock::operator=(SeasonLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

SeasonLock::~SeasonLock() {
  if (fd_ >= 0) ::close(fd_);
}

LockAttempt lockSeason() {
  int fd = ::open(LOCK_FILE, O_RDWR | LOCK_FLAGS, NEW_FILE_MODE);
  bool writable = fd >= 0;
  // Another user's lock file can still be locked, only not written.
  if (fd < 0 && errno == EACCES) fd = ::open(LOCK_FILE, O_RDONLY | LOCK_FLAGS, NEW_FILE_MODE);
  if (fd < 0) {
    if (errno == EACCES || errno == EROFS) return {};  // a folder no one can write in
    return {SeasonLock(),
            lockFileProblem(std::string("Cannot Be Opened: ") + std::strerror(errno))};
  }
  SeasonLock lock(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    return {SeasonLock(), lockFileProblem(NOT_A_REGULAR_FILE)};
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return {SeasonLock(), takenMessage(fd)};
    if (errno != EINTR) return {};  // a file system without locks: the season is unguarded
  }
  if (writable) writeHolder(fd);
  return {std::move(lock), ""};
}

}  // namespace tallyhawk
