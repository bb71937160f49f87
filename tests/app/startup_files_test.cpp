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
#include "season/season_layout.h"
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

// A shaped folder needs its three season files, the help index and the opening
// screen, looked for in that order, and a sound SEASON.DAT.
TEST(StartUpFiles, AShapedFolderNamesItsFirstMissingOrDamagedFile) {
  struct Case {
    std::vector<const char*> removed;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{LAST_GAMES_FILE, HELP_INDEX_FILE}, "File < LASTSEAS.DAT > Is Not Found On Disk!"},
      {{GAMES_FILE}, "File < GAMES.DAT > Is Not Found On Disk!"},
      {{OPENING_IMAGE_FILE}, "File < ZEB-OPN.DAT > Is Not Found On Disk!"},
      {{}, "File < SEASON.DAT > Is Cut Short: 100 Of Its 1688 Bytes"},
  };
  for (const Case& c : cases) {
    testing::SeasonFolder folder;
    folder.copySampleSeason(SEASON_2026_FILES_DIR);
    for (const char* name : c.removed) folder.remove(name);
    if (c.removed.empty()) {
      std::vector<std::uint8_t> shape = folder.readFile(SHAPE_FILE);
      shape.resize(100);
      folder.writeFile(SHAPE_FILE, shape);
    }
    testing::TestRun run;
    EXPECT_EQ(stopMessage(run), "ERROR:  " + c.message);
    EXPECT_NE(run.row(17).find(("ERROR:  " + c.message).substr(0, 40)), std::string::npos)
        << "shown in the box: " << run.row(17);
    EXPECT_FALSE(folder.exists(CONFIG_FILE) && folder.readFile(CONFIG_FILE).size() != 0)
        << "nothing is written";
  }
}

}  // namespace
}  // namespace tallyhawk
