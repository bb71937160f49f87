// A file replaced whole: the new bytes under the old name, nothing left beside it,
// and on a failure the old file as it was and no temporary file.
#include "season/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "season/data_file.h"
#include "support/season_fixture.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using testing::SeasonFolder;

// Counts the entries of this folder alone, subfolders as one each, so a leftover temporary file
// raises the number.
std::size_t filesIn(const fs::path& folder) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(FileReplace, TheNewBytesTakeTheNameAndNothingIsLeftBeside) {
  SeasonFolder folder;
  replaceFile("CONFIG.DAT", Bytes{1, 2, 3});
  EXPECT_EQ(folder.readFile("CONFIG.DAT"), (Bytes{1, 2, 3}));
  folder.writeFile("CONFIG.DAT", Bytes(40, 7));
  // Two bytes over forty: writing into the old file without cutting it would leave 38 old bytes at
  // the end.
  replaceFile("CONFIG.DAT", Bytes{4, 5});
  EXPECT_EQ(folder.readFile("CONFIG.DAT"), (Bytes{4, 5})) << "a longer old file is not kept";
  EXPECT_EQ(filesIn(folder.path()), 1u);
}

TEST(FileReplace, TheTemporaryFileIsInTheSameFolder) {
  // A bare name has an empty parent path, which means the working folder. A rename cannot cross
  // file systems, so the temporary name has to stay beside the file it is for.
  EXPECT_EQ(fs::path(replacementName("CONFIG.DAT")).parent_path(), fs::path());
  EXPECT_EQ(fs::path(replacementName("season/CONFIG.DAT")).parent_path(), fs::path("season"));
  EXPECT_NE(replacementName("CONFIG.DAT"), "CONFIG.DAT");
}

TEST(FileReplace, ANameThatCannotTakeAFileKeepsWhatItWasAndLeavesNoTemporary) {
  SeasonFolder folder;
  // A folder holding the name lets the replacement get as far as taking the name and then fail.
  fs::create_directory(folder.path() / "CONFIG.DAT");
  EXPECT_THROW(replaceFile("CONFIG.DAT", Bytes{1}), DataFileError);
  EXPECT_TRUE(fs::is_directory(folder.path() / "CONFIG.DAT"));
  EXPECT_EQ(filesIn(folder.path()), 1u);
  try {
    replaceFile("missing/CONFIG.DAT", Bytes{1});
    FAIL() << "no error";
  } catch (const DataFileError& error) {
    EXPECT_NE(std::string(error.what()).find("missing/CONFIG.DAT"), std::string::npos);
  }
  // The one entry is still the CONFIG.DAT folder: the failed call did not create the missing
  // folder either.
  EXPECT_EQ(filesIn(folder.path()), 1u);
}

}  // namespace
}  // namespace tallyhawk
