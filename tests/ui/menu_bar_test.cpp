/*
 * Drives the menu bar one poll at a time with scripted keys and mouse events and checks the drawn
 * cells and the bar's state. Each runMenuBar call reads and updates the MenuBarState: which menu
 * and item are highlighted, the key to hand on, and the action, which is Poll while it goes on and
 * Chosen when the caller must act. The caller sets Close to have the covered screen put back, or
 * Redisplay to have the bar shown again. The fixture fills the screen with a pattern first, so
 * that a cell not restored shows up.
 */
#include "ui/menu_bar.h"

#include <gtest/gtest.h>

#include "app/main_menu.h"
#include "support/test_run.h"
#include "ui/cells.h"

namespace tallyhawk {
namespace {

// Scheme 3: bar and item 48, box 49, unavailable 55, highlight 31; titles light up in 11.
constexpr std::uint8_t BAR = 48;
constexpr std::uint8_t ITEM = 48;
constexpr std::uint8_t UNAVAILABLE = 55;
constexpr std::uint8_t HIGHLIGHT = 31;
constexpr std::uint8_t TITLE = 11;

// Data menu rows on screen: item i is on row i + 2, its text from column 12.
constexpr int DATA_TITLE_COLUMN = 12;
constexpr int DATA_TEXT_COLUMN = 12;

struct MenuBarTest : ::testing::Test {
  testing::TestRun run;
  // This refers into run, so run has to be declared first.
  Context& ctx = run.ctx;
  MenuBarState bar;

  void SetUp() override {
    ctx.colours = *schemeColours(3);
    ctx.mousePresent = true;
    buildMainMenu(ctx);
    // Something to cover, different in every cell.
    for (int r = 1; r <= SCREEN_ROWS; ++r) {
      for (int c = 1; c <= SCREEN_COLS; ++c) {
        // Row 1, column 1 gets 'A' + 8, the letter I, with attribute 2. Later checks work out an
        // uncovered cell's attribute the same way, as row plus column.
        ctx.screen.at(r, c) = {static_cast<std::uint8_t>('A' + (r * 7 + c) % 26),
                               static_cast<std::uint8_t>(r + c)};
      }
    }
  }

  // One poll per scripted step until the script is used up or something is chosen.
  void pollScript() {
    while (run.console.scriptLeft() > 0) {
      runMenuBar(ctx, ctx.menu, bar);
      // Stops with the rest of the script unused, so that the state at the choice can be checked
      // before another poll changes it.
      if (bar.action == PollAction::Chosen) return;
    }
  }
  void open(int menu, int item = 0) {
    bar.menuIndex = menu;
    // Item 0 means none asked for, and the bar then highlights the first available one.
    bar.itemIndex = item;
    // A step without input, so that one poll draws the bar and the box and changes nothing else.
    run.console.pause();
    pollScript();
  }
  std::uint8_t attr(int row, int column) const { return ctx.screen.at(row, column).attr; }
  std::string text(int row, int column, int length) const {
    return readScreenText(ctx.screen, row, column, length);
  }
};

TEST_F(MenuBarTest, TheBarShowsTheTitlesAndTheHighlightedMenuDropsDown) {
  open(DATA_MENU);
  EXPECT_EQ(text(1, 1, 62), " F1=Help  Data  Prediction  Reports  Settings  Misc  F10=Quit ");
  EXPECT_EQ(attr(1, 9), BAR);
  // Data stands in columns 11 to 14, so its lit span is 10 to 15.
  EXPECT_EQ(attr(1, 10), TITLE) << "the span runs from the column before the title";
  EXPECT_EQ(attr(1, 15), TITLE) << "to the column after it";
  EXPECT_EQ(attr(1, 16), BAR);
  EXPECT_EQ(text(2, 10, 21), "\xD5" + std::string(19, '\xCD') + "\xB8");
  EXPECT_EQ(text(3, 10, 21), "\xB3 Data Entry...     \xB3");
  // Item 6 is the separator and lies on row 6 + 2 = 8. Item 7 follows on row 9 and the box closes
  // on row 10.
  EXPECT_EQ(text(8, 10, 21), "\xC3" + std::string(19, '\xC4') + "\xB4");
  EXPECT_EQ(text(10, 10, 21), "\xC0" + std::string(19, '\xC4') + "\xD9");
  EXPECT_EQ(bar.itemIndex, 1) << "the first available item";
  EXPECT_EQ(attr(3, 11), HIGHLIGHT);
  EXPECT_EQ(attr(3, 29), HIGHLIGHT);
  EXPECT_EQ(attr(3, 30), ctx.colours.box) << "the border keeps its colour";
  EXPECT_EQ(attr(3, 31), ATTR_SHADOW);
  EXPECT_EQ(attr(11, 32), ATTR_SHADOW);
  // The cell still has the attribute of the pattern, row plus column. The box starts at column 10,
  // so its bottom shadow begins at column 12.
  EXPECT_EQ(attr(11, 11), 11 + 11) << "the bottom shadow starts two columns in";
  EXPECT_FALSE(ctx.screen.cursor.visible);
}

TEST_F(MenuBarTest, LeftAndRightWrapAtBothEndsAndTheEndTitlesHaveNoBox) {
  struct Case {
    int from;
    Key key;
    int to;
  };
  for (Case c : {Case{HELP_MENU, keys::Left, QUIT_MENU}, Case{QUIT_MENU, keys::Right, HELP_MENU},
                 Case{DATA_MENU, keys::Left, HELP_MENU}, Case{MISC_MENU, keys::Right, QUIT_MENU}}) {
    // The bar is reset below without a Close, so what the last case drew is still on the screen.
    // Filling it again gives each case a clean picture to compare with.
    SetUp();
    Screen before = ctx.screen;
    bar = {};
    bar.menuIndex = c.from;
    run.console.key(c.key);
    pollScript();
    EXPECT_EQ(bar.menuIndex, c.to) << c.from;
    EXPECT_EQ(bar.action, PollAction::Poll);
    for (int r = 2; r <= 12; ++r) {
      EXPECT_EQ(text(r, 1, 80), readScreenText(before, r, 1, 80)) << "no box, row " << r;
    }
  }
}

TEST_F(MenuBarTest, UpDownHomeAndEndSkipTheSeparatorAndUnavailableItems) {
  struct Case {
    bool missingUnavailable;
    int from;
    Key key;
    int to;
  };
  for (Case c :
       {Case{false, 5, keys::Down, 7}, Case{false, 7, keys::Down, 1}, Case{false, 7, keys::Up, 5},
        Case{false, 1, keys::Up, 7}, Case{true, 1, keys::Down, 3}, Case{true, 3, keys::Up, 1},
        Case{false, 4, keys::End, 7}, Case{false, 4, keys::Home, 1}}) {
    // Set in each case, also to false, because the menu table keeps the mark from the case before.
    ctx.menu.setUnavailable(MISSING_DATA_ROW, DATA_MENU, c.missingUnavailable);
    bar = {};
    bar.menuIndex = DATA_MENU;
    bar.itemIndex = c.from;
    run.console.key(c.key);
    pollScript();
    EXPECT_EQ(bar.itemIndex, c.to) << c.from << " " << int(c.key.scan);
    EXPECT_EQ(attr(c.to + 2, 11), HIGHLIGHT);
    EXPECT_EQ(attr(c.from + 2, 11), ITEM) << "the old bar is gone";
    // Close puts back the cells under the box before the state is reset; the saved cells go with
    // the state, so it has to happen first.
    bar.action = PollAction::Close;
    runMenuBar(ctx, ctx.menu, bar);
  }
}

TEST_F(MenuBarTest, TheWheelMovesTheOpenMenusHighlightANotchAnItemAndNothingElse) {
  open(DATA_MENU, 5);
  run.console.wheel(1);
  pollScript();
  EXPECT_EQ(bar.itemIndex, 7) << "past the separator, as Down";
  // From item 7, a notch down goes round to 1, a notch up back to 7, and another up over the
  // separator to 5.
  run.console.wheel(1).wheel(-1).wheel(-1);
  pollScript();
  EXPECT_EQ(bar.itemIndex, 5) << "round to the first item, back, and up past the separator";
  EXPECT_EQ(bar.action, PollAction::Poll);
  EXPECT_EQ(bar.menuIndex, DATA_MENU);

  open(0);  // "F1=Help": no box
  run.console.wheel(1);
  pollScript();
  // Without a box there is nothing to move in, and the wheel must not step to another title
  // either.
  EXPECT_EQ(bar.menuIndex, 0);
  EXPECT_EQ(bar.action, PollAction::Poll);
}

TEST_F(MenuBarTest, HomeSkipsAnUnavailableFirstItem) {
  ctx.menu.setUnavailable(1, DATA_MENU, true);
  open(DATA_MENU, 5);
  run.console.key(keys::Home);
  pollScript();
  // Home goes to the first available item, which is 2 once item 1 is marked.
  EXPECT_EQ(bar.itemIndex, 2);
}

TEST_F(MenuBarTest, AnUnavailableItemIsDrawnInItsColourAndNeverHighlighted) {
  ctx.menu.setUnavailable(MISSING_DATA_ROW, DATA_MENU, true);
  open(DATA_MENU, MISSING_DATA_ROW);
  // The fallback is the first available item of the menu and not the next one below, which would
  // be 3.
  EXPECT_EQ(bar.itemIndex, 1) << "an unavailable item asked for gives the first available";
  EXPECT_EQ(text(4, DATA_TEXT_COLUMN, 15), "Missing Data...");
  EXPECT_EQ(attr(4, DATA_TEXT_COLUMN), UNAVAILABLE);
  EXPECT_EQ(attr(5, DATA_TEXT_COLUMN), ITEM);
}

TEST_F(MenuBarTest, LettersMoveBetweenItemsWithoutChoosing) {
  open(SETTINGS_MENU);
  // The letter is matched without regard to case, and the search starts after the highlighted
  // item, so pressing it again goes on to the next match.
  run.console.keys("d");
  pollScript();
  EXPECT_EQ(bar.itemIndex, DELETE_IMPORT_ROW);
  run.console.keys("d");
  pollScript();
  EXPECT_EQ(bar.itemIndex, 1) << "round to \"Date Of Games...\"";
  run.console.keys("x");
  pollScript();
  EXPECT_EQ(bar.itemIndex, 1) << "no item begins with X";
  EXPECT_EQ(bar.action, PollAction::Poll);
}

TEST_F(MenuBarTest, AltWithATitleLetterOpensThatMenu) {
  open(SETTINGS_MENU, 3);
  run.console.alt('d');
  pollScript();
  // Titles are looked at before items: the Settings menu has items with D as well, yet the Data
  // menu opens.
  EXPECT_EQ(bar.menuIndex, DATA_MENU);
  EXPECT_EQ(bar.itemIndex, 1);
  EXPECT_TRUE(bar.key.empty());
  EXPECT_EQ(attr(1, 10), TITLE);
  // Settings begins in column 38, so 37 is the first column of its span.
  EXPECT_EQ(attr(1, 37), BAR) << "the old title is plain again";
  // An Alt letter for an item is chosen on a later poll, as the next test shows; these three polls
  // make sure that a title letter leaves no such choice behind.
  run.console.pause(3);
  pollScript();
  EXPECT_EQ(bar.action, PollAction::Poll) << "opening a menu chooses nothing";
}

TEST_F(MenuBarTest, AltWithAnItemLetterHighlightsItAndChoosesIt) {
  open(DATA_MENU);
  run.console.alt('t');
  // Single polls are used here because the highlight and the choice fall into two different ones,
  // and the state between them matters.
  runMenuBar(ctx, ctx.menu, bar);
  EXPECT_EQ(bar.menuIndex, DATA_MENU) << "no title begins with T";
  EXPECT_EQ(bar.itemIndex, 3);
  EXPECT_EQ(attr(5, 11), HIGHLIGHT);
  EXPECT_EQ(bar.action, PollAction::Poll);
  run.console.pause();  // Alt is let go
  runMenuBar(ctx, ctx.menu, bar);
  EXPECT_EQ(bar.action, PollAction::Chosen);
  EXPECT_EQ(bar.key, keys::Enter);
  EXPECT_EQ(bar.itemIndex, 3);
}

TEST_F(MenuBarTest, AltNeverOpensTheFirstOrLastTitle) {
  open(DATA_MENU);
  // Both F1=Help and F10=Quit begin with F, and neither may react.
  run.console.alt('f');
  pollScript();
  EXPECT_EQ(bar.menuIndex, DATA_MENU);
  EXPECT_EQ(bar.key, Key::character('F')) << "left to the caller as the plain letter";
}

TEST_F(MenuBarTest, EnterAndEscAreChosenWithTheBoxStillShown) {
  for (Key key : {keys::Enter, keys::Esc}) {
    bar = {};
    bar.menuIndex = DATA_MENU;
    // The first poll highlights item 1, Down moves to 2, and the second key is then handed to the
    // caller.
    run.console.key(keys::Down).key(key);
    pollScript();
    EXPECT_EQ(bar.action, PollAction::Chosen);
    EXPECT_EQ(bar.key, key);
    EXPECT_EQ(bar.itemIndex, 2);
    EXPECT_EQ(text(4, DATA_TEXT_COLUMN, 15), "Missing Data...");
    bar.action = PollAction::Close;
    runMenuBar(ctx, ctx.menu, bar);
  }
}

TEST_F(MenuBarTest, AMenuThatWouldPassColumn80IsPushedLeftWithoutItsRightShadow) {
  MenuTable menu(3, 3);
  // The title text fills columns 2 to 61, and column 62 still belongs to its span.
  menu.at(0, 0) = std::string(60, 'T');  // title 1's span starts at column 63
  menu.at(0, 1) = "Far";
  menu.at(0, 2) = "Z";
  menu.at(1, 1) = "A sixteen chars.";
  menu.at(2, 1) = "Short";
  Screen before = ctx.screen;
  bar.menuIndex = 1;
  run.console.pause();
  runMenuBar(ctx, menu, bar);
  // w = 16: left border in column 61, right border in column 80.
  EXPECT_EQ(ctx.screen.at(2, 61).ch, 0xD5);
  EXPECT_EQ(ctx.screen.at(2, 80).ch, 0xB8);
  EXPECT_EQ(text(3, 61, 20), "\xB3 A sixteen chars. \xB3");
  EXPECT_EQ(ctx.screen.at(5, 80).ch, 0xD9);
  EXPECT_EQ(attr(4, 80), ctx.colours.box) << "no right shadow over the border";
  // The bottom shadow starts at 61 + 2 = 63 as usual, but is cut off at column 80.
  EXPECT_EQ(attr(6, 63), ATTR_SHADOW);
  EXPECT_EQ(attr(6, 80), ATTR_SHADOW);
  EXPECT_EQ(attr(6, 62), before.at(6, 62).attr);
  bar.action = PollAction::Close;
  runMenuBar(ctx, menu, bar);
  EXPECT_EQ(ctx.screen.cells, before.cells);
}

TEST_F(MenuBarTest, AfterCloseTheScreenIsExactlyAsBeforeInitialise) {
  Screen before = ctx.screen;
  bar.menuIndex = DATA_MENU;
  // Going from Data to Settings opens and closes a box at each stop, so the cells have to be put
  // back correctly several times over, not just at the end.
  run.console.key(keys::Down).key(keys::Right).key(keys::Right).key(keys::Right).key(keys::Down);
  pollScript();
  EXPECT_EQ(bar.menuIndex, SETTINGS_MENU);
  // The bar is asked to show itself again while it is already open; the Close after it must still
  // bring back the first picture.
  bar.action = PollAction::Redisplay;
  run.console.pause();
  pollScript();
  bar.action = PollAction::Close;
  runMenuBar(ctx, ctx.menu, bar);
  for (int r = 1; r <= SCREEN_ROWS; ++r) {
    for (int c = 1; c <= SCREEN_COLS; ++c) {
      ASSERT_EQ(ctx.screen.at(r, c), before.at(r, c)) << "row " << r << " column " << c;
    }
  }
}

TEST_F(MenuBarTest, ClickingATitleOpensItsMenuWithTheFirstItemOnRelease) {
  open(HELP_MENU);
  run.console.mousePress(1, DATA_TITLE_COLUMN);
  pollScript();
  EXPECT_EQ(bar.menuIndex, DATA_MENU);
  // The press alone opens the menu. Highlighting waits for the release, since the button may still
  // be dragged onto an item.
  EXPECT_EQ(bar.itemIndex, 0) << "no item while the button is held";
  EXPECT_EQ(attr(3, DATA_TEXT_COLUMN), ITEM);
  run.console.mouseRelease(1, DATA_TITLE_COLUMN);
  pollScript();
  EXPECT_EQ(bar.itemIndex, 1);
  EXPECT_EQ(attr(3, DATA_TEXT_COLUMN), HIGHLIGHT);
  EXPECT_EQ(bar.action, PollAction::Poll);
}

TEST_F(MenuBarTest, MouseReleasesChooseOrLeave) {
  struct Case {
    const char* what;
    int menu;
    int pressRow, pressColumn, releaseRow, releaseColumn;
    Key key;
    int item;
  };
  // An item's number is its row minus 2, so a release on row 5 gives item 3 and one on row 6 gives
  // item 4. Row 1, column 56 lies within F10=Quit, which has no items and is therefore chosen with
  // item 0.
  for (Case c : {Case{"press and release on an item", DATA_MENU, 6, 15, 6, 15, keys::Enter, 4},
                 Case{"dragged to another item", DATA_MENU, 3, 15, 5, 20, keys::Enter, 3},
                 Case{"released outside bar and box", DATA_MENU, 6, 15, 20, 40, keys::Esc, 0},
                 Case{"a title without items", DATA_MENU, 1, 56, 1, 56, keys::Enter, 0},
                 Case{"a click on the separator", DATA_MENU, 8, 15, 8, 15, keys::None, 1}}) {
    bar = {};
    bar.menuIndex = c.menu;
    run.console.mousePress(c.pressRow, c.pressColumn);
    // A release on another row is preceded by a move, as a real drag would report it.
    if (c.releaseRow != c.pressRow) run.console.mouseMove(c.releaseRow, c.releaseColumn);
    run.console.mouseRelease(c.releaseRow, c.releaseColumn);
    pollScript();
    EXPECT_EQ(bar.key, c.key) << c.what;
    EXPECT_EQ(bar.action, c.key.empty() ? PollAction::Poll : PollAction::Chosen) << c.what;
    EXPECT_EQ(bar.itemIndex, c.item) << c.what;
    bar.action = PollAction::Close;
    runMenuBar(ctx, ctx.menu, bar);
  }
}

TEST_F(MenuBarTest, TheRightButtonIsEscAndWaitsForItsRelease) {
  open(DATA_MENU);
  run.console.mousePress(5, 15, MOUSE_RIGHT).pause(2).mouseRelease(5, 15, MOUSE_RIGHT);
  // One call uses up the press, both pauses and the release. If it returned at the press, the
  // release would be left for whatever view comes next.
  runMenuBar(ctx, ctx.menu, bar);
  EXPECT_EQ(bar.action, PollAction::Chosen);
  EXPECT_EQ(bar.key, keys::Esc);
  EXPECT_EQ(run.console.scriptLeft(), 0u) << "the poll waited for the release";
}

TEST_F(MenuBarTest, AClickThatCameBeforeTheBarOpenedIsNotTaken) {
  // Put straight into the tracker before the first poll, so it is already waiting when the bar
  // opens. The bar has to drop it, or the release over item 4 would choose that item.
  run.console.mouse().press(MOUSE_LEFT, 6, 15);  // the click that closed the last view
  bar.menuIndex = DATA_MENU;
  run.console.mouseRelease(6, 15);
  pollScript();
  EXPECT_EQ(bar.action, PollAction::Poll);
  EXPECT_EQ(bar.itemIndex, 1);
}

TEST_F(MenuBarTest, APressAndReleaseBetweenTwoPollsIsStillAClick) {
  open(DATA_MENU);
  // The button is up again by the time of the poll, so its state shows nothing; the click can only
  // be found through the presses the tracker has counted.
  run.console.mouse().press(MOUSE_LEFT, 6, 15);
  run.console.mouse().release(MOUSE_LEFT, 6, 15);
  run.console.pause();
  pollScript();
  EXPECT_EQ(bar.action, PollAction::Chosen);
  EXPECT_EQ(bar.itemIndex, 4);
}

TEST_F(MenuBarTest, WithoutAMouseTheButtonsAreIgnored) {
  ctx.mousePresent = false;
  open(DATA_MENU);
  // With a mouse present, a click at this place chooses item 4.
  run.console.click(6, 15);
  pollScript();
  EXPECT_EQ(bar.action, PollAction::Poll);
  EXPECT_EQ(bar.itemIndex, 1);
}

}  // namespace
}  // namespace tallyhawk
