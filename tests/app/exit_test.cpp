/*
 * Checks leaving the program: the F10 question with both answers, the settings written on the way
 * out, and the trip to the DOS shell and back. Each test begins after a real start-up on a minimal
 * season. Keys are queued first and then taken by the key poll, which handles F10 itself and
 * throws when the user confirms.
 */
#include <gtest/gtest.h>

#include "app/dos_access.h"
#include "app/exit_system.h"
#include "app/program_exit.h"
#include "app/startup.h"
#include "season/file_layout.h"
#include "support/season_fixture.h"
#include "support/test_run.h"
#include "ui/input.h"

namespace tallyhawk {
namespace {

struct Exit : ::testing::Test {
  testing::SeasonFolder folder;
  testing::TestRun run;
  // Refers into `run`, so it must be declared after it.
  Context& ctx = run.ctx;
  void SetUp() override {
    folder.writeMinimalSeason();
    run.console.keys("x");
    startUp(ctx, {});
  }
};

TEST_F(Exit, NoLeavesTheScreenAndCursorAsTheyWere) {
  ctx.screen.cursor = {12, 40, true, false};
  Screen before = ctx.screen;
  // "q" and F1 answer nothing: the question stays until "n".
  run.console.key(keys::F10).keys("q").key(keys::F1).keys("n");
  Key key = pollKey(ctx);
  EXPECT_TRUE(key.empty()) << "the caller goes on as if no key had been pressed";
  EXPECT_EQ(ctx.screen.cells, before.cells);
  EXPECT_EQ(ctx.screen.cursor.row, 12);
  EXPECT_EQ(ctx.screen.cursor.column, 40);
  EXPECT_EQ(ctx.colours, *schemeColours(3));
}

TEST_F(Exit, TheQuestionIsBlackOnWhiteAtRowSixteen) {
  run.console.key(keys::F10);
  EXPECT_TRUE(run.runUntilWaiting([&] { pollKey(ctx); }));
  EXPECT_EQ(run.row(16, 31, 19), "Exit Program? (Y/N)");
  EXPECT_EQ(run.console.attrAt(16, 31), ATTR_BLACK_ON_WHITE);
  EXPECT_EQ(run.console.charAt(15, 29), 201);
  EXPECT_EQ(run.console.attrAt(15, 29), ATTR_BLACK_ON_WHITE);
}

TEST_F(Exit, YesWritesTheSettingsAndEndsWithStatusZero) {
  ctx.settings.previousGamesUsed = 6;
  run.console.key(keys::F10).keys("y");
  try {
    pollKey(ctx);
    FAIL() << "the system did not end";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
  // Five 16-bit numbers, low byte first: 3, 100, 0, 6, 0. The 6 is the value set above, so the
  // file holds the changed settings.
  EXPECT_EQ(folder.readFile(CONFIG_FILE),
            (std::vector<std::uint8_t>{3, 0, 100, 0, 0, 0, 6, 0, 0, 0}));
  EXPECT_EQ(run.console.attrAt(10, 1), 39) << "the opening image is redrawn";
  EXPECT_FALSE(ctx.config);
}

TEST_F(Exit, DosAccessRunsTheShellAndRestoresTheScreen) {
  Screen before = ctx.screen;
  dosAccessCommand(ctx);
  ASSERT_EQ(run.console.shellBanners.size(), 1u);
  EXPECT_EQ(run.console.shellBanners[0], "Type exit to return to Tallyhawk...");
  EXPECT_EQ(run.console.shellBannerAttrs[0], 2) << "green on black";
  EXPECT_EQ(ctx.screen.cells, before.cells);
  // A shell that fails to start must leave the screen as it was, too.
  run.console.shellStarts = false;
  dosAccessCommand(ctx);
  EXPECT_EQ(ctx.screen.cells, before.cells);
}

}  // namespace
}  // namespace tallyhawk
