/*
 * Checks where a season layout puts each record of a season's files, as a file name, a byte offset
 * and a size. The classic layout is held against the classic offset functions, the shaped one
 * against worked offsets of a 32-team season. Four shapes, from the smallest to the largest, are
 * then swept record by record to show that the runs of a file meet without gap or overlap. A
 * shaped layout is built from the counts of a shape alone, so the two shape builders here need
 * right counts more than right contents.
 */
#include "season/season_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "season/season_records.h"
#include "season/shape_file.h"

namespace tallyhawk {
namespace {

// Gives back an optional so that it compares directly with what the place functions return; an
// empty place then fails the comparison instead of being dereferenced.
std::optional<RecordPlace> at(const char* file, long offset, int size) {
  return RecordPlace{file, offset, size};
}

TEST(SeasonLayout, TheClassicLayoutPutsEveryRecordWhereTheClassicFilesHaveIt) {
  SeasonLayout l = layoutFor(classicShape(), SeasonFormat::Classic);
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    EXPECT_EQ(homeFieldPlace(l, t), at(SCHEDULE_FILE, homeFieldOffset(t), 2)) << t;
    EXPECT_EQ(divisionPlace(l, t), at(TEAMS_FILE, divisionOffset(t), 2)) << t;
    EXPECT_EQ(teamNamePlace(l, t), at(TEAMS_FILE, teamNameOffset(t), 13)) << t;
    // Slots count from 0, while teams, weeks and post-season games count from 1.
    for (int s = 0; s < SLOTS_PER_TEAM; ++s) {
      EXPECT_EQ(slotPlace(l, Season::This, t, s),
                at(SCHEDULE_FILE, slotOffset(Season::This, t, s), 24));
      EXPECT_EQ(slotPlace(l, Season::Last, t, s),
                at(LAST_SEASON_FILE, slotOffset(Season::Last, t, s), 24));
    }
  }
  for (int w = 1; w <= WEEK_COUNT; ++w)
    EXPECT_EQ(weekDatePlace(l, Season::This, w),
              at(SCHEDULE_FILE, weekDateOffset(Season::This, w), 6));
  for (int w = 1; w <= LAST_SEASON_WEEKS; ++w)
    EXPECT_EQ(weekDatePlace(l, Season::Last, w),
              at(LAST_SEASON_FILE, weekDateOffset(Season::Last, w), 6));
  for (int g = 1; g <= POST_GAME_COUNT; ++g) {
    EXPECT_EQ(postTitlePlace(l, g), at(POST_SEASON_FILE, postTitleOffset(g), 24));
    EXPECT_EQ(postGamePlace(l, g), at(POST_SEASON_FILE, postGameOffset(g), 24));
  }
  EXPECT_EQ(layoutFileSize(l, SCHEDULE_FILE), 11040);
  EXPECT_EQ(layoutFileSize(l, LAST_SEASON_FILE), 10872);
  // 11 post-season games, each with a 24-byte title and a 24-byte game record: 11 * 48 = 528.
  EXPECT_EQ(layoutFileSize(l, POST_SEASON_FILE), 528);
  EXPECT_EQ(layoutFileSize(l, TEAMS_FILE), 442);
  EXPECT_STREQ(l.betsFile, BETS_FILE);
  EXPECT_STREQ(l.picksFile, PICKS_FILE);
}

TEST(SeasonLayout, NumbersOutsideTheShapeHaveNoPlace) {
  // The limits are read from each layout, so the same checks fit both: with 32 teams, team 33 and
  // slot 17 are the first numbers outside.
  for (SeasonLayout l : {classicLayout(), shapedLayout(countsOf(thirtyTwoTeamShape()))}) {
    int teams = l.teams;
    EXPECT_FALSE(homeFieldPlace(l, 0));
    EXPECT_FALSE(homeFieldPlace(l, teams + 1));
    EXPECT_FALSE(teamNamePlace(l, teams + 1));
    EXPECT_FALSE(slotPlace(l, Season::This, 1, -1));
    EXPECT_FALSE(slotPlace(l, Season::This, 1, l.thisSlotsPerTeam));
    EXPECT_FALSE(slotPlace(l, Season::Last, teams + 1, 0));
    EXPECT_FALSE(weekDatePlace(l, Season::This, 0));
    EXPECT_FALSE(weekDatePlace(l, Season::Last, l.lastDates.count + 1));
    EXPECT_FALSE(postGamePlace(l, 0));
    EXPECT_FALSE(postTitlePlace(l, l.postGames.count + 1));
    // The very last slot of the last team must still have a place; without this, a layout that
    // refused all numbers would pass.
    EXPECT_TRUE(slotPlace(l, Season::Last, teams, l.lastSlotsPerTeam - 1));
  }
}

// Two teams, one week and one game each, no rounds and no weeks last season, so several runs hold
// zero records and must take no room.
SeasonShape smallestShape() {
  SeasonShape shape = classicShape();
  shape.teams.resize(2);
  shape.divisions.resize(1);
  shape.thisSeason = {2026, 1, 1, {0}};
  shape.rounds.clear();
  shape.lastSeason = {2025, 0, 0, {}};
  return shape;
}

// Takes each count to its limit, with as many games a team as there are regular weeks.
SeasonShape largestShape() {
  SeasonShape shape;
  for (int d = 1; d <= MOST_DIVISIONS; ++d) shape.divisions.push_back({"D", "C"});
  for (int t = 1; t <= MOST_TEAMS; ++t) shape.teams.push_back({t, "", "", 1});
  // This season's dates cover the regular weeks and then one week for each round; last season's
  // cover regular weeks alone.
  std::size_t weeks = MOST_REGULAR_WEEKS + MOST_ROUNDS;
  shape.thisSeason = {2026, MOST_REGULAR_WEEKS, MOST_REGULAR_WEEKS,
                      std::vector<std::int32_t>(weeks)};
  for (int r = 1; r <= MOST_ROUNDS; ++r)
    shape.rounds.push_back({"R", "R", MOST_REGULAR_WEEKS + r, std::vector<std::string>(8)});
  shape.lastSeason = {2025, MOST_REGULAR_WEEKS, MOST_REGULAR_WEEKS,
                      std::vector<std::int32_t>(MOST_REGULAR_WEEKS)};
  return shape;
}

struct Interval {
  // The end is one past the last byte, so a record that follows directly starts at exactly this
  // number.
  long start, end;
  bool operator<(const Interval& other) const { return start < other.start; }
};

// Every record of a file, in file order.
std::vector<Interval> recordsOfFile(const SeasonLayout& layout, const char* file) {
  std::vector<Interval> records;
  for (const RecordRun& run : recordRuns(layout)) {
    // Comparing through string_view compares the characters of the names, not the two pointers.
    if (std::string_view(run.file) != file) continue;
    for (int i = 0; i < run.count; ++i) {
      // Records of a run count from 0 and i stays below run.count, so placeIn has a place to give.
      RecordPlace p = *placeIn(run, i);
      records.push_back({p.offset, p.offset + p.size});
    }
  }
  // The sweep for gaps needs file order, and this keeps it independent of the order in which the
  // layout lists its runs.
  std::sort(records.begin(), records.end());
  return records;
}

TEST(SeasonLayout, EveryShapeLaysOutEachRecordOnceWithoutOverlapOrGap) {
  struct Case {
    const char* name;
    SeasonShape shape;
  };
  for (const Case& c : {Case{"classic", classicShape()}, Case{"32 teams", thirtyTwoTeamShape()},
                        Case{"smallest", smallestShape()}, Case{"largest", largestShape()}}) {
    SeasonLayout l = shapedLayout(countsOf(c.shape));
    ShapeCounts n = countsOf(c.shape);
    for (const char* file : {SHAPE_FILE, GAMES_FILE, LAST_GAMES_FILE}) {
      std::vector<Interval> records = recordsOfFile(l, file);
      // Starting from 0 means the file's header must be among the records too, or the first one
      // would seem to follow a gap.
      long end = 0;
      for (const Interval& r : records) {
        EXPECT_EQ(r.start, end) << c.name << " " << file << ": a gap or an overlap";
        end = r.end;
      }
      // The last record must end where the file ends, which catches unused bytes at the tail that
      // the loop can't see.
      EXPECT_EQ(end, layoutFileSize(l, file)) << c.name << " " << file;
    }
    EXPECT_EQ(static_cast<long>(encodeShapeFile(c.shape).size()), layoutFileSize(l, SHAPE_FILE));
    EXPECT_EQ(static_cast<long>(newSeasonFileImage(l, Season::This).size()),
              layoutFileSize(l, GAMES_FILE));

    // Each team's slots are records of their own, in the season's file.
    for (Season season : {Season::This, Season::Last}) {
      // A set drops equal offsets, so if two slots shared a place the count below would fall short
      // of teams times slots.
      std::set<long> slots;
      for (int t = 1; t <= n.teams; ++t) {
        for (int s = 0; s < slotsPerTeam(l, season); ++s) {
          RecordPlace p = *slotPlace(l, season, t, s);
          EXPECT_STREQ(p.file, seasonFileName(l, season));
          EXPECT_EQ(p.size, SHAPED_GAME_RECORD_SIZE);
          slots.insert(p.offset);
        }
      }
      EXPECT_EQ(slots.size(), static_cast<std::size_t>(n.teams * slotsPerTeam(l, season)))
          << c.name;
    }
    // A team's name and division lie inside its own team record.
    for (int t = 1; t <= n.teams; ++t) {
      // Teams count from 1 and the records of a run from 0, so team 1 is record 0.
      RecordPlace record = *placeIn(l.teamRecords, t - 1);
      for (RecordPlace field : {*teamNamePlace(l, t), *divisionPlace(l, t)}) {
        EXPECT_GE(field.offset, record.offset);
        EXPECT_LE(field.offset + field.size, record.offset + record.size);
      }
    }
  }
}

TEST(SeasonLayout, TheThirtyTwoTeamFilesHaveTheirDocumentedOffsets) {
  SeasonLayout l = shapedLayout(countsOf(thirtyTwoTeamShape()));
  // The 64-byte header, then 8 divisions of 32 bytes, then 8 bytes into team 1's record: offset
  // 328.
  EXPECT_EQ(teamNamePlace(l, 1), at(SHAPE_FILE, 64 + 8 * 32 + 8, 13));
  // Team records start at 320 and take 32 * 24 = 768 bytes, which puts the first date at 1088.
  EXPECT_EQ(weekDatePlace(l, Season::This, 1), at(SHAPE_FILE, 1088, 4));
  // This season has 18 + 4 = 22 dates of 4 bytes, so last season's start at 1176, and week 18 lies
  // 17 * 4 bytes further on.
  EXPECT_EQ(weekDatePlace(l, Season::Last, 18), at(SHAPE_FILE, 1244, 4));
  EXPECT_EQ(postTitlePlace(l, 13), at(SHAPE_FILE, 1664, 24));
  EXPECT_EQ(layoutFileSize(l, SHAPE_FILE), 1688);
  // Home fields follow the 32-byte header: 32 + 31 * 2 = 94. The last one ends at 96, where the
  // slots begin.
  EXPECT_EQ(homeFieldPlace(l, 32), at(GAMES_FILE, 94, 2));
  EXPECT_EQ(slotPlace(l, Season::This, 1, 0), at(GAMES_FILE, 96, 32));
  EXPECT_EQ(slotPlace(l, Season::This, 32, 16), at(GAMES_FILE, 96 + (31 * 17 + 16) * 32, 32));
  EXPECT_EQ(postGamePlace(l, 1), at(GAMES_FILE, 96 + 32 * 17 * 32, 32));
  // Post-season games start at 96 + 32 * 17 * 32 = 17504, and 13 of them at 32 bytes bring the
  // file to 17920.
  EXPECT_EQ(layoutFileSize(l, GAMES_FILE), 17920);
  // Last season's file has no home fields, so its slots follow the header directly.
  EXPECT_EQ(slotPlace(l, Season::Last, 1, 0), at(LAST_GAMES_FILE, 32, 32));
  EXPECT_EQ(layoutFileSize(l, LAST_GAMES_FILE), 32 + 32 * 17 * 32);
}

}  // namespace
}  // namespace tallyhawk
