// One Tallyhawk per season folder: the lock, the message of the one that finds the
// season taken, and a lock file that is not one.
#include "season/season_lock.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fcntl.h>

#include <filesystem>

#include "support/season_fixture.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;
using testing::SeasonFolder;

// The inner block ends the life of the first attempt, so the third call shows that the lock is
// released with the object and needs no separate step.
TEST(SeasonLock, TheSecondFindsTheSeasonTakenUntilTheFirstEnds) {
  SeasonFolder folder;
  {
    LockAttempt first = lockSeason();
    EXPECT_TRUE(first.lock.held());
    EXPECT_EQ(first.problem, "");
    std::vector<std::uint8_t> number = folder.readFile(LOCK_FILE);
    EXPECT_EQ(std::string(number.begin(), number.end()), std::to_string(getpid()) + "\n");
    // A flock lock belongs to the open file description, not to the process, so a second open
    // conflicts even within this one test.
    LockAttempt second = lockSeason();  // another open of the file, as another program's
    EXPECT_FALSE(second.lock.held());
    EXPECT_EQ(second.problem, "This season is open in another Tallyhawk (process " +
                                  std::to_string(getpid()) + ")");
  }
  LockAttempt again = lockSeason();
  EXPECT_TRUE(again.lock.held()) << "the lock goes with the one that held it";
}

TEST(SeasonLock, AHolderThatWroteNoNumberIsStillAnotherTallyhawk) {
  SeasonFolder folder;
  folder.writeFile(LOCK_FILE, {});
  // Opening and locking by hand skips the writing of the process number, which leaves the file
  // empty while it is held.
  int holder = ::open(LOCK_FILE, O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  // With no number to read, the message leaves out the part in brackets rather than showing an
  // empty or zero process.
  EXPECT_EQ(lockSeason().problem, "This season is open in another Tallyhawk");
  ::close(holder);
}

TEST(SeasonLock, ALockFileThatIsNoFileIsRefusedAndNothingIsFollowed) {
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
    const char* problem;
  };
  // The link and the folder give the system's own error text, while the FIFO is refused by its
  // kind. Nobody opens the FIFO's other end, so an attempt that waited for one would hang here.
  for (Case c :
       {Case{"a link", [](const fs::path& p) { fs::create_symlink("elsewhere", p); },
             "File < .tallyhawk.lock > Cannot Be Opened: Too many levels of symbolic links"},
        Case{"a FIFO", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); },
             "File < .tallyhawk.lock > Is Not A Regular File"},
        Case{"a folder", [](const fs::path& p) { fs::create_directory(p); },
             "File < .tallyhawk.lock > Cannot Be Opened: Is a directory"}}) {
    SeasonFolder folder;
    c.make(folder.path() / LOCK_FILE);
    LockAttempt attempt = lockSeason();
    EXPECT_FALSE(attempt.lock.held()) << c.what;
    EXPECT_EQ(attempt.problem, c.problem) << c.what;
    // The link points at this name, so a file here would mean the lock had been created through
    // the link.
    EXPECT_FALSE(folder.exists("elsewhere")) << c.what;
  }
}

}  // namespace
}  // namespace tallyhawk
