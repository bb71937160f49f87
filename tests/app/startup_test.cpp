/*
 * Runs the whole of start-up against a season folder written anew for each test and checks which
 * of its outcomes follows. Start-up either waits at the opening box, throws ProgramExit with the
 * text of its message box, or returns once a scripted key has closed the opening box. A test sets
 * the console's date, drive override and keys first, then starts up, then reads the console, the
 * context and the folder.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include "app/program_exit.h"
#include "season/file_layout.h"
#include "support/season_fixture.h"
#include "support/test_run.h"

namespace tallyhawk {
namespace {

using testing::SeasonFolder;
using testing::TestRun;

struct StartUp : ::testing::Test {
  SeasonFolder folder;
  TestRun run;
  Context& ctx = run.ctx;

  void SetUp() override { folder.writeMinimalSeason(940904); }

  // Starts up to the opening box and stops there, waiting for the key.
  void startToOpeningBox(const std::string& commandLine = "") {
    // A false result means startUp returned without waiting for a key.
    ASSERT_TRUE(run.runUntilWaiting([&] { startUp(ctx, parseCommandLine(commandLine)); }));
  }
  // Calls startUp with nothing to catch a wait for input, so it suits runs expected to stop.
  // "started" stands for a normal return and matches no error text.
  std::string stopMessage(const std::string& commandLine = "") {
    try {
      startUp(ctx, parseCommandLine(commandLine));
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.status, 1);
      return exit.message;
    }
    return "started";
  }
};

TEST_F(StartUp, TheDateTestComparesWholeDates) {
  struct Case {
    CalendarDate date;
    bool passes;
  };
  // The limit lies between 15 and 16 February 1994. 31 December 1993 has a later month and day but
  // must fail, and 1 January 2001 has earlier ones but must pass, so comparing the parts
  // separately would get both wrong.
  for (Case c : {Case{{1994, 2, 15}, false}, Case{{1994, 2, 16}, true}, Case{{1993, 12, 31}, false},
                 Case{{2026, 12, 22}, true}, Case{{2001, 1, 1}, true}}) {
    // The fixture's own run is left alone: each case needs a console with its own date. A passing
    // case ends waiting at the opening box, which leaves `stopped` false.
    TestRun fresh;
    fresh.console.date = c.date;
    bool stopped = false;
    try {
      fresh.runUntilWaiting([&] { startUp(fresh.ctx, {}); });
    } catch (const ProgramExit& exit) {
      stopped = true;
      EXPECT_EQ(exit.message, "ERROR:  Please Correct The System Date & Restart Tallyhawk");
    }
    EXPECT_EQ(stopped, !c.passes) << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
}

TEST_F(StartUp, AMissingFileTakesPrecedenceAndNamesTheFirstOneMissing) {
  folder.remove(TEAMS_FILE);
  folder.remove(HELP_INDEX_FILE);
  // The drive and the date would each stop start-up too, so a message about a file shows that the
  // files are looked for first.
  run.console.writableOverride = false;
  run.console.date = {1990, 1, 1};
  EXPECT_EQ(stopMessage(), "ERROR:  File < ZEB.IDX > Is Not Found On Disk!");
  EXPECT_EQ(run.row(17, 14, 46), "ERROR:  File < ZEB.IDX > Is Not Found On Disk!");
  EXPECT_EQ(run.console.attrAt(17, 14), ATTR_BLACK_ON_WHITE);
  EXPECT_EQ(run.console.charAt(16, 12), 201) << "the box over rows 16-18, columns 12-67";
  EXPECT_EQ(run.console.charAt(18, 67), 188);
  EXPECT_FALSE(folder.exists(CONFIG_FILE)) << "nothing is opened or written";
}

TEST_F(StartUp, AWriteProtectedDriveStopsBeforeTheDate) {
  run.console.writableOverride = false;
  // With every file present, this date is the only other fault; the message must still be the
  // drive's.
  run.console.date = {1990, 1, 1};
  EXPECT_EQ(stopMessage(), "ERROR:  Disk Is Write Protected.  Please Correct ...");
}

TEST_F(StartUp, TheDriveProbeNeverTouchesAnExistingFile) {
  // Finding the same four bytes afterwards shows that the probe neither emptied, overwrote nor
  // deleted the file.
  folder.writeFile("LIKE-WOW.MAN", {'k', 'e', 'e', 'p'});
  EXPECT_TRUE(currentDirectoryWritable());
  EXPECT_EQ(folder.readFile("LIKE-WOW.MAN"), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}));
}

TEST_F(StartUp, OpeningScreenInSchemeThreeWithTheOpeningBox) {
  startToOpeningBox();
  EXPECT_EQ(run.row(13, 16, 34), "We Hope You Enjoy Using Tallyhawk!");
  // Code 4 is the diamond of code page 437. Nine blanks, two diamonds, two pairs of blanks and 25
  // characters of text make the 40 cells.
  EXPECT_EQ(run.row(14, 16, 40), "         \x04  Press Any Key To Continue  \x04");
  EXPECT_EQ(run.console.attrAt(13, 16), 48) << "item colour of Navy / Azure";
  EXPECT_EQ(run.console.charAt(7, 13), 201);
  EXPECT_EQ(run.console.attrAt(20, 5), 39) << "work area repainted";
  EXPECT_EQ(run.console.attrAt(25, 40), 48) << "banner in the bar colour";
  EXPECT_EQ(run.console.attrAt(3, 5), 0x17) << "rows 2-5 keep the image's colours";
  EXPECT_TRUE(folder.exists(CONFIG_FILE));
  EXPECT_EQ(ctx.settings, Settings{});
}

TEST_F(StartUp, AKeyClearsTheTitleAndTheOpeningBox) {
  // The scripted key lets startUp return, so what is checked is the screen it hands on.
  run.console.keys("x");
  startUp(ctx, {});
  EXPECT_EQ(ctx.screen.at(3, 30).ch, ' ');
  EXPECT_EQ(ctx.screen.at(3, 30).attr, 0);
  EXPECT_EQ(ctx.screen.at(13, 20).ch, 176) << "the image is back under the box";
  EXPECT_TRUE(ctx.ui.windows.empty());
}

TEST_F(StartUp, CurrentWeekAndTheLastYearSwitch) {
  struct Case {
    CalendarDate today;
    int week;
    bool lastYear;
  };
  // Weeks dated from 940904 weekly: week 5 is 941002, week 6 941009, week 20 950115,
  // week 21 950122. After that the season is over, and with no game awaiting its
  // result week 1 is taken (season_over_test.cpp).
  for (Case c : {Case{{1994, 2, 20}, 1, true}, Case{{1994, 10, 2}, 5, true},
                 Case{{1994, 10, 3}, 6, false}, Case{{1995, 1, 16}, 21, false},
                 Case{{1995, 3, 1}, 1, true}, Case{{2026, 12, 22}, 1, true}}) {
    TestRun fresh;
    fresh.console.date = c.today;
    fresh.console.keys("x");
    startUp(fresh.ctx, {});
    // 2 October is week 5's own date and still gives week 5, while 3 October gives week 6: the
    // current week is the first one not yet past.
    EXPECT_EQ(fresh.ctx.currentWeek, c.week) << c.today.month << "/" << c.today.day;
    EXPECT_EQ(fresh.ctx.lastYearStats, c.lastYear) << c.today.month << "/" << c.today.day;
  }
}

TEST_F(StartUp, SwitchesAndStoredSettings) {
  EXPECT_TRUE(parseCommandLine("  /m").monochromeScheme);
  EXPECT_TRUE(parseCommandLine("x/b/M").monochromeDisplay);
  EXPECT_FALSE(parseCommandLine("/X").monochromeDisplay);

  // Five 16-bit numbers, low byte first: 6, 50, -1 (0xFFFF), 4 and 0. The first three are the
  // colour scheme, the vigorish rate and the automatic vigorish checked below.
  folder.writeFile(CONFIG_FILE, {6, 0, 50, 0, 0xFF, 0xFF, 4, 0, 0, 0});
  run.console.keys("x");
  startUp(ctx, parseCommandLine("/M /B"));
  EXPECT_EQ(ctx.settings.colourScheme, MONOCHROME_SCHEME) << "/M wins over the stored 6";
  EXPECT_EQ(ctx.settings.autoVigRate, 50);
  EXPECT_EQ(ctx.settings.autoVigorish, -1);
  EXPECT_FALSE(ctx.colourDisplay);
  EXPECT_TRUE(ctx.menu.isUnavailable(7, 4)) << "Screen Colors... without a colour display";
  EXPECT_EQ(ctx.colours, *schemeColours(1));
}

}  // namespace
}  // namespace tallyhawk
