/*
 * Tests how the sample season is found from the program's path and how it is copied into a new
 * folder. Each test works in its own temporary folder, building small trees with touch or copying
 * the real sample. A successful copy returns no value, while a refusal returns a message, and the
 * refusal tests also check that the disk is as it was.
 */
#include "app/sample_season.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "season/file_layout.h"
#include "support/season_fixture.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;
using testing::SeasonFolder;

const fs::path SAMPLE = SEASON_FILES_DIR;

// Binary mode keeps the bytes as they are, so that record files compare exactly.
std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes the missing parent folders too; a file already there is replaced by the text.
void touch(const fs::path& file, const std::string& text = "") {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// The folder is declared before root because members are initialised in that order and root takes
// its path.
struct SampleCopy : ::testing::Test {
  SeasonFolder scratch;  // a temporary folder, and the current one
  fs::path root = scratch.path();
};

TEST_F(SampleCopy, TheInstalledSampleComesBeforeTheBuildTreesAndMustBeWhole) {
  // The program file itself is never made: the search needs only its path, from which both
  // candidate folders follow.
  fs::path program = root / "prefix/bin/tallyhawk";
  EXPECT_EQ(findSampleSeason(program), std::nullopt);

  touch(root / "prefix/bin/season-files" / SCHEDULE_FILE);
  EXPECT_EQ(findSampleSeason(program), root / "prefix/bin/season-files");

  // The preferred folder now exists with a teams file only, so the search must still fall back to
  // the one beside the program.
  touch(root / "prefix/share/tallyhawk/sample" / TEAMS_FILE);
  EXPECT_EQ(findSampleSeason(program), root / "prefix/bin/season-files")
      << "a sample without its schedule is no sample";
  touch(root / "prefix/share/tallyhawk/sample" / SCHEDULE_FILE);
  EXPECT_EQ(findSampleSeason(program), root / "prefix/share/tallyhawk/sample");
}

TEST_F(SampleCopy, ACopyHoldsEveryFileOfTheSampleWritable) {
  fs::path readOnly = root / "installed";
  fs::copy(SAMPLE, readOnly);
  // permissions replaces the whole mode by default, so the source files lose their write bits and
  // a copy that kept the modes would fail below.
  for (const fs::directory_entry& file : fs::directory_iterator(readOnly)) {
    fs::permissions(file.path(), fs::perms::owner_read | fs::perms::group_read);
  }
  // Both a folder that doesn't exist yet and an existing empty one are accepted as targets.
  for (const fs::path& target : {root / "new", root / "empty"}) {
    if (target.filename() == "empty") fs::create_directory(target);
    SCOPED_TRACE(target.filename().string());
    ASSERT_EQ(copySampleSeason(readOnly, target), std::nullopt);
    int files = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(SAMPLE)) {
      fs::path copy = target / file.path().filename();
      EXPECT_EQ(contentsOf(copy), contentsOf(file.path())) << copy;
      EXPECT_NE(fs::status(copy).permissions() & fs::perms::owner_write, fs::perms::none) << copy;
      ++files;
    }
    EXPECT_EQ(files, 10);
    // Counting the target as well shows that the copy added nothing beyond the sample's files.
    EXPECT_EQ(std::distance(fs::directory_iterator(target), fs::directory_iterator()), files);
  }
}

TEST_F(SampleCopy, NothingIsEverOverwritten) {
  struct Case {
    std::string target;
    std::string problem;  // the start of the message
  };
  touch(root / "full/CONFIG.DAT", "mine");
  touch(root / "a-file", "mine");
  // Only the start of each message is compared, leaving its ending free. In the third case the
  // parent is missing: the copy fails and doesn't make "no" on the way.
  for (const Case& c : {Case{"full", "\"" + (root / "full").string() + "\" is not empty"},
                        Case{"a-file", "\"" + (root / "a-file").string() + "\" exists and is not"},
                        Case{"no/parent", "cannot make the folder"}}) {
    std::optional<std::string> problem = copySampleSeason(SAMPLE, root / c.target);
    ASSERT_TRUE(problem.has_value()) << c.target;
    EXPECT_EQ(problem->substr(0, c.problem.size()), c.problem) << *problem;
  }
  EXPECT_EQ(contentsOf(root / "full/CONFIG.DAT"), "mine");
  // The refused folder still holds its one file, so no part of the sample was written before the
  // refusal.
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "full"), fs::directory_iterator()), 1);
  EXPECT_EQ(contentsOf(root / "a-file"), "mine");
  EXPECT_FALSE(fs::exists(root / "no"));
}

// The source is checked first; otherwise a failed copy would leave an empty "new" behind.
TEST_F(SampleCopy, AMissingSampleIsReportedBeforeAnyFolderIsMade) {
  std::optional<std::string> problem = copySampleSeason(root / "nowhere", root / "new");
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("cannot read the sample season"), std::string::npos) << *problem;
  EXPECT_FALSE(fs::exists(root / "new"));
}

}  // namespace
}  // namespace tallyhawk
