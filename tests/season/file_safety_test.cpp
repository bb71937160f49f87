// Data files in a folder others may write to: whatever stands in a file's place (a
// FIFO, a folder, a device) is refused at once, a link is followed only when it is the
// user's own, new files take the umask, and a replaced file keeps its mode and owner.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "season/data_file.h"
#include "season/file_layout.h"
#include "season/file_replace.h"
#include "season/season_files.h"
#include "support/season_fixture.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using testing::SeasonFolder;

// Another user, for the links and files only root can give away; nothing without one.
std::optional<uid_t> anotherUser() {
  // Only root may give a file to someone else, so without root the callers skip that part.
  if (::geteuid() != 0) return std::nullopt;
  const passwd* nobody = ::getpwnam("nobody");
  return nobody != nullptr ? std::optional<uid_t>(nobody->pw_uid) : std::nullopt;
}

// The DataFileError message of an open, or "opened".
std::string openingError(const std::string& name, FileAccess access) {
  // The file is a local of the try block, so it is closed again before "opened" is returned and
  // the next access starts afresh.
  try {
    DataFile file(name, access);
  } catch (const DataFileError& error) {
    return error.what();
  }
  return "opened";
}

// The umask belongs to the whole process. The destructor puts the old one back even when a failed
// ASSERT leaves the test early, so later tests are not affected.
struct Umask {
  explicit Umask(mode_t mask) : old(::umask(mask)) {}
  ~Umask() { ::umask(old); }
  mode_t old;
};

// Follows links and keeps the permission bits with setuid, setgid and sticky, dropping the file
// type so the result compares with a plain mode.
mode_t modeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never ends. An
// opening that did not refuse them at once could hang this test instead of failing it.
TEST(DataFileOpening, WhatStandsInAFilesPlaceIsRefusedAtOnceAndNamed) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a link to a FIFO",
       [](const fs::path& p) {
         ASSERT_EQ(::mkfifo((p.string() + ".fifo").c_str(), 0644), 0);
         fs::create_symlink(p.filename().string() + ".fifo", p);
       }},
  };
  for (const Case& c : cases) {
    SeasonFolder folder;
    // A failed ASSERT inside make leaves only the lambda, so the checks below still run for that
    // case.
    c.make(folder.path() / BETS_FILE);
    for (FileAccess access :
         {FileAccess::ReadOnly, FileAccess::ReadWrite, FileAccess::ReadWriteCreate}) {
      EXPECT_EQ(openingError(BETS_FILE, access), "File < BETS94P.DAT > Is Not A Regular File")
          << c.what;
    }
    // The same refusal seen by the two calls that do not throw: one returns the reason, the other
    // returns no file.
    EXPECT_EQ(dataFileProblem(BETS_FILE), std::optional<std::string>(NOT_A_REGULAR_FILE)) << c.what;
    EXPECT_FALSE(DataFile::openIfPresent(BETS_FILE)) << c.what;
  }
}

TEST(DataFileOpening, TheUsersOwnLinksAreFollowedEvenWhenTheyLeadToNothingYet) {
  SeasonFolder folder;
  fs::create_directory(folder.path() / "kept");
  // 22 bytes are one bet record, so a count of 1 below shows that both links were followed to this
  // file.
  folder.writeFile("kept/bets", Bytes(22, 1));
  fs::create_symlink("kept/bets", folder.path() / "chain");
  fs::create_symlink("chain", folder.path() / BETS_FILE);  // a link to a link
  EXPECT_EQ(betCount(openBets(classicLayout())), 1);
  EXPECT_EQ(dataFileProblem(BETS_FILE), std::nullopt);

  fs::create_symlink("kept/picks", folder.path() / PICKS_FILE);  // to nothing yet
  EXPECT_EQ(dataFileProblem(PICKS_FILE), std::nullopt);
  {
    // The inner block closes the picks file before its size is read; one pick record makes the 20
    // bytes.
    DataFile picks = openPicks(classicLayout());
    appendPick(picks, PickRecord{});
  }
  EXPECT_EQ(folder.readFile("kept/picks").size(), 20u) << "made where the user's link leads";

  // A link to itself leads to no file, so the error is that it cannot be opened, not that it is no
  // regular file.
  fs::create_symlink("loop", folder.path() / "loop");
  EXPECT_NE(openingError("loop", FileAccess::ReadOnly).find("Cannot Be Opened"), std::string::npos);
}

TEST(DataFileOpening, AnotherUsersLinkIsNeverFollowed) {
  std::optional<uid_t> other = anotherUser();
  if (!other) GTEST_SKIP() << "needs root to give a link to another user";
  SeasonFolder folder;
  folder.writeFile("mine", Bytes{1, 2, 3});
  struct Case {
    const char* name;
    const char* target;
  };
  // The file "mine" belongs to the user running the test, so only the owner of the link can cause
  // the refusal. The target "made-by-them" does not exist, which shows whether an opening that may
  // create files would make it.
  for (Case c :
       {Case{BETS_FILE, "mine"}, Case{PICKS_FILE, "made-by-them"}, Case{CONFIG_FILE, "mine"}}) {
    fs::create_symlink(c.target, folder.path() / c.name);
    // lchown changes the link itself, where chown would change its target; a group of -1 leaves
    // the group as it is.
    ASSERT_EQ(::lchown((folder.path() / c.name).c_str(), *other, static_cast<gid_t>(-1)), 0);
    for (FileAccess access : {FileAccess::ReadOnly, FileAccess::ReadWriteCreate}) {
      EXPECT_EQ(openingError(c.name, access),
                std::string("File < ") + c.name + " > Is A Link Owned By Another User");
    }
    EXPECT_EQ(dataFileProblem(c.name), std::optional<std::string>(ANOTHER_USERS_LINK));
  }
  EXPECT_EQ(folder.readFile("mine"), (Bytes{1, 2, 3}));
  EXPECT_FALSE(folder.exists("made-by-them")) << "nothing is made where their link points";
}

TEST(DataFileOpening, NewFilesGetTheUsualModeLessTheUmask) {
  for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}, mode_t{027}}) {
    SeasonFolder folder;
    // Declared after the folder, so the old umask is back before the folder is cleaned up.
    Umask umask(mask);
    openBets(classicLayout());
    replaceFile(CONFIG_FILE, Bytes(10));
    // With 022 the mode is 0644, with 077 it is 0600, with 0 it stays 0666 and with 027 it is
    // 0640.
    EXPECT_EQ(modeOf(folder.path() / BETS_FILE), 0666 & ~mask) << std::oct << mask;
    EXPECT_EQ(modeOf(folder.path() / CONFIG_FILE), 0666 & ~mask) << std::oct << mask;
  }
}

TEST(FileReplacement, TheNewFileKeepsTheOldOnesModeAndOwner) {
  SeasonFolder folder;
  // With this umask a new file would get 0644. None of the three modes below equals that, so each
  // one shows that the old file's mode was carried over, 0664 even against the umask.
  Umask umask(022);
  for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
    folder.writeFile(CONFIG_FILE, Bytes(10));
    ASSERT_EQ(::chmod(CONFIG_FILE, mode), 0);
    replaceFile(CONFIG_FILE, Bytes(10, 1));
    EXPECT_EQ(modeOf(folder.path() / CONFIG_FILE), mode) << std::oct << mode;
  }
  if (std::optional<uid_t> other = anotherUser()) {
    // Root would own a file it makes, so finding the other user's id afterwards shows that the
    // owner was set on the replacement.
    ASSERT_EQ(::chown(CONFIG_FILE, *other, 0), 0);
    replaceFile(CONFIG_FILE, Bytes(10, 2));
    struct stat st {};
    ASSERT_EQ(::stat(CONFIG_FILE, &st), 0);
    EXPECT_EQ(st.st_uid, *other) << "root keeps the owner the file had";
    EXPECT_EQ(folder.readFile(CONFIG_FILE), Bytes(10, 2));
  }
}

TEST(FileReplacement, NothingPlacedBesideTheFileReceivesItsBytes) {
  SeasonFolder folder;
  // Two names a replacement might use for its temporary file are already taken, one by a link to
  // another file. Writing through either would change "theirs" or the pattern file, and both are
  // read back below.
  folder.writeFile("theirs", Bytes{9});
  fs::create_symlink("theirs", folder.path() / "CONFIG.DAT.new");
  folder.writeFile("CONFIG.DAT.XXXXXX", Bytes{8});  // the pattern itself is no name
  ASSERT_EQ(::chmod("CONFIG.DAT.XXXXXX", 0666), 0);
  replaceFile(CONFIG_FILE, Bytes{1, 2});
  EXPECT_EQ(folder.readFile("theirs"), Bytes{9});
  EXPECT_EQ(folder.readFile("CONFIG.DAT.XXXXXX"), Bytes{8});
  EXPECT_EQ(folder.readFile(CONFIG_FILE), (Bytes{1, 2}));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "CONFIG.DAT.new"));
  std::size_t files = 0;
  // exists follows links, so the link counts because its target is there. The four are "theirs",
  // the link, the pattern file and CONFIG.DAT.
  for (const auto& entry : fs::directory_iterator(folder.path())) files += entry.exists() ? 1 : 0;
  EXPECT_EQ(files, 4u) << "no temporary file is left";
}

}  // namespace
}  // namespace tallyhawk
