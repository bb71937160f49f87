/*
 * Drives the main loop with scripted keys and clicks and judges it by the screen, the current help
 * topic and what is left of the script. The fixture builds the menu and paints the screen without
 * a start-up, so most tests need no season files; those that do create a folder of their own. A
 * script plays until the loop waits for more input. Several tests compare the final screen with
 * the one a shorter script leaves in a separate run, which shows that a window or list has gone
 * without trace.
 */
#include "app/main_loop.h"

#include <gtest/gtest.h>

#include "app/exit_system.h"
#include "app/main_menu.h"
#include "app/opening_screen.h"
#include "app/program_exit.h"
#include "app/startup.h"
#include "season/season_files.h"
#include "support/season_fixture.h"
#include "support/test_run.h"
#include "ui/cells.h"

namespace tallyhawk {
namespace {

// What the user sees of a cell: a blank shows only its background.
bool looksAlike(Cell a, Cell b) {
  auto blank = [](Cell c) { return c.ch == ' ' || c.ch == 0; };
  // The high four bits of an attribute are the background. A space in 0x31 and a zero character in
  // 0x3F look alike, while two letters must match in both character and colour.
  if (blank(a) && blank(b)) return (a.attr & 0xF0) == (b.attr & 0xF0);
  return a == b;
}

// Where two screens first look different, for a readable failure; empty when none.
std::string firstDifference(const Screen& a, const Screen& b) {
  // Rows and columns count from 1 on the screen.
  for (int r = 1; r <= SCREEN_ROWS; ++r) {
    for (int c = 1; c <= SCREEN_COLS; ++c) {
      if (!looksAlike(a.at(r, c), b.at(r, c))) {
        return "row " + std::to_string(r) + " column " + std::to_string(c) + ": " +
               std::to_string(a.at(r, c).ch) + "/" + std::to_string(a.at(r, c).attr) + " against " +
               std::to_string(b.at(r, c).ch) + "/" + std::to_string(b.at(r, c).attr);
      }
    }
  }
  return "";
}

struct MainLoopTest : ::testing::Test {
  testing::TestRun run;
  Context& ctx = run.ctx;

  void SetUp() override {
    ctx.colours = *schemeColours(3);
    ctx.currentWeek = 9;
    buildMainMenu(ctx);
    paintWorkAreaAndBanner(ctx);  // as start-up leaves the screen
  }
  // The assertion ends only this helper, so a test goes on to its own checks after a failure here.
  // An exit from the program passes through as an exception.
  void runLoop() {
    ASSERT_TRUE(run.runUntilWaiting([&] { runMainLoop(ctx); }));
  }
  // The screen a script leaves, from a fresh start.
  Screen screenAfter(const std::function<void(HeadlessConsole&)>& script) {
    // Uses a run of its own, so the test's screen and script are untouched. Only the colours and
    // the week are carried over; other settings a test changes do not reach it.
    testing::TestRun other;
    other.ctx.colours = ctx.colours;
    other.ctx.currentWeek = ctx.currentWeek;
    buildMainMenu(other.ctx);
    paintWorkAreaAndBanner(other.ctx);
    script(other.console);
    other.console.pause();
    EXPECT_TRUE(other.runUntilWaiting([&] { runMainLoop(other.ctx); }));
    return other.ctx.screen;
  }
};

TEST(MainLoopAfterStartUp, TheMenuStartsOnHelpWithoutABox) {
  testing::SeasonFolder folder;
  folder.writeMinimalSeason(940904);
  testing::TestRun run;
  run.console.keys(" ").pause();  // past the opening box
  ASSERT_TRUE(run.runUntilWaiting([&] { runTallyhawk(run.ctx, {}); }));
  EXPECT_EQ(run.row(1, 1, 10), " F1=Help  ");
  EXPECT_EQ(run.console.attrAt(1, 2), titleHighlight(run.ctx.colours));
  EXPECT_EQ(run.console.attrAt(1, 12), run.ctx.colours.bar);
  // 0xB0 is the light shade of the DOS character set, the pattern of the empty work area.
  EXPECT_EQ(run.row(2, 1, 10), std::string(10, '\xB0')) << "no box under \"F1=Help\"";
  EXPECT_EQ(run.ctx.helpTopic, 10);
}

TEST_F(MainLoopTest, TheHelpTopicFollowsTheHighlightedItem) {
  struct Case {
    const char* what;
    std::function<void(HeadlessConsole&)> script;
    int topic;
  };
  // The cases share one context, yet each loop starts again on the first title: a single Right
  // reaches Data in the second case and in the third. Left from the first title wraps round to
  // "F10=Quit".
  for (const Case& c : std::initializer_list<Case>{
           {"at the start", [](HeadlessConsole&) {}, 10},
           {"Data", [](HeadlessConsole& k) { k.key(keys::Right); }, 20},
           {"Missing Data", [](HeadlessConsole& k) { k.key(keys::Right).key(keys::Down); }, 30},
           {"Import Data", [](HeadlessConsole& k) { k.key(keys::Right).key(keys::End); }, 150},
           {"F10=Quit", [](HeadlessConsole& k) { k.key(keys::Left); }, 260},
           {"Current Settings", [](HeadlessConsole& k) { k.alt('s').key(keys::End); }, 109},
       }) {
    c.script(run.console);
    run.console.pause();
    runLoop();
    EXPECT_EQ(ctx.helpTopic, c.topic) << c.what;
  }
}

TEST_F(MainLoopTest, EscInTheMenuChangesNothing) {
  Screen open = screenAfter([](HeadlessConsole& k) { k.key(keys::Right).key(keys::Down); });
  Screen afterEsc =
      screenAfter([](HeadlessConsole& k) { k.key(keys::Right).key(keys::Down).key(keys::Esc); });
  EXPECT_EQ(firstDifference(afterEsc, open), "");
}

TEST_F(MainLoopTest, EnterOnHelpShowsTopicTen) {
  testing::SeasonFolder folder;
  // The viewer does not show a topic's first two lines, so two empty ones put the text in the top
  // row of the box.
  folder.writeHelp({{10, {"", "", "Using the menus", "|"}}});
  ctx.helpIndex = readHelpIndex();
  run.console.key(keys::Enter);
  runLoop();
  EXPECT_EQ(run.row(10, 11, 15), "Using the menus");
}

TEST_F(MainLoopTest, F10EQuitEndsAtOnceWithoutAQuestion) {
  for (bool byMouse : {false, true}) {
    // The same run serves both rounds, by key and by mouse. The check for an empty script also
    // makes sure that nothing is carried from the first round into the second.
    ctx.mousePresent = byMouse;
    if (byMouse) run.console.click(1, 56);
    if (!byMouse) run.console.key(keys::Left).key(keys::Enter);
    try {
      runLoop();
      ADD_FAILURE() << "still running";
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.status, 0);
    }
    EXPECT_EQ(run.console.scriptLeft(), 0u);
  }
}

TEST_F(MainLoopTest, F1AndF10WorkInTheMenu) {
  run.console.key(keys::Right).key(keys::F10).keys("n").pause();
  runLoop();
  // Without the question taking it, "n" would reach the menu; topic 20 shows that Data is still
  // highlighted.
  EXPECT_EQ(run.console.scriptLeft(), 0u) << "the question took the answer and the menu went on";
  EXPECT_EQ(ctx.helpTopic, 20);
}

TEST_F(MainLoopTest, TheClickThatClosesAWindowDoesNotChooseTheItemUnderIt) {
  ctx.mousePresent = true;
  // "Current Settings", closed by a click on "Home Field Advantage..." (row 5).
  run.console.alt('s').key(keys::End).key(keys::Enter).click(5, 45).pause();
  runLoop();
  // Topic 109 is still "Current Settings", so the click closed the window and moved nothing in the
  // menu.
  EXPECT_EQ(ctx.helpTopic, 109);
  EXPECT_EQ(run.console.scriptLeft(), 0u);
  EXPECT_EQ(ctx.screen.at(14, 40).ch, ctx.screen.at(14, 30).ch) << "the window is gone";
}

TEST_F(MainLoopTest, DosAccessRunsTheShell) {
  // The letter only moves the highlight to its item; Enter runs it.
  run.console.alt('m').keys("d").key(keys::Enter).pause();
  runLoop();
  EXPECT_EQ(run.console.shellBanners.size(), 1u);
}

TEST_F(MainLoopTest, YellowGreenRepaintsTheScreenAndRedrawsTheMenu) {
  // Enter opens the colour list, End goes to its last entry, which is scheme 7, and the second
  // Enter takes it.
  run.console.alt('s').keys("s").key(keys::Enter).key(keys::End).key(keys::Enter).pause();
  runLoop();
  EXPECT_EQ(ctx.settings.colourScheme, 7);
  for (int r = 6; r <= 23; ++r) {
    for (int c = 1; c <= 80; ++c) {
      // The open menu covers this part in its own colours, so it is left out of the background
      // check.
      bool underMenu = r <= 12 && c >= 37 && c <= 65;  // the Settings menu is open again
      if (underMenu) continue;
      ASSERT_EQ(ctx.screen.at(r, c).attr, 112) << r << " " << c;
    }
  }
  // 46 is 2 * 16 + 14, yellow on green, and 112 above is 7 * 16, black on light grey.
  for (int c = 1; c <= 80; ++c) ASSERT_EQ(ctx.screen.at(25, c).attr, 46) << c;
  EXPECT_EQ(ctx.screen.at(1, 2).attr, 46) << "the bar in the new colours";
  EXPECT_EQ(ctx.screen.at(9, 40).attr, 10) << "\"Screen Colors...\" highlighted anew";
}

TEST_F(MainLoopTest, EscInTheColourListChangesNothing) {
  Screen before = screenAfter([](HeadlessConsole& k) { k.alt('s').keys("s"); });
  // The highlight reaches the last scheme before Esc, so merely moving through the list must not
  // change a setting.
  run.console.alt('s').keys("s").key(keys::Enter).key(keys::End).key(keys::Esc).pause();
  runLoop();
  EXPECT_EQ(ctx.settings.colourScheme, 3);
  EXPECT_EQ(ctx.colours, *schemeColours(3));
  EXPECT_EQ(firstDifference(ctx.screen, before), "");
}

TEST_F(MainLoopTest, WithoutColoursTheColourItemIsPassedBy) {
  ctx.colourDisplay = false;
  // The menu made in SetUp was built for a colour display, so it is built again after the change.
  buildMainMenu(ctx);
  run.console.alt('s').key(keys::End).key(keys::Up).pause();
  runLoop();
  EXPECT_EQ(ctx.helpTopic, 106) << "from \"Current Settings\" up to \"Delete Import File\"";
  EXPECT_EQ(ctx.screen.at(9, 39).attr, ctx.colours.unavailable);
}

TEST_F(MainLoopTest, TheReportListSetsTheHelpTopicOfTheHighlightedReport) {
  // Declared before both runs, as the second one starts a report that works on the files in this
  // folder.
  testing::SeasonFolder folder;  // where the chosen report finds its picks file
  Screen open = screenAfter([](HeadlessConsole& k) { k.alt('r'); });
  run.console.alt('r').key(keys::Enter).key(keys::Down);
  runLoop();
  EXPECT_EQ(run.row(4, 45, 8), "Bets    ") << "the list at row 3, column 43";
  EXPECT_EQ(run.row(6, 45, 8), "YTD Bets");
  EXPECT_EQ(ctx.helpTopic, 250);

  // After the report a single Esc returns to the open Reports menu; the list does not come back in
  // between.
  Screen afterChoice = screenAfter([](HeadlessConsole& k) {
    k.alt('r').key(keys::Enter).key(keys::Down).key(keys::Enter).key(keys::Esc);
  });
  EXPECT_EQ(firstDifference(afterChoice, open), "") << "the report closed, and the list with it";
  EXPECT_TRUE(folder.exists("PICKS94P.DAT")) << "the picks report ran";
}

}  // namespace
}  // namespace tallyhawk

namespace tallyhawk {
namespace {

TEST_F(MainLoopTest, MiscOpensTheCalculatorAndTheCalendar) {
  ctx.today = {1994, 9, 10};
  // The context and the console both hold a date and are set alike, so the calendar opens on
  // September 1994 whatever the real day.
  run.console.date = ctx.today;
  run.console.alt('m').key(keys::Enter);
  runLoop();
  EXPECT_EQ(run.row(4, 20, 14), "\xB5 Calculator \xC6");

  // The first run is left waiting inside the calculator, so the calendar gets a fresh one.
  testing::TestRun calendar;
  calendar.ctx.colours = ctx.colours;
  calendar.ctx.today = ctx.today;
  calendar.console.date = ctx.today;
  buildMainMenu(calendar.ctx);
  calendar.console.alt('m').key(keys::Down).key(keys::Enter);
  ASSERT_TRUE(calendar.runUntilWaiting([&] { runMainLoop(calendar.ctx); }));
  EXPECT_EQ(calendar.row(5, 19, 20), " September  1994    ");
}

}  // namespace
}  // namespace tallyhawk

namespace tallyhawk {
namespace {

// A click on a box that takes only keys (help, the exit question) belongs to that
// box: the menu bar takes the next key as it comes.
TEST_F(MainLoopTest, AClickInTheHelpOrExitBoxLeavesTheNextKeyToTheMenu) {
  // Each script clicks inside the box and then closes it with a key. If the click were still
  // waiting afterwards, the menu would meet it before Alt+D and the Data menu might not open.
  struct Case {
    const char* what;
    std::function<void(HeadlessConsole&)> box;
  };
  const Case cases[] = {
      {"help", [](HeadlessConsole& k) { k.key(keys::F1).click(12, 30).key(keys::Esc); }},
      {"exit", [](HeadlessConsole& k) { k.key(keys::F10).click(16, 35).keys("n"); }},
  };
  for (const Case& c : cases) {
    testing::TestRun other;
    other.ctx.colours = ctx.colours;
    other.ctx.mousePresent = true;
    buildMainMenu(other.ctx);
    paintWorkAreaAndBanner(other.ctx);
    c.box(other.console);
    other.console.alt('d').pause();
    ASSERT_TRUE(other.runUntilWaiting([&] { runMainLoop(other.ctx); })) << c.what;
    EXPECT_EQ(other.row(3, 12, 13), "Data Entry...") << c.what << ": Alt+D opened the Data menu";
    EXPECT_EQ(other.ctx.helpTopic, menuHelpTopic(1, DATA_MENU)) << c.what;
  }
}

}  // namespace
}  // namespace tallyhawk

namespace tallyhawk {
namespace {

TEST_F(MainLoopTest, TheReportsMenuEndsWithTheMethodRecordAndTheBankroll) {
  // The menu opens on its first item in row 3, so two Downs reach row 5, "Method Record...", with
  // topic 257. End in the second run goes to the item below it, topic 258.
  run.console.alt('r').key(keys::Down).key(keys::Down).pause();
  runLoop();
  EXPECT_EQ(run.row(5, 30, 16), "Method Record...");
  EXPECT_EQ(run.row(6, 30, 16), "Bankroll...     ");
  EXPECT_EQ(ctx.helpTopic, 257);

  testing::TestRun next;
  buildMainMenu(next.ctx);
  next.console.alt('r').key(keys::End).pause();
  ASSERT_TRUE(next.runUntilWaiting([&] { runMainLoop(next.ctx); }));
  EXPECT_EQ(next.ctx.helpTopic, 258);
}

}  // namespace
}  // namespace tallyhawk
