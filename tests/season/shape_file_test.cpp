/*
 * Checks that a season's shape survives being written and read, and that a damaged folder is
 * refused with an exact message. Round trips go both through bytes in memory and through a folder
 * on disk. Classic folders have no shape file, so their shape is compared with what the classic
 * record readers return. The damage table starts each time from a sound 32-team season, breaks one
 * thing at an offset taken from its layout, and expects readSeasonShape to name the file and the
 * fault.
 */
#include "season/shape_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "season/byte_order.h"
#include "season/season_files.h"
#include "season/season_records.h"
#include "support/season_fixture.h"
#include "support/shape_fixture.h"
#include "text/dates.h"

namespace tallyhawk {
namespace {

using testing::filledShape;
using testing::SeasonFolder;
using testing::writeShapedSeason;
using Bytes = std::vector<std::uint8_t>;

TEST(ShapeFile, ShapesRoundTripThroughTheirFileAndTheFolder) {
  SeasonShape tiny = classicShape();
  tiny.league = "Six Club League";
  tiny.teams.resize(6);
  tiny.divisions.resize(2);
  // Five regular weeks of four games, and six dates because the one round adds a week. The round
  // below must therefore be in week 6.
  tiny.thisSeason = {2027, 5, 4, std::vector<std::int32_t>(6)};
  tiny.rounds = {{"Final", "Final", 6, {"The Final"}}};
  tiny.lastSeason = {2026, 0, 0, {}};
  for (const SeasonShape& base : {classicShape(), thirtyTwoTeamShape(), tiny}) {
    // The bare shapes have parts such as team names left blank, which shapeProblem refuses, so
    // they are filled before they are written.
    SeasonShape shape = filledShape(base);
    ASSERT_EQ(shapeProblem(shape), std::nullopt);
    ShapeDecoding decoded = decodeShapeFile(encodeShapeFile(shape));
    EXPECT_EQ(decoded.problem, std::nullopt);
    EXPECT_EQ(decoded.shape, shape);

    SeasonFolder folder;
    writeShapedSeason(folder.path(), shape);
    FolderShape read = readSeasonShape(folder.path());
    EXPECT_EQ(read.problem, std::nullopt);
    // This holds for the classic shape too: the format follows from the files in the folder, not
    // from the size of the league.
    EXPECT_EQ(read.format, SeasonFormat::Shaped);
    EXPECT_EQ(read.shape, shape);
  }
}

TEST(ShapeFile, AClassicFolderIsReadWithTheClassicShapeAndItsFilesData) {
  SeasonFolder folder;
  folder.copySampleSeason();
  FolderShape read = readSeasonShape(".");
  ASSERT_EQ(read.problem, std::nullopt);
  EXPECT_EQ(read.format, SeasonFormat::Classic);
  const SeasonShape& shape = read.shape;
  EXPECT_EQ(countsOf(shape).teams, TEAM_COUNT);
  EXPECT_EQ(weekCount(shape), WEEK_COUNT);
  EXPECT_EQ(shape.thisSeason.year, 1994);
  EXPECT_EQ(shape.lastSeason.year, 1993);
  DataFile teams(TEAMS_FILE, FileAccess::ReadOnly);
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    const LeagueTeam& team = shape.teams[static_cast<std::size_t>(t - 1)];
    std::string padded = team.name;
    // The shape holds names without their padding, while the file fills them with spaces to a
    // fixed width, so the name is padded again to compare.
    padded.resize(TEAM_NAME_SIZE, ' ');
    EXPECT_EQ(padded, readTeamName(classicLayout(), teams, t));
    EXPECT_EQ(team.division, readDivision(classicLayout(), teams, t));
  }
  for (Season season : {Season::This, Season::Last}) {
    SeasonFile file = openSeasonForReading(classicLayout(), season);
    const SeasonWeeks& weeks = season == Season::This ? shape.thisSeason : shape.lastSeason;
    for (std::size_t w = 1; w <= weeks.weekDates.size(); ++w)
      EXPECT_EQ(weeks.weekDates[w - 1],
                readWeekDate(classicLayout(), season, file.file, static_cast<int>(w)))
          << w;
  }
  DataFile post = openPostSeason(classicLayout());
  EXPECT_EQ(shape.rounds[0].gameTitles[0], readPostTitle(classicLayout(), post, 1));
  // Title 11 is the one game of the fourth round, the last of the classic post-season.
  EXPECT_EQ(shape.rounds[3].gameTitles[0], readPostTitle(classicLayout(), post, 11));
  EXPECT_EQ(shape.rounds[3].week, 21);
}

TEST(ShapeFile, AClassicFolderDatedIn2026IsOf2026AndStartsInItsWeek) {
  SeasonFolder folder;
  // The classic date has six digits, 26 09 13, so the century has to be worked out by the reader.
  folder.writeMinimalSeason(260913);
  FolderShape read = readSeasonShape(".");
  ASSERT_EQ(read.problem, std::nullopt);
  EXPECT_EQ(read.shape.thisSeason.year, 2026);
  // With no dates to read, last season is taken to be the year before this one.
  EXPECT_EQ(read.shape.lastSeason.year, 2025);  // its dates are blank
  EXPECT_EQ(read.shape.thisSeason.weekDates[1], 20260920);
  // The day after week 1's date already belongs to week 2.
  EXPECT_EQ(currentWeekFor(read.shape, 20260914), 2);
  // At seven days a week, week 16 is dated 20261227 and week 17 20270103, so 1 January falls to
  // week 17.
  EXPECT_EQ(currentWeekFor(read.shape, 20270101), 17);
}

// One way to damage a sound 32-team season, and the message it must give.
struct Damage {
  const char* what;
  // Gets the layout of the undamaged season, so that a case can find a record by its number
  // instead of by a fixed offset.
  std::function<void(SeasonFolder&, const SeasonLayout&)> damage;
  // Compared whole, so a change of wording in the reader has to be made here too.
  std::string message;
};

// Overwrites bytes in place and leaves the length alone, so the reader gets past its size checks
// to the field that was changed. The offset and the bytes must lie within the file.
void patchShape(SeasonFolder& folder, long offset, std::initializer_list<std::uint8_t> bytes) {
  Bytes file = folder.readFile(SHAPE_FILE);
  std::copy(bytes.begin(), bytes.end(), file.begin() + offset);
  folder.writeFile(SHAPE_FILE, file);
}

// Writes the low byte first. A negative value keeps its two's complement bits: -3 becomes FD FF.
void put16(SeasonFolder& folder, long offset, int value) {
  patchShape(
      folder, offset,
      {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8 & 0xFF)});
}

// Cuts the file or lengthens it with zero bytes, so one helper serves both the short and the
// overlong cases.
void resize(SeasonFolder& folder, const char* name, long size) {
  Bytes file = folder.readFile(name);
  file.resize(static_cast<std::size_t>(size), 0);
  folder.writeFile(name, file);
}

// The place comes from the layout: week 3 of the 32-team season is at 1088 + 2 * 4 = 1096.
void putWeekDate(SeasonFolder& folder, const SeasonLayout& l, int week, std::int32_t date) {
  std::uint8_t bytes[DATE_NUMBER_SIZE];
  putInt32(bytes, date);
  patchShape(folder, weekDatePlace(l, Season::This, week)->offset,
             {bytes[0], bytes[1], bytes[2], bytes[3]});
}

// Teams count from 1 and records from 0, so team 3 is record 2, at 320 + 2 * 24 = 368. Its number
// is stored in the first two bytes.
long teamRecord(const SeasonLayout& l, int team) {
  return placeIn(l.teamRecords, team - 1)->offset;
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const std::vector<Damage>& damages() {
  static const std::vector<Damage> cases = {
      {"no season at all",
       [](SeasonFolder& f, const SeasonLayout&) {
         // With all three shaped files gone the folder is taken for a classic one, which is why
         // the message names the classic schedule file.
         for (const char* name : {SHAPE_FILE, GAMES_FILE, LAST_GAMES_FILE}) f.remove(name);
       },
       "File < SCHED94P.DAT > Is Not Found On Disk!"},
      {"cut inside its header",
       [](SeasonFolder& f, const SeasonLayout&) { resize(f, SHAPE_FILE, 40); },
       "File < SEASON.DAT > Is Cut Short: 40 Bytes, Less Than Its 64-Byte Header"},
      {"cut short", [](SeasonFolder& f, const SeasonLayout&) { resize(f, SHAPE_FILE, 1678); },
       "File < SEASON.DAT > Is Cut Short: 1678 Of Its 1688 Bytes"},
      {"a byte too long", [](SeasonFolder& f, const SeasonLayout&) { resize(f, SHAPE_FILE, 1689); },
       "File < SEASON.DAT > Is Longer Than Its Layout: 1689 Bytes, Not 1688"},
      {"another magic", [](SeasonFolder& f, const SeasonLayout&) { patchShape(f, 3, {'X'}); },
       "File < SEASON.DAT > Is Not A Tallyhawk File Of Its Kind: It Does Not Start TLYSHAPE"},
      {"a later version", [](SeasonFolder& f, const SeasonLayout&) { put16(f, VERSION_AT, 2); },
       "File < SEASON.DAT > Has Layout Version 2; This Tallyhawk Reads Version 1"},
      {"too many teams", [](SeasonFolder& f, const SeasonLayout&) { put16(f, 10, 200); },
       "File < SEASON.DAT > Is Damaged: 200 teams, not 2-64"},
      {"negative weeks", [](SeasonFolder& f, const SeasonLayout&) { put16(f, 20, -3); },
       "File < SEASON.DAT > Is Damaged: -3 regular weeks this season, not 1-30"},
      {"a team twice",
       [](SeasonFolder& f, const SeasonLayout& l) { put16(f, teamRecord(l, 3), 2); },
       "File < SEASON.DAT > Is Damaged: team 2 is listed twice"},
      {"a team out of range",
       [](SeasonFolder& f, const SeasonLayout& l) { put16(f, teamRecord(l, 3), 40); },
       "File < SEASON.DAT > Is Damaged: team record 3 holds team 40, not one of 1-32"},
      {"a division out of range",
       [](SeasonFolder& f, const SeasonLayout& l) { put16(f, divisionPlace(l, 5)->offset, 9); },
       "File < SEASON.DAT > Is Damaged: team 5's division 9 is not one of 1-8"},
      {"a blank name",
       [](SeasonFolder& f, const SeasonLayout& l) {
         patchShape(f, teamNamePlace(l, 5)->offset, {' ', ' ', ' ', ' ', ' ', ' '});
       },
       "File < SEASON.DAT > Is Damaged: team 5's name is blank"},
      {"a control character",
       [](SeasonFolder& f, const SeasonLayout& l) {
         // 7 is below the space character, in the control range of ASCII.
         patchShape(f, teamNamePlace(l, 5)->offset, {7});
       },
       "File < SEASON.DAT > Is Damaged: team 5's name holds a control character"},
      {"a code twice",
       [](SeasonFolder& f, const SeasonLayout& l) {
         // Team 5's code is T5 in the filled shape, so giving it to team 6 as well makes the pair.
         patchShape(f, teamRecord(l, 6) + TEAM_CODE_AT, {'T', '5'});
       },
       "File < SEASON.DAT > Is Damaged: code T5 is given to teams 5 and 6"},
      {"a division without teams",
       [](SeasonFolder& f, const SeasonLayout& l) {
         // Teams 29 to 32 are the whole of division 8. Division 7 is a valid number for them, so
         // the empty division is the one thing left to report.
         for (int t = 29; t <= 32; ++t) put16(f, divisionPlace(l, t)->offset, 7);
       },
       "File < SEASON.DAT > Is Damaged: division 8 (National West) has no teams"},
      {"a round of another week",
       [](SeasonFolder& f, const SeasonLayout& l) {
         // Record 1 is round 2, and its week is in the first two bytes. The rounds must follow the
         // 18 regular weeks without a break.
         put16(f, placeIn(l.roundRecords, 1)->offset, 21);
       },
       "File < SEASON.DAT > Is Damaged: round 2 is in week 21, not week 20"},
      {"rounds that miss a game",
       [](SeasonFolder& f, const SeasonLayout& l) {
         // The number of games follows the week, two bytes in. Five instead of six leaves 5 + 4 +
         // 2 + 1 = 12 games against the 13 in the header.
         put16(f, placeIn(l.roundRecords, 0)->offset + 2, 5);
       },
       "File < SEASON.DAT > Is Damaged: its rounds do not hold the 13 post-season games its header "
       "gives"},
      {"a date that is no day",
       [](SeasonFolder& f, const SeasonLayout& l) { putWeekDate(f, l, 3, 20260231); },
       "File < SEASON.DAT > Is Damaged: this season week 3's date 20260231 is not a day of the "
       "calendar"},
      {"a date before the week before",
       [](SeasonFolder& f, const SeasonLayout& l) { putWeekDate(f, l, 3, 20260901); },
       "File < SEASON.DAT > Is Damaged: this season week 3 is dated 09/01/2026, not after week 2"},
      {"no games file", [](SeasonFolder& f, const SeasonLayout&) { f.remove(GAMES_FILE); },
       "File < GAMES.DAT > Is Not Found On Disk!"},
      {"a games file of the classic league",
       [](SeasonFolder& f, const SeasonLayout&) {
         // This image is sound for its own league, so the mismatch shows up by comparing the
         // counts in its header with the shape.
         f.writeFile(GAMES_FILE, newSeasonFileImage(layoutFor(classicShape(), SeasonFormat::Shaped),
                                                    Season::This));
       },
       "File < GAMES.DAT > Is Laid Out For 28 Teams, 16 Games A Team And 11 Post-Season Games; "
       "SEASON.DAT Has 32 Teams, 17 Games A Team And 13 Post-Season Games"},
      {"a games file cut short",
       [](SeasonFolder& f, const SeasonLayout&) { resize(f, GAMES_FILE, 17900); },
       "File < GAMES.DAT > Is Cut Short: 17900 Of Its 17920 Bytes"},
      {"a games file cut inside its header",
       [](SeasonFolder& f, const SeasonLayout&) { resize(f, GAMES_FILE, 0); },
       "File < GAMES.DAT > Is Cut Short: 0 Of Its 32 Bytes"},
      {"this season's games as last season's",
       [](SeasonFolder& f, const SeasonLayout&) {
         // The copy is 17920 bytes where last season's file has 17440, yet the expected message is
         // about its kind: the start of the file is checked before its length.
         f.writeFile(LAST_GAMES_FILE, f.readFile(GAMES_FILE));
       },
       "File < LASTSEAS.DAT > Is Not A Tallyhawk File Of Its Kind: It Does Not Start TLYLASTS"},
  };
  return cases;
}

TEST(ShapeFile, EachDamageIsNamedWithItsFile) {
  SeasonShape shape = filledShape(thirtyTwoTeamShape());
  // One layout serves all the cases, since each folder is written afresh from the same shape.
  SeasonLayout layout = shapedLayout(countsOf(shape));
  for (const Damage& d : damages()) {
    SeasonFolder folder;
    writeShapedSeason(folder.path(), shape);
    d.damage(folder, layout);
    FolderShape read = readSeasonShape(folder.path());
    EXPECT_EQ(read.problem, d.message) << d.what;
  }
}

TEST(ShapeFile, AShapeWithAProblemIsNotWritten) {
  SeasonFolder folder;
  SeasonShape shape = filledShape(thirtyTwoTeamShape());
  // Index 13 is team 14, and the name has 14 characters, one more than fits.
  shape.teams[13].name = "Fourteen Chars";
  EXPECT_EQ(writeSeasonShape(folder.path(), shape), "team 14's name is longer than 13 characters");
  // The shape is checked before anything is written, so a refusal leaves no file behind.
  EXPECT_FALSE(folder.exists(SHAPE_FILE));
  shape = filledShape(thirtyTwoTeamShape());
  // Equal years are refused as well; last season's must be strictly earlier.
  shape.lastSeason.year = shape.thisSeason.year;
  EXPECT_EQ(shapeProblem(shape), "last season's year 2026 is not before this season's 2026");
  EXPECT_EQ(shapeProblem(classicShape()), "team 1's name is blank");  // the files name them
}

}  // namespace
}  // namespace tallyhawk
