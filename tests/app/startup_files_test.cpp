// Start-up with something else where a data file belongs: a FIFO, a folder or another
// user's link in the place of any of the ten files stops the system at once with its
// message box, before any file is read, waited on or written.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "app/program_exit.h"
#include "app/startup.h"
#include "season/file_layout.h"
#include "support/season_fixture.h"
#include "support/test_run.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;

constexpr const char* DATA_FILES[] = {
    SCHEDULE_FILE, LAST_SEASON_FILE, POST_SEASON_FILE, BETS_FILE,      PICKS_FILE,
    TEAMS_FILE,    CONFIG_FILE,      HELP_INDEX_FILE,  HELP_TEXT_FILE, OPENING_IMAGE_FILE};

std::string stopMessage(testing::TestRun& run) {
  try {
    run.runUntilWaiting([&] { startUp(run.ctx, {}); });
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 1);
    return exit.message;
  }
  return "started";
}

TEST(StartUpFiles, AFifoOrAFolderInAFilesPlaceStopsTheSystemNamingIt) {
  for (bool fifo : {true, false}) {
    for (const char* name : DATA_FILES) {
      testing::SeasonFolder folder;
      folder.writeMinimalSeason();
      folder.remove(name);
      if (fifo) {
        ASSERT_EQ(::mkfifo(name, 0644), 0);
      } else {
        fs::create_directory(name);
      }
      testing::TestRun run;
      std::string expected = std::string("ERROR:  File < ") + name + " > Is Not A Regular File!";
      EXPECT_EQ(stopMessage(run), expected) << (fifo ? "FIFO " : "folder ") << name;
      EXPECT_EQ(run.row(17, 14, static_cast<int>(expected.size())), expected);
      EXPECT_TRUE(!folder.exists(CONFIG_FILE) || std::string(name) == CONFIG_FILE)
          << "nothing is written";
    }
  }
}

TEST(StartUpFiles, AnotherUsersLinkStopsTheSystemInAWiderBox) {
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() != 0 || nobody == nullptr) GTEST_SKIP() << "needs root to give a link away";
  testing::SeasonFolder folder;
  folder.writeMinimalSeason();
  folder.writeFile("bets-elsewhere", {});
  fs::create_symlink("bets-elsewhere", folder.path() / BETS_FILE);
  ASSERT_EQ(::lchown(BETS_FILE, nobody->pw_uid, static_cast<gid_t>(-1)), 0);
  testing::TestRun run;
  std::string expected = "ERROR:  File < BETS94P.DAT > Is A Link Owned By Another User!";
  EXPECT_EQ(stopMessage(run), expected);
  EXPECT_EQ(run.row(17, 10, static_cast<int>(expected.size())), expected);
  EXPECT_EQ(run.console.charAt(16, 8), 201) << "the box widened round its centre";
}

}  // namespace
}  // namespace tallyhawk
