/*
 * Checks the calendar's date arithmetic by itself, then the window that shows it. The formula
 * tests compare firstWeekday and monthLength with std::chrono and pin down some months outside the
 * range where the two agree. The window tests go through CalendarRun, which fills the screen with
 * known cells, queues the keys, runs showCalendar until it closes or waits for more input, and
 * reads text and attributes back by screen position.
 */
#include "accessories/calendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/test_run.h"
#include "ui/cells.h"

namespace tallyhawk {
namespace {

// --- the day-number formula ---

TEST(CalendarFormula, AgreesWithTheCivilCalendarFrom1901To2099) {
  namespace chr = std::chrono;
  // Mismatches are collected rather than checked one by one, so a failure names every wrong month
  // at once.
  std::vector<std::string> wrong;
  for (int y = 1901; y <= 2099; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      chr::year_month_day first{chr::year{y}, chr::month{m}, chr::day{1}};
      unsigned weekday = chr::weekday{chr::sys_days{first}}.iso_encoding();  // 1 Monday, 7 Sunday
      unsigned length = static_cast<unsigned>(
          chr::year_month_day_last{chr::year{y}, chr::month_day_last{chr::month{m}}}.day());
      int mm = static_cast<int>(m);
      if (firstWeekday(mm, y) != static_cast<int>(weekday) ||
          monthLength(mm, y) != static_cast<int>(length)) {
        wrong.push_back(std::to_string(m) + "/" + std::to_string(y));
      }
    }
  }
  EXPECT_EQ(wrong, std::vector<std::string>{});
}

TEST(CalendarFormula, KnownMonths) {
  // Weekdays run from 1 to 7, so 0 is free to mean that only the length is compared.
  constexpr int UNCHECKED = 0;
  struct Case {
    int month, year, weekday, length;
  };
  // The civil calendar gives February 1900 and 2100 28 days, the formula 29. By the year 30000 the
  // days number about 10.96 million, above 2^23 = 8388608, where a float can only step by whole
  // numbers.
  for (Case c : {Case{9, 1994, 4, 30},  // Thursday
                 Case{1, 1995, 7, 31},  // Sunday
                 Case{3, 1996, 5, 31},  // Friday
                 Case{2, 1996, 4, 29}, Case{2, 1995, 3, 28}, Case{12, 1994, 4, 31},
                 Case{2, 1900, UNCHECKED, 29},  // the rule of fours, outside 1901-2099
                 Case{2, 2100, UNCHECKED, 29},
                 Case{2, 30000, UNCHECKED, 28}}) {  // single precision drops the quarter days
    if (c.weekday != UNCHECKED) {
      EXPECT_EQ(firstWeekday(c.month, c.year), c.weekday) << c.month << "/" << c.year;
    }
    EXPECT_EQ(monthLength(c.month, c.year), c.length) << c.month << "/" << c.year;
  }
  EXPECT_EQ(dayNumber(13, 1994), dayNumber(1, 1995)) << "month 13 is the next January";
}

// --- the window ---

const std::string SEPARATOR = "\xC7" + std::string(22, '\xC4') + "\xB6";

struct CalendarRun {
  testing::TestRun run;
  // Both references point into run, so a copied CalendarRun would still act on the first one's
  // context and console.
  Context& ctx = run.ctx;
  HeadlessConsole& console = run.console;

  explicit CalendarRun(CalendarDate today) {
    ctx.colours = *schemeColours(3);
    ctx.mousePresent = true;
    // The date is set in two places. RowsAsDrawn changes only the console's day, to 10, and
    // expects the 10 highlighted, not the 1 kept here.
    ctx.today = today;
    console.date = today;
    for (int r = 1; r <= SCREEN_ROWS; ++r) {
      putTextAt(ctx.screen, std::string(SCREEN_COLS, static_cast<char>('a' + r)), r, 1,
                static_cast<std::uint8_t>(r));
    }
  }
  // Runs the calendar over the script; true when it is still open at the end.
  bool show(const std::vector<Key>& keys) {
    for (Key k : keys) console.key(k);
    return run.runUntilWaiting([&] { showCalendar(ctx); });
  }
  std::string title() const { return run.row(5, 19, 20); }
  std::string week(int row) const { return run.row(row, 17, 21); }
  // The day numbers shown in the highlight colour, as text.
  std::string highlighted() const {
    // Collects from all six week rows, so a second highlighted day would lengthen the text. The
    // highlight covers two cells, which makes the 5th read as " 5".
    std::string days;
    for (int r = 9; r <= 14; ++r) {
      for (int c = 17; c <= 38; ++c) {
        if (console.attrAt(r, c) == ctx.colours.highlight)
          days += static_cast<char>(console.charAt(r, c));
      }
    }
    return days;
  }
};

TEST(CalendarWindow, RowsAsDrawn) {
  // Weeks start on Sunday with three cells a day. 1 September 1994 is a Thursday, so four blank
  // days, 12 cells, come first and the 1 starts at column 17 + 12 = 29. Saturday the 10th starts
  // at column 35, a plain blank, with its highlight from 36.
  CalendarRun cal({1994, 9, 1});
  cal.console.date.day = 10;  // today's day is read when the calendar opens
  ASSERT_TRUE(cal.show({}));
  const ColourSlots& c = cal.ctx.colours;
  EXPECT_EQ(cal.console.charAt(4, 16), 201);
  EXPECT_EQ(cal.console.charAt(15, 39), 188);
  EXPECT_EQ(cal.console.attrAt(16, 41), ATTR_SHADOW);
  EXPECT_EQ(cal.title(), " September  1994    ");
  EXPECT_EQ(cal.run.row(6, 16, 24), SEPARATOR);
  EXPECT_EQ(cal.run.row(8, 16, 24), SEPARATOR);
  EXPECT_EQ(cal.run.row(7, 17, 21), " Su Mo Tu We Th Fr Sa");
  EXPECT_EQ(cal.week(9), std::string(12, ' ') + "  1  2  3");
  EXPECT_EQ(cal.week(10), "  4  5  6  7  8  9 10");
  EXPECT_EQ(cal.week(11), " 11 12 13 14 15 16 17");
  EXPECT_EQ(cal.week(12), " 18 19 20 21 22 23 24");
  EXPECT_EQ(cal.week(13), " 25 26 27 28 29 30   ");
  EXPECT_EQ(cal.week(14), std::string(21, ' '));
  EXPECT_EQ(cal.console.attrAt(5, 19), c.item);
  EXPECT_EQ(cal.console.attrAt(6, 20), c.box);
  EXPECT_EQ(cal.console.attrAt(7, 17), c.item);
  EXPECT_EQ(cal.console.attrAt(9, 17), c.box) << "the blanks before the 1st";
  EXPECT_EQ(cal.console.attrAt(9, 29), c.item);
  EXPECT_EQ(cal.console.attrAt(10, 35), c.item);
  EXPECT_EQ(cal.console.attrAt(10, 36), c.highlight);
  EXPECT_EQ(cal.highlighted(), "10");
  EXPECT_FALSE(cal.ctx.screen.cursor.visible);
}

TEST(CalendarWindow, KeysStepMonthsAndYears) {
  const CalendarDate sept1994{1994, 9, 10};
  struct Case {
    CalendarDate today;
    std::vector<Key> keys;
    std::string title, firstWeek, highlighted;
  };
  // Up goes a month forward and Down a month back; Right and Left do the same by years. Enter
  // returns to today's month: Left, Down, Up, Up reaches October 1993, and Enter shows September
  // 1994 with the 10 highlighted again.
  const std::vector<Case> cases = {
      {sept1994, {keys::Up}, " October    1994    ", std::string(18, ' ') + "  1", ""},
      {sept1994,
       {keys::Down},
       " August     1994    ",
       std::string(3, ' ') + "  1  2  3  4  5  6",
       ""},
      {sept1994, {keys::Right}, " September  1995    ", std::string(15, ' ') + "  1  2", ""},
      {sept1994, {keys::Left}, " September  1993    ", std::string(9, ' ') + "  1  2  3  4", ""},
      {sept1994,
       {keys::Up, Key::character('x')},
       " October    1994    ",
       std::string(18, ' ') + "  1",
       ""},
      {sept1994,
       {keys::Left, keys::Down, keys::Up, keys::Up, keys::Enter},
       " September  1994    ",
       std::string(12, ' ') + "  1  2  3",
       "10"},
      {{1994, 12, 25}, {keys::Up}, " January    1995    ", "  1  2  3  4  5  6  7", ""},
      {{1995, 1, 1}, {keys::Down}, " December   1994    ", std::string(12, ' ') + "  1  2  3", ""},
      {{2026, 12, 5}, {}, " December   2026    ", std::string(6, ' ') + "  1  2  3  4  5", " 5"},
  };
  for (const Case& c : cases) {
    CalendarRun cal(c.today);
    ASSERT_TRUE(cal.show(c.keys));
    EXPECT_EQ(cal.title(), c.title);
    EXPECT_EQ(cal.week(9), c.firstWeek) << c.title;
    EXPECT_EQ(cal.highlighted(), c.highlighted) << c.title;
  }
}

TEST(CalendarWindow, AShorterMonthLeavesNothingOnTheSixthRow) {
  // March 1996 starts on a Friday: 5 blank days and 31 days make 36, one more than five weeks
  // hold. April needs 1 + 30 = 31, so the sixth row has to be blanked when the month changes.
  CalendarRun six({1996, 3, 5});
  ASSERT_TRUE(six.show({}));
  EXPECT_EQ(six.week(14), " 31" + std::string(18, ' '));
  CalendarRun after({1996, 3, 5});
  ASSERT_TRUE(after.show({keys::Up}));
  EXPECT_EQ(after.title(), " April      1996    ");
  EXPECT_EQ(after.week(13), " 28 29 30" + std::string(12, ' '));
  EXPECT_EQ(after.run.row(14, 17, 22), std::string(22, ' '));
  EXPECT_EQ(after.console.attrAt(14, 17), after.ctx.colours.item);
}

TEST(CalendarWindow, EscOrTheRightButtonAloneClosesAndTheScreenComesBack) {
  struct Case {
    const char* name;
    std::function<void(HeadlessConsole&)> script;
    bool closes;
  };
  const std::vector<Case> cases = {
      {"Esc", [](HeadlessConsole& c) { c.key(keys::Esc); }, true},
      {"right button", [](HeadlessConsole& c) { c.click(10, 20, MOUSE_RIGHT); }, true},
      {"left button", [](HeadlessConsole& c) { c.click(10, 20, MOUSE_LEFT); }, false},
      {"both buttons",
       [](HeadlessConsole& c) { c.mousePress(10, 20, MOUSE_LEFT).mousePress(10, 20, MOUSE_RIGHT); },
       false},
  };
  for (const Case& c : cases) {
    CalendarRun cal({1994, 9, 10});
    cal.ctx.screen.cursor = {20, 5, true, false};
    Screen before = cal.ctx.screen;
    // A month step comes first, so closing is tested after a redraw and not just after the opening
    // one.
    cal.console.key(keys::Up);
    c.script(cal.console);
    EXPECT_EQ(cal.show({}), !c.closes) << c.name;
    if (!c.closes) continue;
    EXPECT_EQ(cal.ctx.screen.cells, before.cells) << c.name;
    EXPECT_EQ(cal.ctx.screen.cursor.row, 20) << c.name;
    EXPECT_EQ(cal.ctx.screen.cursor.column, 5) << c.name;
    EXPECT_FALSE(cal.ctx.screen.cursor.visible) << c.name;
    EXPECT_TRUE(cal.ctx.ui.windows.empty()) << c.name;
  }
}

TEST(CalendarWindow, AFiveDigitYearKeepsTheFrame) {
  CalendarRun cal({9999, 12, 1});
  // The fifth digit takes one of the title's trailing blanks, so the text still ends at column 38,
  // beside the frame.
  ASSERT_TRUE(cal.show({keys::Right}));
  EXPECT_EQ(cal.title(), " December   10000   ");
  EXPECT_EQ(cal.console.charAt(5, 39), 186);
}

}  // namespace
}  // namespace tallyhawk
