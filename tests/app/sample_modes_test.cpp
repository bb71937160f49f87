// The sample's copy follows the umask, as every file the system makes does, whatever
// modes the installed sample has.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "app/sample_season.h"
#include "support/season_fixture.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;

// The mask drops the file-type bits of st_mode, leaving permissions that compare directly with an
// octal mode.
mode_t modeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

TEST(SampleModes, TheCopyTakesTheUmaskAndNotTheSamplesModes) {
  testing::SeasonFolder scratch;
  fs::path installed = scratch.path() / "installed";
  fs::copy(SEASON_FILES_DIR, installed);
  // The three modes are dealt out in turn, and none equals a mode expected of a copy below, so a
  // mode carried over would show.
  mode_t modes[] = {0444, 0755, 0600};
  std::size_t n = 0;
  for (const fs::directory_entry& file : fs::directory_iterator(installed)) {
    ASSERT_EQ(::chmod(file.path().c_str(), modes[n++ % 3]), 0);
  }
  for (mode_t mask : {mode_t{027}, mode_t{002}}) {
    // The umask belongs to the whole process, so it is put back before an assertion can leave the
    // test.
    mode_t old = ::umask(mask);
    fs::path target = scratch.path() / ("copy-" + std::to_string(mask));
    std::optional<std::string> problem = copySampleSeason(installed, target);
    ::umask(old);
    ASSERT_EQ(problem, std::nullopt);
    // Mask 027 gives a folder of 0750 and files of 0640; mask 002 gives 0775 and 0664.
    EXPECT_EQ(modeOf(target), 0777 & ~mask);
    for (const fs::directory_entry& file : fs::directory_iterator(target)) {
      EXPECT_EQ(modeOf(file.path()), 0666 & ~mask) << file.path();
    }
  }
}

}  // namespace
}  // namespace tallyhawk
