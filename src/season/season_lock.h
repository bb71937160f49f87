// One Tallyhawk per season folder. Two of them on one folder would overwrite each
// other's bets and settings, so the first takes an advisory lock (flock) on a file
// of its own in the folder and holds it until it ends, whichever way: the kernel lets
// the lock go with the process, so a crash or a kill leaves nothing stale behind.
// The holder writes its process number into the file for the message of the one
// that finds the season taken.
#pragma once

#include <string>

namespace tallyhawk {

inline constexpr const char* LOCK_FILE = ".tallyhawk.lock";

class SeasonLock {
 public:
  SeasonLock() = default;  // holds nothing
  explicit SeasonLock(int fd) : fd_(fd) {}
  SeasonLock(SeasonLock&& other) noexcept;
  SeasonLock& operator=(SeasonLock&& other) noexcept;
  SeasonLock(const SeasonLock&) = delete;
  SeasonLock& operator=(const SeasonLock&) = delete;
  ~SeasonLock();

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

struct LockAttempt {
  SeasonLock lock;
  // Why the system must not start: another Tallyhawk has the season, or the lock
  // file is not one. Empty otherwise, also in a folder that cannot take a lock file
  // at all (one that cannot be written, which start-up then reports itself).
  std::string problem;
};

// Locks the season of the current folder.
LockAttempt lockSeason();

}  // namespace tallyhawk
