/*
 * Tests which week start-up chooses from today's date, and the note shown once the season is past.
 * Within the season the dates decide; after the last week the files are searched for the latest
 * week with a game between two known teams and no result. The fixture writes a small season and
 * adds games to it, and start-up is run again after each change to read them.
 */
#include "app/season_over.h"

#include <gtest/gtest.h>

#include "app/settings_commands.h"
#include "app/startup.h"
#include "season/file_layout.h"
#include "season/season_files.h"
#include "support/season_fixture.h"
#include "support/test_run.h"

namespace tallyhawk {
namespace {

using testing::SeasonFolder;
using testing::TestRun;

// The minimal season's weeks are a week apart from 4 September 1994; week 20 is on
// 15 January 1995 and week 21, the last, on 22 January.
struct SeasonOver : ::testing::Test {
  SeasonFolder folder;

  void SetUp() override { folder.writeMinimalSeason(940904); }

  // The week start-up takes on `today`, and the note Current Settings then shows.
  std::pair<int, std::string> startOn(CalendarDate today) {
    // A fresh run each time, so that nothing but the season's files carries over between calls.
    // startUp stops at its wait for a key, by which time the week is set.
    TestRun run;
    run.console.date = today;
    EXPECT_TRUE(run.runUntilWaiting([&] { startUp(run.ctx, {}); }));
    return {run.ctx.currentWeek, seasonOverNote(run.ctx)};
  }
  // Both teams' copies of a game of `week` in slot `slot`, with or without its result.
  void game(int week, int slot, int away, int home, bool played) {
    // A played game is 17-0; one still awaiting its result is 0-0.
    GameRecord g{.week = static_cast<std::int16_t>(week),
                 .awayTeam = static_cast<std::int16_t>(away),
                 .awayPoints = static_cast<std::int16_t>(played ? 17 : 0),
                 .homeTeam = static_cast<std::int16_t>(home)};
    // Each team has its own copy of a game, so both slots are written to keep the two in
    // agreement.
    folder.setSlot(away, slot, g);
    folder.setSlot(home, slot, g);
  }
};

TEST_F(SeasonOver, InsideTheSeasonTheDatesAloneChooseTheWeek) {
  // An unplayed game in week 17 is there to show that it doesn't sway the choice while the season
  // runs.
  game(17, 15, 1, 2, false);
  struct Case {
    CalendarDate today;
    int week;
  };
  // The week is the first dated on or after today: 2 October is week 5's own date, and 3 October
  // already gives week 6. On 22 January, the last week's date, the season isn't over yet.
  for (Case c : {Case{{1994, 8, 1}, 1}, Case{{1994, 10, 2}, 5}, Case{{1994, 10, 3}, 6},
                 Case{{1995, 1, 16}, 21}, Case{{1995, 1, 22}, 21}}) {
    EXPECT_EQ(startOn(c.today), std::make_pair(c.week, std::string()))
        << c.today.year << "-" << c.today.month << "-" << c.today.day;
  }
}

TEST_F(SeasonOver, AfterTheLastWeekTheLastWeekStillAwaitingAResultIsChosen) {
  CalendarDate after{2026, 8, 1};
  EXPECT_EQ(startOn(after), std::make_pair(1, std::string("Season over: week 1 chosen")))
      << "no game awaits a result";

  game(9, 8, 3, 4, false);
  game(17, 15, 1, 2, true);
  EXPECT_EQ(startOn(after).first, 9) << "week 17's one game has its result";
  // Week 16 now outranks week 9, since the latest waiting week wins.
  game(16, 14, 5, 6, false);
  EXPECT_EQ(startOn(after).first, 16);

  DataFile post(POST_SEASON_FILE, FileAccess::ReadWrite);
  writePostGame(post, 5, GameRecord{.week = 19, .awayTeam = 7, .homeTeam = 8});  // Div. Ch.
  // With the home team left at 0 this game doesn't count as waiting, so week 19 is chosen and not
  // 20.
  writePostGame(post, 9, GameRecord{.week = 20, .awayTeam = 7});  // only one team known
  EXPECT_EQ(startOn(after), std::make_pair(19, std::string("Season over: week 19 chosen")));
}

TEST_F(SeasonOver, CurrentSettingsSaysWhyWhileThatWeekIsCurrent) {
  TestRun run;
  run.console.date = {2026, 8, 1};
  game(12, 11, 1, 2, false);
  ASSERT_TRUE(run.runUntilWaiting([&] { startUp(run.ctx, {}); }));
  ASSERT_TRUE(run.runUntilWaiting([&] { currentSettingsCommand(run.ctx); }));
  EXPECT_EQ(run.row(16, 42, 17), "Week Number... 12");
  EXPECT_EQ(run.row(19, 42, 27), "Season over: week 12 chosen");
  // The note adds a line, moving the bottom from row 19 to 20. Its 27 characters fill columns
  // 42-68, which moves the right border from column 68 to 70.
  EXPECT_EQ(run.console.charAt(20, 40), 0xC8) << "the window grows to rows 14-20, columns 40-70";
  EXPECT_EQ(run.console.charAt(20, 70), 0xBC);

  // The note belongs to the week start-up chose, so it goes once the current week differs.
  run.ctx.currentWeek = 5;
  EXPECT_EQ(seasonOverNote(run.ctx), "") << "another week chosen since";
}

}  // namespace
}  // namespace tallyhawk
