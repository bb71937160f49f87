/*
 * Checks where the user's data folder lies and how it is first filled from a sample season. The
 * location is worked out from two environment values passed in as arguments, so the real
 * environment plays no part. The set-up tests work on a home folder inside a temporary one and
 * look at what is on disk afterwards, since a failed set-up must not leave a half-made season.
 */
#include "app/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "season/file_layout.h"
#include "support/season_fixture.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;
using testing::SeasonFolder;

const fs::path SAMPLE = SEASON_FILES_DIR;

TEST(DataFolder, ComesFromAnAbsoluteXdgDataHomeElseFromHome) {
  // A null pointer stands for a variable that is not set; an empty or relative value counts the
  // same, and without a usable home there is no folder.
  struct Case {
    const char* xdg;
    const char* home;
    std::optional<fs::path> folder;
  };
  for (const Case& c : {
           Case{"/data", "/home/u", fs::path("/data/tallyhawk")},
           Case{nullptr, "/home/u", fs::path("/home/u/.local/share/tallyhawk")},
           Case{"", "/home/u", fs::path("/home/u/.local/share/tallyhawk")},
           Case{"relative/data", "/home/u", fs::path("/home/u/.local/share/tallyhawk")},
           Case{nullptr, nullptr, std::nullopt},
           Case{nullptr, "", std::nullopt},
           Case{"", "not/absolute", std::nullopt},
       }) {
    EXPECT_EQ(dataFolderFrom(c.xdg, c.home), c.folder)
        << (c.xdg ? c.xdg : "unset") << " " << (c.home ? c.home : "unset");
  }
}

struct DataFolderSetUpTest : ::testing::Test {
  SeasonFolder scratch;
  // Built from `scratch`, so it must stay declared after it.
  fs::path folder = scratch.path() / "home/.local/share/tallyhawk";

  // Compares names only, not contents: each file of the sample must have a regular file of the
  // same name.
  void expectWholeSample() const {
    for (const fs::directory_entry& file : fs::directory_iterator(SAMPLE)) {
      EXPECT_TRUE(fs::is_regular_file(folder / file.path().filename())) << file.path();
    }
  }
};

TEST_F(DataFolderSetUpTest, AMissingFolderIsMadeWholeFromTheSampleWithPrivateParents) {
  DataFolderSetUp setUp = setUpDataFolder(folder, SAMPLE);
  EXPECT_EQ(setUp.problem, std::nullopt);
  EXPECT_TRUE(setUp.made);
  expectWholeSample();
  struct stat parent {};
  ASSERT_EQ(::stat(folder.parent_path().c_str(), &parent), 0);
  // The mask drops the file type bits, leaving the permissions: the owner alone may enter.
  EXPECT_EQ(parent.st_mode & 0777, 0700u);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.parent_path())) {
    EXPECT_EQ(entry.path().filename(), "tallyhawk") << "nothing is left beside it";
  }

  // Cuts the bets file to 4 bytes, so a second copy from the sample would show in its size.
  std::ofstream(folder / BETS_FILE, std::ios::binary) << "kept";
  setUp = setUpDataFolder(folder, SAMPLE);
  EXPECT_FALSE(setUp.made) << "a folder with its season is used as it is";
  EXPECT_EQ(fs::file_size(folder / BETS_FILE), 4u);
}

TEST_F(DataFolderSetUpTest, AnEmptyFolderIsFilledAndOneWithOtherFilesIsLeftAlone) {
  fs::create_directories(folder);
  EXPECT_TRUE(setUpDataFolder(folder, SAMPLE).made);
  expectWholeSample();

  // The same folder again, now with a file that belongs to no season: set-up must refuse and add
  // nothing.
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "notes.txt") << "mine";
  DataFolderSetUp setUp = setUpDataFolder(folder, SAMPLE);
  ASSERT_TRUE(setUp.problem.has_value());
  EXPECT_NE(setUp.problem->find("holds no season and is not empty"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / SCHEDULE_FILE));
}

TEST_F(DataFolderSetUpTest, AMissingSampleLeavesNoFolderBehind) {
  DataFolderSetUp setUp = setUpDataFolder(folder, scratch.path() / "no-sample");
  ASSERT_TRUE(setUp.problem.has_value());
  EXPECT_NE(setUp.problem->find("cannot read the sample season"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder));
  // The parents were made and remain; only the season folder itself is absent.
  EXPECT_TRUE(fs::is_empty(folder.parent_path()));
}

TEST(DataFolder, AnyStartUpFileOrAShapeMarksASeason) {
  SeasonFolder scratch;
  EXPECT_FALSE(holdsSeason(scratch.path()));
  std::ofstream(scratch.path() / CONFIG_FILE) << "";
  EXPECT_FALSE(holdsSeason(scratch.path())) << "settings alone are no season";
  std::ofstream(scratch.path() / TEAMS_FILE) << "";
  EXPECT_TRUE(holdsSeason(scratch.path()));
}

}  // namespace
}  // namespace tallyhawk
