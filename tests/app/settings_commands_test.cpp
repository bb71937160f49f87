/*
 * Tests the commands of the Settings menu, and the help page behind Import Data, by scripted keys
 * and by what stands on the screen. Some tests call a command directly; others go through the main
 * loop, so that the menu's choices and redrawn marks are covered too. A command whose script runs
 * out is stopped where it waits, with its window still open for inspection. A test that goes on
 * after such a stop must put back the state it relies on.
 */
#include "app/settings_commands.h"

#include <gtest/gtest.h>

#include "app/exit_system.h"
#include "app/main_loop.h"
#include "app/main_menu.h"
#include "app/opening_screen.h"
#include "season/season_files.h"
#include "support/folder_season.h"
#include "support/season_fixture.h"
#include "support/test_run.h"
#include "text/dates.h"
#include "ui/cells.h"

namespace tallyhawk {
namespace {

constexpr std::uint8_t HIGHLIGHT = 31;  // scheme 3

// The Settings menu's box: item i on row i + 2, texts from column 39; a switch's
// mark is the 21st character.
constexpr int SETTINGS_TEXT_COLUMN = 39;
// The texts start at column 39, so their 21st character is in column 59.
constexpr int MARK_COLUMN = SETTINGS_TEXT_COLUMN + 20;

// Gives each test a painted main menu in scheme 3 with week 9 current. The weeks get dates by
// hand, as no season folder is read.
struct SettingsTest : ::testing::Test {
  testing::TestRun run;
  Context& ctx = run.ctx;

  void SetUp() override {
    ctx.colours = *schemeColours(3);
    // Weeks 1-17 get 1 to 17 September 1994, one day apart, so that each date names its week; week
    // 5 is then moved to 2 October.
    for (int w = 1; w <= 17; ++w) testing::setSixDigitWeekDate(ctx, w, 940900 + w);
    testing::setSixDigitWeekDate(ctx, 5, 941002);
    ctx.currentWeek = 9;
    buildMainMenu(ctx);
    paintWorkAreaAndBanner(ctx);
  }
  // True when the command reached a wait for input with the script used up. It hasn't returned
  // then, so its window is still there to be checked.
  bool waits(void (*command)(Context&)) {
    return run.runUntilWaiting([&] { command(ctx); });
  }
  void runLoop() {
    ASSERT_TRUE(run.runUntilWaiting([&] { runMainLoop(ctx); }));
  }
  // Returns the raw character code: 251 for a switch that is on, 0 for one that is off.
  std::uint8_t shownMark(int row) const { return ctx.screen.at(row + 2, MARK_COLUMN).ch; }
};

TEST_F(SettingsTest, CurrentSettingsShowsTheWeekTheVigorishAndTheGames) {
  struct Case {
    int week;
    std::int32_t date;
    std::int16_t autoVigorish, rate, games;
    const char* dateLine;
    const char* weekLine;
    const char* vigorishLine;
    const char* gamesLine;
  };
  // The rate is in tenths of a percent and its fraction is dropped: 100 shows as 10% and 45 as 4%.
  // With the automatic vigorish off no rate is shown. Weeks 20 and 21 show a round's name in place
  // of a date.
  for (Case c : {Case{5, 941002, FLAG_OFF, 100, 11, "Date Of Games...10/02/94", "Week Number... 5",
                      "Vigorish...Manual", "Previous Games Used... 11"},
                 Case{20, 0, FLAG_ON, 100, 11, "Date Of Games...Conf. Ch.", "Week Number... 20",
                      "Vigorish...Auto  (10%)", "Previous Games Used... 11"},
                 Case{21, 0, FLAG_ON, 45, 4, "Date Of Games...Super Bowl", "Week Number... 21",
                      "Vigorish...Auto  (4%)", "Previous Games Used... 4"}}) {
    ctx.currentWeek = c.week;
    testing::setSixDigitWeekDate(ctx, c.week, c.date);
    ctx.settings.autoVigorish = c.autoVigorish;
    ctx.settings.autoVigRate = c.rate;
    ctx.settings.previousGamesUsed = c.games;
    Screen before = ctx.screen;
    ASSERT_TRUE(waits(currentSettingsCommand));
    EXPECT_EQ(ctx.screen.at(14, 40).ch, 0xC9) << "the window over rows 14-19, columns 40-68";
    EXPECT_EQ(ctx.screen.at(19, 68).ch, 0xBC);
    auto line = [&](int row, const char* text) {
      std::string expected = text;
      EXPECT_EQ(run.row(row, 42, static_cast<int>(expected.size())), expected) << row;
      EXPECT_EQ(run.console.attrAt(row, 42), ctx.colours.item);
    };
    line(15, c.dateLine);
    line(16, c.weekLine);
    line(17, c.vigorishLine);
    line(18, c.gamesLine);
    // The stopped command never closed its window, so the screen and the window list are reset by
    // hand before the next case.
    ctx.screen = before;
    ctx.ui.windows.clear();
  }
}

TEST_F(SettingsTest, CurrentSettingsClosesOnAKeyOrAClick) {
  // The click needs a mouse to be present; it falls at 3, 3, outside the window, and still closes
  // it.
  ctx.mousePresent = true;
  Screen before = ctx.screen;
  run.console.keys("x");
  currentSettingsCommand(ctx);
  EXPECT_EQ(ctx.screen.cells, before.cells);
  run.console.mousePress(3, 3);
  currentSettingsCommand(ctx);
  EXPECT_EQ(ctx.screen.cells, before.cells);
}

TEST_F(SettingsTest, TheWeekFollowsTheHighlightAndEscPutsItBack) {
  Screen original = ctx.screen;
  run.console.key(keys::Down);
  ASSERT_TRUE(waits(dateOfGamesCommand));
  EXPECT_EQ(ctx.currentWeek, 10) << "the highlighted week is the week while the list is open";
  EXPECT_EQ(ctx.screen.at(13, 45).ch, 0xC9);
  EXPECT_EQ(ctx.screen.at(14, 56).ch, 24) << "the scroll bar in column 56";

  // The first call was stopped with its list open and week 10 current, so both are put back before
  // Esc is tried.
  ctx.screen = original;
  ctx.currentWeek = 9;
  // Two steps down make week 11 current for a while; Esc must restore 9, the week the list was
  // opened with.
  run.console.key(keys::Down).key(keys::Down).key(keys::Esc);
  dateOfGamesCommand(ctx);
  EXPECT_EQ(ctx.currentWeek, 9);
  EXPECT_EQ(ctx.screen.cells, original.cells);
  run.console.key(keys::Down).key(keys::Enter);
  dateOfGamesCommand(ctx);
  EXPECT_EQ(ctx.currentWeek, 10);
}

TEST_F(SettingsTest, TheWeekListShowsDatesAndThePostSeasonNames) {
  ctx.currentWeek = 20;
  ASSERT_TRUE(waits(dateOfGamesCommand));
  // Eight rows, 14-21, show weeks 13-20, with the current week highlighted on the last one.
  EXPECT_EQ(run.row(21, 47, 8), "Con. Ch.");
  EXPECT_EQ(run.console.attrAt(21, 47), HIGHLIGHT);
  EXPECT_EQ(run.row(14, 47, 8), formatMonthDayYear(testing::sixDigitWeekDate(ctx, 13)))
      << "weeks 13-20 shown";
}

TEST_F(SettingsTest, AWeekBelowFourTurnsTheLastYearSwitchOnForGood) {
  ctx.lastYearStats = false;
  // The flag was set directly, so the menu's mark has to be brought into line with it.
  rebuildSwitchMarks(ctx);
  // Settings, "Date Of Games...", seven weeks up to week 2; then back down to week 9.
  run.console.alt('s').key(keys::Enter);
  // Seven steps up from week 9 end on week 2, below the limit of four.
  for (int i = 0; i < 7; ++i) run.console.key(keys::Up);
  run.console.key(keys::Enter).pause();
  runLoop();
  EXPECT_EQ(ctx.currentWeek, 2);
  EXPECT_TRUE(ctx.lastYearStats);
  EXPECT_EQ(shownMark(LAST_YEAR_ROW), static_cast<std::uint8_t>(CHECK_MARK));

  run.console.alt('s').key(keys::Enter);
  for (int i = 0; i < 7; ++i) run.console.key(keys::Down);
  run.console.key(keys::Enter).pause();
  runLoop();
  // Going back to week 9 doesn't undo the switch: the change of week turns it on but never off.
  EXPECT_EQ(ctx.currentWeek, 9);
  EXPECT_TRUE(ctx.lastYearStats);
}

TEST_F(SettingsTest, TheLastYearSwitchToggledOnlyFromWeekFour) {
  struct Case {
    int week;
    bool before, after;
  };
  // Weeks 3 and 4 are the two sides of the limit. In week 3 the choice leaves the switch on; from
  // week 4 it goes either way.
  for (Case c :
       {Case{3, true, true}, Case{4, true, false}, Case{4, false, true}, Case{12, false, true}}) {
    // Each case starts from a rebuilt menu and a repainted screen, without the last case's open
    // menu.
    SetUp();
    ctx.currentWeek = c.week;
    ctx.lastYearStats = c.before;
    rebuildSwitchMarks(ctx);
    run.console.alt('s').keys("l").key(keys::Enter).pause();
    runLoop();
    EXPECT_EQ(ctx.lastYearStats, c.after) << c.week;
    EXPECT_EQ(shownMark(LAST_YEAR_ROW), c.after ? 251 : 0) << "redisplayed with the new mark";
  }
}

TEST_F(SettingsTest, MissingDataComesBackOnlyWithAnotherWeek) {
  struct Case {
    Key move;
    bool availableAgain;
  };
  // Without a move, Enter confirms week 9 again and Missing Data stays unavailable; one step up
  // chooses week 8 and frees it.
  for (Case c : {Case{keys::None, false}, Case{keys::Up, true}}) {
    SetUp();
    ctx.menu.setUnavailable(MISSING_DATA_ROW, DATA_MENU, true);
    run.console.alt('s').key(keys::Enter);
    // keys::None is an empty key and stands for no step, so it isn't put into the script.
    if (!c.move.empty()) run.console.key(c.move);
    run.console.key(keys::Enter).pause();
    runLoop();
    EXPECT_EQ(ctx.menu.isUnavailable(MISSING_DATA_ROW, DATA_MENU), !c.availableAgain);
  }
}

TEST_F(SettingsTest, PreviousGamesOpensOnElevenAndEscKeepsIt) {
  ASSERT_TRUE(waits(previousGamesCommand));
  // The list starts at 4 on row 7, so 11 stands on row 14.
  EXPECT_EQ(run.row(14, 69, 2), "11") << "entries on rows 7-14";
  EXPECT_EQ(run.console.attrAt(14, 69), HIGHLIGHT);
  EXPECT_FALSE(ctx.screen.cursor.visible);

  struct Case {
    std::initializer_list<Key> keys;
    int games;
  };
  // The cases build on each other, as the list opens on the number last chosen: Home takes it to
  // 4, and two steps down from there give 6.
  for (const Case& c : {Case{{keys::Up, keys::Esc}, 11}, Case{{keys::Home, keys::Enter}, 4},
                        Case{{keys::Down, keys::Down, keys::Enter}, 6}}) {
    for (Key k : c.keys) run.console.key(k);
    previousGamesCommand(ctx);
    EXPECT_EQ(ctx.settings.previousGamesUsed, c.games);
  }
}

TEST_F(SettingsTest, TheDeleteImportSwitchTogglesWithItsMark) {
  toggleDeleteImport(ctx);
  EXPECT_EQ(ctx.settings.deleteImportFile, FLAG_ON);
  // The text fills 20 characters and the mark is the 21st.
  EXPECT_EQ(ctx.menu.at(DELETE_IMPORT_ROW, SETTINGS_MENU), std::string("Delete Import File  \xFB"));
  toggleDeleteImport(ctx);
  EXPECT_EQ(ctx.settings.deleteImportFile, FLAG_OFF);
  // An off mark is a zero byte that counts in the length. It is added as a character because a
  // zero inside a literal would end the string there.
  EXPECT_EQ(ctx.menu.at(DELETE_IMPORT_ROW, SETTINGS_MENU),
            std::string("Delete Import File  ") + '\0');
}

TEST_F(SettingsTest, ImportDataShowsItsHelpPage) {
  testing::SeasonFolder folder;
  folder.writeHelp({{10, {"", "", "General help", "|"}}, {150, {"", "", "How to import", "|"}}});
  // The context was made before the help files were written, so the index has to be read again.
  ctx.helpIndex = readHelpIndex();
  // Import Data is the last item of the Data menu, which End reaches.
  run.console.alt('d').key(keys::End).key(keys::Enter);
  runLoop();
  EXPECT_EQ(ctx.helpTopic, 150);
  // Two empty lines come first on the page, so its text is on the third line, row 10.
  EXPECT_EQ(run.row(10, 11, 13), "How to import");
}

}  // namespace
}  // namespace tallyhawk
