/*
 * Checks reading and writing of the season's data files, mostly through real files in a temporary
 * folder that each test sets up before opening anything. It starts with the offsets the records
 * sit at, then writes records and reads them back, by the same open file or a new one. The edges
 * get as much attention: numbers out of range, files cut short, partial records, empty files,
 * values outside their range and files opened only for reading.
 */
#include "season/season_files.h"

#include <gtest/gtest.h>

#include "season/byte_order.h"
#include "season/season_records.h"
#include "season/settings.h"
#include "support/season_fixture.h"

namespace tallyhawk {
namespace {

using testing::SeasonFolder;

TEST(FileLayout, SlotsAndDatesSitAtTheirRecords) {
  // Records are 24 bytes, 16 to a team, after a header of 288 bytes this season and 120 last
  // season. Team 28, slot 15 is record 27 * 16 + 15 = 447, and 288 + 447 * 24 = 11016.
  EXPECT_EQ(slotOffset(Season::This, 1, 0), 288);
  EXPECT_EQ(slotOffset(Season::This, 28, 15), 11016);
  EXPECT_EQ(slotOffset(Season::Last, 1, 0), 120);
  EXPECT_EQ(slotOffset(Season::Last, 28, 15), 10848);
  EXPECT_EQ(weekDateOffset(Season::This, 1), 60);
  // Dates are six bytes apart: 60 + 20 * 6 = 180.
  EXPECT_EQ(weekDateOffset(Season::This, 21), 180);
  EXPECT_EQ(weekDateOffset(Season::Last, 18), 102);
  EXPECT_EQ(postGameOffset(1), 264);
  EXPECT_EQ(teamNameOffset(28), 429);
}

TEST(SeasonFiles, SlotsHomeFieldAndDatesRoundTripThroughTheFile) {
  SeasonFolder folder;
  folder.writeMinimalSeason(940904);
  GameRecord game{17, 5, 21, 120, 230, 2, 28, 24, 140, 210, 1, -35};
  {
    // The inner scope closes the file before it is opened again, so the checks below read what
    // reached the disk.
    SeasonFile season = openSeason(classicLayout(), Season::This);
    writeSlot(season, 28, 15, game);
    writeHomeField(season, 7, 3);
    // Slot 16 of team 1 would be the place of team 2's first game, so a write there must be
    // refused, not just one past the end of the file.
    writeSlot(season, 29, 0, game);  // out of range: nothing written
    writeSlot(season, 1, 16, game);
  }
  SeasonFile season = openSeason(classicLayout(), Season::This);
  EXPECT_EQ(readSlot(season, 28, 15), game);
  EXPECT_EQ(readHomeField(season, 7), 3);
  EXPECT_EQ(readSlot(season, 0, 0), GameRecord{});
  // The size is unchanged, so the refused write for team 29 did not extend the file.
  EXPECT_EQ(folder.readFile(SCHEDULE_FILE).size(), 11040u);
  auto date = [&](int week) {
    return readWeekDate(classicLayout(), Season::This, season.file, week);
  };
  EXPECT_EQ(date(1), 19940904);
  // Four weeks after 4 September; the six-digit date in the file comes back with its century.
  EXPECT_EQ(date(5), 19941002);
  EXPECT_EQ(date(0), 0);
}

TEST(SeasonFiles, ReadsPastTheEndGiveZeros) {
  SeasonFolder folder;
  folder.writeFile(SCHEDULE_FILE, std::vector<std::uint8_t>(300, 0xFF));  // truncated
  SeasonFile season = openSeason(classicLayout(), Season::This);
  // Only bytes 288 to 299 exist, the first six fields, and they read as -1. The line is the last
  // field, beyond the end, and reads as 0.
  GameRecord first = readSlot(season, 1, 0);  // bytes 288-311, half of them present
  EXPECT_EQ(first.week, -1);
  EXPECT_EQ(first.homeLine, 0);
  EXPECT_EQ(readSlot(season, 28, 15), GameRecord{});
}

TEST(BetsAndPicks, AppendAfterTheLastRecordIgnoringAPartialOne) {
  SeasonFolder folder;
  DataFile bets = openBets(classicLayout());
  EXPECT_TRUE(folder.exists(BETS_FILE)) << "created empty when missing";
  EXPECT_EQ(betCount(bets), 0);
  BetRecord bet{3, BET_SIDE, BET_OPEN, 9, 0, 4, 0, -1, -35, 100, 100};
  appendBet(bets, bet);
  appendBet(bets, bet);
  BetRecord deleted = readBet(bets, 1);
  // Deleting changes the kind and leaves the record in place, so the numbers of later bets do not
  // move.
  deleted.betKind = BET_DELETED;
  writeBet(bets, 1, deleted);
  appendBet(bets, bet);
  EXPECT_EQ(betCount(bets), 3) << "a deleted bet keeps its record";
  EXPECT_EQ(readBet(bets, 1).betKind, BET_DELETED);
  EXPECT_EQ(readBet(bets, 3), bet);

  DataFile picks = openPicks(classicLayout());
  // 45 bytes are two records of 20 and 5 bytes over. The append starts at byte 40, over the
  // partial record, and so the file ends at 60 and not 65.
  folder.writeFile(PICKS_FILE, std::vector<std::uint8_t>(45));  // two records and a part
  EXPECT_EQ(pickCount(picks), 2);
  PickRecord pick{4, PICK_VISITORS, 4, 9, 35, 0, -1, 11, 0, 0};
  appendPick(picks, pick);
  EXPECT_EQ(readPick(picks, 3), pick);
  EXPECT_EQ(folder.readFile(PICKS_FILE).size(), 60u);
}

TEST(Settings, EmptyFileGivesDefaultsAndBadValuesTheirDefault) {
  SeasonFolder folder;
  DataFile config = openConfig();
  EXPECT_EQ(readSettings(config), Settings{});
  Settings chosen{7, 50, -1, 4, -1};
  writeSettings(chosen);
  EXPECT_EQ(folder.readFile(CONFIG_FILE).size(), 10u);
  config = openConfig();  // the file was replaced; the open one is the old file
  EXPECT_EQ(readSettings(config), chosen);

  std::vector<std::uint8_t> bad(10);
  // 999 lies outside the range of each of the five settings, so every one must fall back to its
  // own default.
  for (int r = 0; r < 5; ++r) putInt16(bad.data() + 2 * r, 999);
  folder.writeFile(CONFIG_FILE, bad);
  EXPECT_EQ(readSettings(config), Settings{});
}

TEST(Settings, AnyVigorishRateFromZeroToAHundredIsKept) {
  struct Case {
    std::int16_t stored, read;
  };
  // Both ends of the range are kept. A value outside it becomes the default of 100 and not the
  // nearest end, as -1 shows.
  for (Case c : {Case{0, 0}, Case{45, 45}, Case{50, 50}, Case{99, 99}, Case{100, 100},
                 Case{101, 100}, Case{-1, 100}, Case{32767, 100}, Case{-32768, 100}}) {
    Settings stored;
    stored.autoVigRate = c.stored;
    EXPECT_EQ(withinRanges(stored).autoVigRate, c.read) << c.stored;
  }
}

TEST(TeamsAndHelp, NamesKeepTheirBlanksAndTheIndexDropsAPartialEntry) {
  SeasonFolder folder;
  folder.writeMinimalSeason();
  DataFile teams(TEAMS_FILE, FileAccess::ReadOnly);
  EXPECT_EQ(readTeamName(classicLayout(), teams, 1), "Team 1       ");
  EXPECT_EQ(readTeamName(classicLayout(), teams, 28).size(), 13u);
  EXPECT_EQ(readDivision(classicLayout(), teams, 7), 1);

  // 605 bytes are 100 entries of six and five bytes over. The topic follows the four-byte offset,
  // so that of entry 99 is at 99 * 6 + 4 = 598.
  std::vector<std::uint8_t> index(605);
  putInt16(index.data() + 4, 10);
  putInt16(index.data() + 99 * 6 + 4, 260);
  folder.writeFile(HELP_INDEX_FILE, index);
  std::vector<HelpIndexEntry> entries = readHelpIndex();
  ASSERT_EQ(entries.size(), 100u);
  EXPECT_EQ(entries[0].topic, 10);
  EXPECT_EQ(entries[99].topic, 260);
}

TEST(TeamsAndHelp, AnIndexTooShortForAnEntryIsEmptyAndAHugeOneStopsAtTheBound) {
  SeasonFolder folder;
  struct Case {
    std::size_t bytes, entries;
  };
  const std::size_t most = static_cast<std::size_t>(HELP_INDEX_MOST_ENTRIES);
  // Five bytes are one short of an entry. The last case has 100 whole entries and a partial one
  // past the bound, and none of them may be returned.
  for (Case c : {Case{0, 0}, Case{5, 0}, Case{6, 1}, Case{6 * most, most},
                 Case{6 * most + 6 * 100 + 3, most}}) {
    folder.writeFile(HELP_INDEX_FILE, std::vector<std::uint8_t>(c.bytes, 7));
    EXPECT_EQ(readHelpIndex().size(), c.entries) << c.bytes << " bytes";
  }
}

TEST(DataFile, ZeroLengthReadsAndWritesAreNone) {
  SeasonFolder folder;
  folder.writeFile(HELP_INDEX_FILE, {});
  DataFile empty(HELP_INDEX_FILE, FileAccess::ReadWrite);
  std::vector<std::uint8_t> nothing;
  empty.read(0, nothing);
  // An offset past the end is no error when nothing is asked for.
  empty.read(1000, nothing);
  empty.write(10, nothing);
  EXPECT_EQ(empty.length(), 0) << "an empty write past the end does not grow the file";
}

TEST(SeasonFiles, TheReadingOpenReadsBothSeasonsAndRefusesWrites) {
  SeasonFolder folder;
  folder.writeMinimalSeason(940904);
  GameRecord game{3, 5, 21, 120, 230, 2, 28, 24, 140, 210, 1, -35};
  folder.setSlot(28, 2, game);
  folder.setSlot(28, 2, game, /*lastSeason=*/true);
  std::vector<std::uint8_t> before = folder.readFile(SCHEDULE_FILE);
  SeasonFile schedule = openSeasonForReading(classicLayout(), Season::This);
  EXPECT_EQ(readSlot(schedule, 28, 2), game);
  EXPECT_EQ(readWeekDate(classicLayout(), Season::This, schedule.file, 5), 19941002);
  // Slot and home field are both valid here, so the refusal comes from how the file was opened and
  // not from the range check, which would ignore the write without an error.
  EXPECT_THROW(writeSlot(schedule, 28, 2, GameRecord{}), DataFileError);
  EXPECT_THROW(writeHomeField(schedule, 1, 3), DataFileError);
  EXPECT_EQ(folder.readFile(SCHEDULE_FILE), before);
  EXPECT_EQ(readSlot(openSeasonForReading(classicLayout(), Season::Last), 28, 2), game);
}

TEST(DataFile, AMissingFileIsAnErrorNamingIt) {
  SeasonFolder folder;
  try {
    openSeason(classicLayout(), Season::Last);
    FAIL() << "no error";
  } catch (const DataFileError& error) {
    EXPECT_NE(std::string(error.what()).find("ZEB1993.DAT"), std::string::npos);
  }
  // Where a file may be absent, openIfPresent gives an empty result instead of throwing.
  EXPECT_FALSE(DataFile::openIfPresent("ZEB.TXT"));
}

}  // namespace
}  // namespace tallyhawk
