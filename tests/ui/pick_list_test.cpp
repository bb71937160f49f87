/*
 * Runs a pick list against a scripted console and checks the screen cells, the choice and the
 * action that come back. A test sets the list up with place or teamList, queues keys, mouse steps
 * or pauses, and lets pollScript hand them to runPickList poll by poll. The action field carries
 * messages both ways: the list sets Chosen, and the caller sets Poll to carry on or Close to have
 * the covered cells given back. Context and list are shared by the helpers, so what one step
 * leaves behind is where the next begins.
 */
#include "ui/pick_list.h"

#include <gtest/gtest.h>

#include "support/test_run.h"
#include "ui/cells.h"
#include "ui/input.h"

namespace tallyhawk {
namespace {

// Scheme 3: box 49, item 48, highlight 31; the scroll bar is reversed box, 19.
constexpr std::uint8_t BOX = 49;
constexpr std::uint8_t ITEM = 48;
constexpr std::uint8_t HIGHLIGHT = 31;
// The two hex digits of the box colour change places: 49 is 0x31 and 19 is 0x13.
constexpr std::uint8_t SCROLL_BAR = 19;

constexpr std::uint8_t UP_ARROW = 24;
constexpr std::uint8_t DOWN_ARROW = 25;
constexpr std::uint8_t TRACK = 178;
constexpr std::uint8_t THUMB = 8;

// The team list: cursor at row 3, column 34, width 14, bottom row 21: entries on rows
// 4-20, the scroll bar in column 51.
constexpr int TEAM_TOP = 4;
// Rows 4 to 20 show 17 entries, so with 28 teams the view can start no later than entry 28 - 17 +
// 1 = 12. Many expected values below rest on that 12.
constexpr int TEAM_BOTTOM = 20;
// The left border is column 34 and a blank follows it, the text fills 36 to 49, another blank is
// 50, and the right side is 34 + 14 + 3 = 51.
constexpr int TEAM_BAR = 51;
constexpr int TEAM_TEXT = 36;

// Numbers are padded to two digits so that a test can read them from a fixed place. Every name
// starts with T, which makes a typed T step to the next entry.
std::vector<std::string> teams() {
  std::vector<std::string> names;
  for (int t = 1; t <= 28; ++t)
    names.push_back("Team " + std::string(t < 10 ? "0" : "") + std::to_string(t));
  return names;
}

struct PickListTest : ::testing::Test {
  testing::TestRun run;
  // Refers into run, so run has to be declared first.
  Context& ctx = run.ctx;
  PickList list;

  void SetUp() override {
    ctx.colours = *schemeColours(3);
    ctx.mousePresent = true;
    // Gives each row its own letter, so a cell that is not restored, or is restored from another
    // row, shows up in a comparison with the earlier screen.
    for (int r = 1; r <= SCREEN_ROWS; ++r)
      putTextAt(ctx.screen, std::string(80, static_cast<char>('a' + r)), r, 1, 7);
  }

  // Choices count from 1. A bottom row of 0 leaves the height to the number of entries: an empty
  // list at row 5 has its borders on rows 5 and 6.
  void place(std::vector<std::string> items, int row, int column, int width, int bottomRow,
             int choice = 1) {
    // A fresh list also resets the action and key, so a test can place another one after a Close.
    list = {.items = std::move(items), .choice = choice};
    placePickList(ctx, list, {row, column, width, bottomRow});
  }
  void teamList(int choice = 1) { place(teams(), 3, 34, 14, 21, choice); }

  // One poll per scripted step (at least one) until used up or chosen; answers the
  // choice after every poll.
  std::vector<int> pollScript() {
    // The loop stops at Chosen even if steps are left, because the caller has to answer a choice
    // before polling on.
    std::vector<int> choices;
    do {
      runPickList(ctx, list);
      choices.push_back(list.choice);
    } while (run.console.scriptLeft() > 0 && list.action != PollAction::Chosen);
    return choices;
  }
  void open() {
    // An idle step lets the list appear without any input acting on it.
    run.console.pause();
    pollScript();
  }
  void keys(std::initializer_list<Key> ks) {
    for (Key k : ks) run.console.key(k);
    pollScript();
  }
  std::string text(int row, int column, int length) const {
    return readScreenText(ctx.screen, row, column, length);
  }
  std::uint8_t ch(int row, int column) const { return ctx.screen.at(row, column).ch; }
  std::uint8_t attr(int row, int column) const { return ctx.screen.at(row, column).attr; }
  // Screen rows count from 1, so 0 can mean that no row is highlighted.
  int highlightedRow(int top, int bottom, int column) const {
    for (int r = top; r <= bottom; ++r) {
      if (attr(r, column) == HIGHLIGHT) return r;
    }
    return 0;
  }
};

TEST_F(PickListTest, TheTeamListHasItsGeometryAndScrollBar) {
  teamList();
  open();
  EXPECT_EQ(ch(3, 34), 0xC9);
  EXPECT_EQ(ch(3, TEAM_BAR), 0xBB);
  EXPECT_EQ(text(TEAM_TOP, 34, 17), "\xBA Team 01" + std::string(8, ' '));
  EXPECT_EQ(text(TEAM_BOTTOM, TEAM_TEXT, 7), "Team 17");
  EXPECT_EQ(ch(21, 34), 0xC8) << "the bottom border";
  EXPECT_EQ(ch(TEAM_TOP, TEAM_BAR), UP_ARROW);
  EXPECT_EQ(ch(TEAM_BOTTOM, TEAM_BAR), DOWN_ARROW);
  // The arrows take rows 4 and 20, which leaves rows 5 to 19 for the thumb: 5 for the first entry
  // and 19 for the last.
  EXPECT_EQ(ch(5, TEAM_BAR), THUMB);
  EXPECT_EQ(attr(5, TEAM_BAR), BOX);
  EXPECT_EQ(ch(6, TEAM_BAR), TRACK);
  EXPECT_EQ(attr(6, TEAM_BAR), SCROLL_BAR);
  EXPECT_EQ(attr(TEAM_TOP, 35), HIGHLIGHT);
  EXPECT_EQ(attr(TEAM_TOP, 50), HIGHLIGHT);
  EXPECT_EQ(attr(TEAM_TOP + 1, 36), ITEM);
  // The shadow lies to the right of column 51 and below row 21. It starts two columns in from the
  // left border, so column 35 of row 22 keeps its old colour.
  EXPECT_EQ(attr(TEAM_TOP, 52), ATTR_SHADOW);
  EXPECT_EQ(attr(22, 36), ATTR_SHADOW);
  EXPECT_EQ(attr(22, 35), 7);

  keys({keys::End});
  EXPECT_EQ(list.choice, 28);
  EXPECT_EQ(text(TEAM_TOP, TEAM_TEXT, 7), "Team 12");
  EXPECT_EQ(text(TEAM_BOTTOM, TEAM_TEXT, 7), "Team 28");
  EXPECT_EQ(ch(19, TEAM_BAR), THUMB);
  EXPECT_EQ(ch(5, TEAM_BAR), TRACK) << "the old thumb is track again";
  EXPECT_EQ(highlightedRow(TEAM_TOP, TEAM_BOTTOM, 40), TEAM_BOTTOM);
  EXPECT_EQ(attr(TEAM_BOTTOM, TEAM_TEXT), HIGHLIGHT) << "scrolling keeps the colours";
}

TEST_F(PickListTest, KeysMoveAndScrollWithinTheEntries) {
  struct Case {
    int from;
    Key key;
    int choice;
    int firstShown;
  };
  // A page key moves the view and leaves the highlight on its row, within the limits 1 and 12.
  // From 5, PgDn moves the top to 12 and the fifth row is then 16. Starting at 20 the view is 4 to
  // 20, so PgUp stops at top 1 with the last row on 17. Up and Down stop at the ends of a list
  // that scrolls.
  for (Case c : {Case{1, keys::Up, 1, 1}, Case{28, keys::Down, 28, 12}, Case{17, keys::Down, 18, 2},
                 Case{1, keys::PgDn, 12, 12}, Case{20, keys::PgUp, 17, 1},
                 Case{5, keys::PgDn, 16, 12}, Case{28, keys::Home, 1, 1},
                 Case{1, Key::character('T'), 2, 1}, Case{1, Key::character('z'), 1, 1}}) {
    teamList(c.from);
    keys({c.key});
    EXPECT_EQ(list.choice, c.choice) << c.from << " " << int(c.key.ch) << "/" << int(c.key.scan);
    EXPECT_EQ(text(TEAM_TOP, TEAM_TEXT + 5, 2), c.firstShown < 10
                                                    ? "0" + std::to_string(c.firstShown)
                                                    : std::to_string(c.firstShown));
    list.action = PollAction::Close;
    runPickList(ctx, list);
  }
}

TEST_F(PickListTest, ALetterFindsTheNextEntryBeginningWithItInEitherCase) {
  place({"Bears", "Nets", "Lions", "niners", "Jets"}, 3, 43, 8, 0);
  open();
  keys({Key::character('N')});
  EXPECT_EQ(list.choice, 2);
  // The search begins after the current entry; if it began on it, a repeated N would stay on Nets.
  // From 2 it passes Lions and finds niners, and from 4 it passes Jets and starts again at the
  // top.
  keys({Key::character('n')});
  EXPECT_EQ(list.choice, 4);
  keys({Key::character('N')});
  EXPECT_EQ(list.choice, 2) << "round from the first entry";
  keys({Key::character('q')});
  EXPECT_EQ(list.choice, 2);
}

TEST_F(PickListTest, ALetterScrollsTheMatchIntoView) {
  std::vector<std::string> names = teams();
  // Index 24 is entry 25, which lies below the first view of 1 to 17.
  names[24] = "Zebras";
  place(names, 3, 34, 14, 21);
  open();
  keys({Key::character('z')});
  EXPECT_EQ(list.choice, 25);
  EXPECT_EQ(text(TEAM_BOTTOM, TEAM_TEXT, 6), "Zebras") << "the last visible row";
  // End leaves the view at 12 to 28, so the T search wraps to a match above it. A match above the
  // view lands on the first row, one below it on the last.
  keys({keys::Home, keys::End, Key::character('T')});
  EXPECT_EQ(list.choice, 1);
  EXPECT_EQ(text(TEAM_TOP, TEAM_TEXT, 7), "Team 01") << "the first visible row";
}

// Here Up from the first entry goes to the last, unlike in a list that scrolls, where it stays
// put.
TEST_F(PickListTest, AListThatFitsWrapsRoundWithUpAndDown) {
  place({"Bets", "Picks", "YTD Bets"}, 3, 43, 8, 7);
  open();
  EXPECT_EQ(text(4, 45, 8), "Bets    ");
  EXPECT_EQ(text(6, 45, 8), "YTD Bets");
  EXPECT_EQ(ch(4, 54), 0xBA) << "a plain border, no scroll bar";
  EXPECT_EQ(ch(7, 43), 0xC8);
  keys({keys::Up});
  EXPECT_EQ(list.choice, 3);
  keys({keys::Down});
  EXPECT_EQ(list.choice, 1);
}

TEST_F(PickListTest, SeparatorsBecomeLinesAndAreSkipped) {
  place({"One", "-", "Two", "-", "-", "Three"}, 5, 10, 6, 0);
  open();
  // The list rewrites its own items: a lone "-" becomes a line as wide as the text, and callers
  // reading items afterwards see the line.
  EXPECT_EQ(list.items[1], std::string(6, '\xC4'));
  EXPECT_EQ(text(7, 12, 6), std::string(6, '\xC4'));
  keys({keys::Down});
  EXPECT_EQ(list.choice, 3);
  // Entries 4 and 5 are both separators, so one Down has to pass over the two of them.
  keys({keys::Down});
  EXPECT_EQ(list.choice, 6);
  keys({keys::Up});
  EXPECT_EQ(list.choice, 3);
  run.console.click(7, 14);
  pollScript();
  EXPECT_EQ(list.choice, 3) << "a separator cannot be clicked";
}

TEST_F(PickListTest, AnEmptyListIsTwoBordersAndChoosesNothing) {
  Screen before = ctx.screen;
  place({}, 5, 10, 6, 0);
  open();
  EXPECT_EQ(ch(5, 10), 0xC9);
  EXPECT_EQ(ch(6, 10), 0xC8);
  EXPECT_EQ(attr(7, 12), ATTR_SHADOW);
  EXPECT_EQ(highlightedRow(5, 6, 12), 0);
  run.console.key(keys::Down).keys("a").click(6, 12).key(keys::Enter);
  pollScript();
  // Enter is still answered with Chosen and the choice stays 1 although there is no entry 1, so a
  // caller must check for an empty list before using the choice as an index.
  EXPECT_EQ(list.action, PollAction::Chosen);
  EXPECT_EQ(list.choice, 1);
  list.action = PollAction::Close;
  runPickList(ctx, list);
  EXPECT_EQ(ctx.screen.cells, before.cells);
}

TEST_F(PickListTest, TheChoiceGivenAtTheStartIsShown) {
  struct Case {
    int choice;
    int highlighted;
    const char* firstShown;
  };
  std::vector<std::string> weeks;
  for (int w = 1; w <= 21; ++w) weeks.push_back("Week " + std::to_string(w));
  // 0 and 99 lie outside 1 to 21, and both start at the first entry. Choice 21 comes up on the
  // last of eight rows, so the view starts at 21 - 8 + 1 = 14. The blank after "Week 1" tells it
  // from weeks 10 to 19.
  for (Case c : {Case{0, 14, "Week 1 "}, Case{21, 21, "Week 14"}, Case{99, 14, "Week 1 "}}) {
    place(weeks, 13, 45, 8, 22, c.choice);
    open();
    EXPECT_EQ(highlightedRow(14, 21, 47), c.highlighted) << c.choice;
    EXPECT_EQ(text(14, 47, 7), c.firstShown) << c.choice;
    EXPECT_EQ(ch(22, 45), 0xC8) << "eight rows, 14-21";
    list.action = PollAction::Close;
    runPickList(ctx, list);
  }
}

TEST_F(PickListTest, EscIsChosenWithTheLastHighlight) {
  teamList();
  keys({keys::Down, keys::Down, keys::Esc});
  EXPECT_EQ(list.action, PollAction::Chosen);
  // Esc also ends in Chosen and does not bring back the starting choice, so the key is what tells
  // a caller that the user backed out.
  EXPECT_EQ(list.key, keys::Esc);
  EXPECT_EQ(list.choice, 3);
  EXPECT_TRUE(ctx.screen.cursor.visible);
}

TEST_F(PickListTest, ACallerThatRefusesAChoiceCarriesOnPolling) {
  teamList();
  keys({keys::Enter});
  ASSERT_EQ(list.action, PollAction::Chosen);
  // Chosen stays set until the caller changes it; putting it back to Poll keeps the list open with
  // its highlight.
  list.action = PollAction::Poll;
  keys({keys::Down, keys::Enter});
  EXPECT_EQ(list.action, PollAction::Chosen);
  EXPECT_EQ(list.choice, 2);
  EXPECT_EQ(highlightedRow(TEAM_TOP, TEAM_BOTTOM, 40), 5);
}

TEST_F(PickListTest, CloseGivesBackEveryCell) {
  Screen before = ctx.screen;
  teamList(20);
  // The list scrolls before it closes, so the cells given back must be those from before it
  // opened.
  keys({keys::PgDn, keys::Up});
  list.action = PollAction::Close;
  runPickList(ctx, list);
  EXPECT_EQ(ctx.screen.cells, before.cells);
}

// Every cell the open list changes, its shadow included, lies in the area its place
// answers, and the area's edges are all changed.
TEST_F(PickListTest, ThePlaceAnswersTheAreaTheOpenListCovers) {
  struct Case {
    const char* name;
    std::vector<std::string> items;
    ListPlace place;
  };
  for (const Case& c :
       {Case{"scrolling", teams(), {3, 34, 14, 21}},
        Case{"short", {"1994 Schedules", "1993 Schedules"}, {13, 6, 14, 16}},
        Case{"to the lowest row", {"10%", "9%", "8%", "7%", "6%", "5%", "0%"}, {13, 64, 3, 24}},
        Case{"empty", {}, {5, 10, 8, 0}}}) {
    Screen before = ctx.screen;
    list = {.items = c.items};
    Rect area = placePickList(ctx, list, c.place);
    open();
    // Starts inside out, so the first changed cell sets all four edges. If nothing changed it
    // stays that way and cannot match a real area.
    Rect changed{SCREEN_ROWS + 1, SCREEN_COLS + 1, 0, 0};
    for (int r = 1; r <= SCREEN_ROWS; ++r) {
      for (int col = 1; col <= SCREEN_COLS; ++col) {
        if (ctx.screen.at(r, col) == before.at(r, col)) continue;
        changed = {std::min(changed.r1, r), std::min(changed.c1, col), std::max(changed.r2, r),
                   std::max(changed.c2, col)};
      }
    }
    EXPECT_EQ(changed, area) << c.name;
    closePickList(ctx, list);
    EXPECT_EQ(ctx.screen.cells, before.cells) << c.name;
  }
}

TEST_F(PickListTest, ADoubleClickWithinTenTicksChooses) {
  struct Case {
    int ticksBetween;
    bool chosen;
  };
  // Row 8 is entry 8 - 4 + 1 = 5. Nine ticks between the clicks still make a pair and ten do not;
  // the pair is reported as the key Enter.
  for (Case c : {Case{0, true}, Case{9, true}, Case{10, false}}) {
    teamList();
    open();
    run.console.click(8, 40).pause(c.ticksBetween).click(8, 40);
    pollScript();
    EXPECT_EQ(list.choice, 5) << c.ticksBetween;
    EXPECT_EQ(list.action == PollAction::Chosen, c.chosen) << c.ticksBetween;
    EXPECT_EQ(list.key == keys::Enter, c.chosen) << c.ticksBetween;
    list.action = PollAction::Close;
    runPickList(ctx, list);
  }
}

TEST_F(PickListTest, DraggingOverTheEntriesMovesTheHighlight) {
  teamList();
  open();
  run.console.mousePress(6, 40).mouseMove(9, 40).mouseMove(11, 40);
  std::vector<int> choices = pollScript();
  // With the first entry on row 4, rows 6, 9 and 11 are entries 3, 6 and 8. The button stays down
  // throughout.
  EXPECT_EQ(choices, (std::vector<int>{3, 6, 8}));
  EXPECT_EQ(list.action, PollAction::Poll) << "a single click only highlights";
}

TEST_F(PickListTest, HoldingTheDownArrowRepeatsSixTicksAfterThePressThenEverySecondTick) {
  teamList();
  open();
  // One press and ten ticks make eleven polls. The press moves the highlight to 17, tick 6 gives
  // 18, and ticks 8 and 10 give 19 and 20, which leaves entry 20 - 16 = 4 at the top.
  run.console.mousePress(TEAM_BOTTOM, TEAM_BAR).pause(10);
  std::vector<int> choices = pollScript();
  // The first step brings the highlight to the last row, the following ones scroll.
  EXPECT_EQ(choices, (std::vector<int>{17, 17, 17, 17, 17, 17, 18, 18, 19, 19, 20}));
  EXPECT_EQ(text(TEAM_TOP, TEAM_TEXT, 7), "Team 04");
  run.console.mouseRelease(TEAM_BOTTOM, TEAM_BAR).pause(3);
  pollScript();
  EXPECT_EQ(list.choice, 20) << "nothing more after the release";
}

TEST_F(PickListTest, AHeldPressWaitsTickByTickUntilItsReleaseOrTheClose) {
  teamList();
  open();
  // Takes the waits recorded from a given position on, so those made while the list opened do not
  // count.
  auto waitsFrom = [&](std::size_t first) {
    return std::vector<WaitLimit>(run.console.waits.begin() + static_cast<std::ptrdiff_t>(first),
                                  run.console.waits.end());
  };
  std::size_t before = run.console.waits.size();
  run.console.mousePress(TEAM_BOTTOM, TEAM_BAR)
      .pause(2)
      .mouseRelease(TEAM_BOTTOM, TEAM_BAR)
      .pause();
  pollScript();
  using enum WaitLimit;
  EXPECT_EQ(waitsFrom(before), (std::vector<WaitLimit>{Input, NextTick, NextTick, NextTick, Input}))
      << "the press arrives from a plain wait; the release ends the ticks";

  before = run.console.waits.size();
  run.console.mousePress(TEAM_TOP, TEAM_BAR).pause();
  pollScript();
  // The arrow is still held at this point. If the hold outlived the list, the readKey below would
  // wait by ticks instead of for input.
  closePickList(ctx, list);
  run.console.pause();
  readKey(ctx);
  EXPECT_EQ(waitsFrom(before), (std::vector<WaitLimit>{Input, NextTick, Input}))
      << "closing the list while the arrow is held ends them too";
}

TEST_F(PickListTest, TheUpArrowFirstBringsTheHighlightToTheTop) {
  teamList(28);
  open();
  run.console.mousePress(TEAM_TOP, TEAM_BAR).pause(6);
  std::vector<int> choices = pollScript();
  // The view starts at 12 to 28, so the press goes to 12 and the first repeat, six ticks later,
  // scrolls to 11.
  EXPECT_EQ(choices, (std::vector<int>{12, 12, 12, 12, 12, 12, 11}));
}

TEST_F(PickListTest, TheThumbDragsAndTheTrackPages) {
  teamList();
  open();
  run.console.mousePress(5, TEAM_BAR).mouseMove(12, TEAM_BAR).mouseMove(19, TEAM_BAR);
  std::vector<int> choices = pollScript();
  // Row 12 is 7 of the 14 steps from row 5 to 19, and 1 + 27 * 7 / 14 is 14.5, which comes out as
  // 14.
  EXPECT_EQ(choices, (std::vector<int>{1, 14, 28}));
  EXPECT_EQ(text(TEAM_TOP, TEAM_TEXT, 7), "Team 12");
  run.console.mouseRelease(19, TEAM_BAR);
  pollScript();
  EXPECT_EQ(list.action, PollAction::Poll);

  run.console.click(8, TEAM_BAR);  // above the thumb, on row 19
  pollScript();
  EXPECT_EQ(list.choice, 17) << "a page up, the highlight on the same row";
  EXPECT_EQ(text(TEAM_TOP, TEAM_TEXT, 7), "Team 01");
}

TEST_F(PickListTest, TheRightButtonIsEsc) {
  teamList();
  open();
  // Column 70 is well outside the box, so the right button works as Esc without pointing at the
  // list.
  run.console.mousePress(15, 70, MOUSE_RIGHT);
  pollScript();
  EXPECT_EQ(list.action, PollAction::Chosen);
  EXPECT_EQ(list.key, keys::Esc);
}

TEST_F(PickListTest, EachNotchOfTheWheelIsUpOrDownAndATurnMadeBeforeItOpenedIsNot) {
  run.console.mouse().turnWheel(3);  // turned while another view waited
  teamList(17);
  open();
  EXPECT_EQ(list.choice, 17);
  run.console.wheel(1).wheel(1);
  pollScript();
  // Two notches go from 17 to 19, and with 19 on the last row the view starts at 3. The three
  // notches turned before the list opened are not added.
  EXPECT_EQ(list.choice, 19);
  EXPECT_EQ(text(TEAM_TOP, TEAM_TEXT + 5, 2), "03") << "scrolled as Down scrolls";
  run.console.wheel(-1);
  pollScript();
  EXPECT_EQ(list.choice, 18);
  EXPECT_EQ(list.key, keys::Up) << "the caller sees the key Up";
  EXPECT_EQ(list.action, PollAction::Poll);
}

TEST_F(PickListTest, ClicksThisListDidNotSeeBeginAreIgnored) {
  // The button of the click that closed the last view is still down as the list opens.
  run.console.mouse().press(MOUSE_LEFT, 8, 40);
  teamList();
  open();
  // The old button is dragged and released on the very row that is then clicked, with no pause
  // between. Counting that release as a first click would turn the new one into a double click and
  // choose.
  run.console.mouseMove(9, 40).mouseRelease(9, 40).click(9, 40);
  pollScript();
  EXPECT_EQ(list.choice, 6) << "the new click highlights";
  EXPECT_EQ(list.action, PollAction::Poll) << "the old release does not make a double click";

  run.console.mousePress(2, 10).mouseMove(8, 40).mouseRelease(8, 40);  // outside the box
  // The press began at row 2, column 10, so dragging onto entry 5 must not move the highlight from
  // 6.
  pollScript();
  EXPECT_EQ(list.choice, 6);
  EXPECT_EQ(list.action, PollAction::Poll);

  run.console.mouse().press(MOUSE_RIGHT, 15, 70);  // a right button held from before
  list.action = PollAction::Close;
  runPickList(ctx, list);
  teamList();
  open();
  // Only a right press made while this list is open may count as Esc; the one still held from
  // before leaves it polling.
  EXPECT_EQ(list.action, PollAction::Poll);
}

}  // namespace
}  // namespace tallyhawk
