// A settings file cut short keeps what it holds whole and the default of the rest.
#include <gtest/gtest.h>

#include "season/season_files.h"
#include "season/settings.h"
#include "support/season_fixture.h"

namespace tallyhawk {
namespace {

TEST(ShortSettings, EachValueTheFileLacksTakesItsDefault) {
  testing::SeasonFolder folder;
  const Settings chosen{7, 50, FLAG_ON, 4, FLAG_ON};
  const Settings defaults;
  SettingsBytes full = encodeSettings(chosen);
  // Each cut is tried, from an empty file (length 0) to the whole one, which must give back
  // `chosen` in full.
  for (std::size_t length = 0; length <= full.size(); ++length) {
    folder.writeFile(CONFIG_FILE, {full.begin(), full.begin() + static_cast<long>(length)});
    Settings expected = defaults;
    // A value takes two bytes and counts only when both are there: at length 5 the colour scheme
    // and the rate are kept, while the lone byte of autoVigorish is dropped for the default.
    if (length >= 2) expected.colourScheme = chosen.colourScheme;
    if (length >= 4) expected.autoVigRate = chosen.autoVigRate;
    if (length >= 6) expected.autoVigorish = chosen.autoVigorish;
    if (length >= 8) expected.previousGamesUsed = chosen.previousGamesUsed;
    if (length >= 10) expected.deleteImportFile = chosen.deleteImportFile;
    EXPECT_EQ(readSettings(openConfig()), expected) << length << " bytes";
  }
  // The rate is held in tenths of a percent, so 100 is 10 %.
  folder.writeFile(CONFIG_FILE, {3});
  EXPECT_EQ(readSettings(openConfig()).autoVigRate, 100) << "one byte: 10 %, not 0 %";
}

}  // namespace
}  // namespace tallyhawk
