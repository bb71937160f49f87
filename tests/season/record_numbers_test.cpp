// Bets and picks are numbered in 16 bits: the records past the last number are never
// read (however large the file), nothing is appended past it, and the records that
// are read come whole, in one go, as record by record.
#include <gtest/gtest.h>

#include <filesystem>

#include "season/file_layout.h"
#include "season/season_files.h"
#include "support/season_fixture.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;
using testing::SeasonFolder;

// Held as a long, like the record size below, so that the file lengths built from it are worked
// out in the type they are compared in.
constexpr long MOST = MOST_RECORDS;

TEST(RecordNumbers, OnlyTheNumberedRecordsOfALongFileAreReadAndNoneIsAdded) {
  struct Case {
    long bytes;
    int count;
    bool beyond;
  };
  for (const char* name : {BETS_FILE, PICKS_FILE}) {
    bool bets = std::string(name) == BETS_FILE;
    long size = bets ? BET_RECORD_SIZE : PICK_RECORD_SIZE;
    // A record counts only when its last byte is there. For bets of 22 bytes, 32767 * 22 - 1 bytes
    // hold 32766 whole records, and a tail of 21 bytes after record 32767 adds none. Only a whole
    // record 32768 makes the file go beyond the numbers.
    for (Case c : {Case{MOST * size - 1, MOST_RECORDS - 1, false},
                   Case{MOST * size + size - 1, MOST_RECORDS, false},  // and a partial one
                   Case{(MOST + 1) * size, MOST_RECORDS, true},
                   Case{5L << 30, MOST_RECORDS, true}}) {  // 5 GB, sparse
      SeasonFolder folder;
      folder.writeFile(name, {});
      // Stretching the empty file gives it its length without writing the bytes, which keeps the 5
      // GB case quick and small on disk.
      fs::resize_file(folder.path() / name, static_cast<std::uintmax_t>(c.bytes));
      DataFile file = bets ? openBets(classicLayout()) : openPicks(classicLayout());
      std::string what = std::string(name) + " of " + std::to_string(c.bytes) + " bytes";
      EXPECT_EQ(bets ? betCount(file) : pickCount(file), c.count) << what;
      EXPECT_EQ(bets ? readBets(file).size() : readPicks(file).size(),
                static_cast<std::size_t>(c.count))
          << what;
      EXPECT_EQ(beyondRecordNumbers(file, static_cast<int>(size)), c.beyond) << what;
      // With 32766 records there is still one number free, so the refusal is tested only on the
      // full files.
      if (c.count < MOST_RECORDS) continue;
      try {
        bets ? appendBet(file, BetRecord{}) : appendPick(file, PickRecord{});
        ADD_FAILURE() << what << ": appended past the last number";
      } catch (const DataFileError& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "File < " + std::string(name) + " > Is Full: 32767 Records Are The Most It Can Number");
      }
      // The length must stay exact even where a partial record follows the last number, since an
      // append would otherwise start over that tail.
      EXPECT_EQ(file.length(), c.bytes) << what << ": nothing written";
    }
  }
}

TEST(RecordNumbers, ReadingThemAllGivesWhatReadingEachGives) {
  SeasonFolder folder;
  DataFile bets = openBets(classicLayout());
  DataFile picks = openPicks(classicLayout());
  for (std::int16_t n = 1; n <= 300; ++n) {
    // Fields change with n, so a record read from a neighbour's place compares unequal. Going past
    // 255 brings the high byte of the number into use, and n * 7 ends at 2100, well within 16
    // bits.
    appendBet(bets, {n, BET_SIDE, BET_OPEN, 1, 0, 2, 0, -1, static_cast<std::int16_t>(-n), n, 100});
    appendPick(picks, {n, PICK_HOME, 1, 2, n, 0, -1, 11, 0, static_cast<std::int16_t>(n * 7)});
  }
  std::vector<BetRecord> allBets = readBets(bets);
  std::vector<PickRecord> allPicks = readPicks(picks);
  ASSERT_EQ(allBets.size(), 300u);
  ASSERT_EQ(allPicks.size(), 300u);
  for (std::size_t i = 0; i < allBets.size(); ++i) {
    // The vectors count from 0 and the records from 1; recordOf makes the step between them.
    EXPECT_EQ(allBets[i], readBet(bets, recordOf(i))) << i;
    EXPECT_EQ(allPicks[i], readPick(picks, recordOf(i))) << i;
  }
}

}  // namespace
}  // namespace tallyhawk
