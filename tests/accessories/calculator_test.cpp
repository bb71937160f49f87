// The calculator on a headless console: the tape as screen rows, sounds as tones.
#include "accessories/calculator.h"

#include <gtest/gtest.h>

#include "accessories/calculator_field.h"
#include "support/test_run.h"
#include "ui/cells.h"

namespace tallyhawk {
namespace {

constexpr std::uint8_t BOX = 0x1F;
constexpr std::uint8_t HIGHLIGHT = 0x4E;
const std::string ANOTHER = "\xB5 (A)nother Calc \xC6";
const std::string INFINITY_MARK = std::string(13, ' ') + '\xEC';

// One calculator run on its own console. Keys may be queued on run.console beforehand; type adds
// its own and then starts the calculator from the beginning, so it is called at most once for a
// Calc, with an empty string when the script is already complete.
struct Calc {
  testing::TestRun run;

  Calc() {
    run.ctx.colours.box = BOX;
    run.ctx.colours.highlight = HIGHLIGHT;
    run.ctx.mousePresent = true;
  }
  // Types the keys ("\r" is Enter); answers whether the calculator is still open.
  bool type(std::string_view keys) {
    run.console.keys(keys);
    return run.runUntilWaiting([&] { runCalculator(run.ctx); });
  }
  // Columns 19-35: operator or "=", then the result or entry.
  std::string tape(int first, int last) const {
    std::string rows;
    for (int r = first; r <= last; ++r) {
      rows += run.row(r, 19, 17);
      if (r < last) rows += "\n";
    }
    return rows;
  }
  std::vector<int> tones() const {
    std::vector<int> frequencies;
    for (const ToneRecord& t : run.console.tones) frequencies.push_back(t.frequency);
    return frequencies;
  }
};

const std::vector<int> CHIRP{311, 247};

TEST(Calculator, PrintsEachNumberAndRunningResultOnTheTape) {
  Calc calc;
  ASSERT_TRUE(calc.type("12+3\r"));
  EXPECT_EQ(calc.run.row(4, 16, 22), "\xC9\xCD\xCD\xCD\xB5 Calculator \xC6\xCD\xCD\xCD\xBB");
  EXPECT_EQ(calc.tape(6, 9),
            "          12.00  \n"
            "+          3.00  \n"
            "=         15.00  \n"
            "                 ");
  EXPECT_EQ(calc.run.row(21, 18, 18), ANOTHER);
  EXPECT_EQ(calc.run.console.attrAt(7, 25), BOX) << "the entry lost its highlight";
  EXPECT_FALSE(calc.run.ctx.screen.cursor.visible);
}

// A first entry or a result is right-aligned in the 14 cells of columns 20 to 33, an operand after
// an operator in the 13 cells from column 21. 10000000000.00 has 14 characters, so it fits as a
// first entry, but as an operand it gets a leading percent sign and runs on to column 35.
TEST(Calculator, SequencesOfTheTape) {
  struct Case {
    const char* keys;
    int lastRow;
    const char* tape;
  };
  // Operations run from left to right: 2*3+4 prints 6 and then 10. After a division by zero the
  // sum goes on from 0, so 5/0+3 ends at 3. Enter after the 5 prints as = and leaves the result at
  // 5 although a 7 follows. The row for -100000000000.00 lacks its final 0 because tape stops
  // reading at column 35.
  for (Case c : {
           Case{"2*3+4=", 10,
                "           2.00  \n"
                "*          3.00  \n"
                "=          6.00  \n"
                "+          4.00  \n"
                "=         10.00  "},
           {"5/0=", 8,
            "           5.00  \n"
            "/          0.00  \n"
            "=             \xEC  "},
           {"5/0+3=", 10,
            "           5.00  \n"
            "/          0.00  \n"
            "=             \xEC  \n"
            "+          3.00  \n"
            "=          3.00  "},
           {"5\r7\r", 8,
            "           5.00  \n"
            "=          7.00  \n"
            "=          5.00  "},
           {"1+10000000000=", 8,
            "           1.00  \n"
            "+ %10000000000.00\n"
            "=10000000001.00  "},
           {"10000000000-1=", 8,
            " 10000000000.00  \n"
            "-          1.00  \n"
            "= 9999999999.00  "},
           {"0-10000000000*10=", 10,
            "           0.00  \n"
            "- %10000000000.00\n"
            "=%-10000000000.00\n"
            "*         10.00  \n"
            "=%-100000000000.0"},
           {"12 3.4.5=", 6, "         123.40  "},
       }) {
    Calc calc;
    ASSERT_TRUE(calc.type(c.keys)) << c.keys;
    EXPECT_EQ(calc.tape(6, c.lastRow), c.tape) << c.keys;
  }
}

// Only a positive result gives way to the signs: 100000000000 becomes 14 of them here, while the
// same amount below zero is printed in SequencesOfTheTape, as is 10000000001.
TEST(Calculator, TooLargeAResultShowsPercentSignsWithTheChirp) {
  Calc calc;
  ASSERT_TRUE(calc.type("10000000000*10="));
  EXPECT_EQ(calc.tape(6, 8),
            " 10000000000.00  \n"
            "*         10.00  \n"
            "=%%%%%%%%%%%%%%  ");
  EXPECT_EQ(calc.tones(), CHIRP);
  const auto& tones = calc.run.console.tones;
  EXPECT_EQ(tones[1].tick - tones[0].tick, 2u) << "two ticks sounding, no rest between";
}

TEST(Calculator, AHugeNegativeResultStopsAtTheWindowsInsideEdge) {
  Calc calc;
  Screen& screen = calc.run.ctx.screen;
  // The last result lands on the row filled here: the entries take rows 6, 7 and 9, the results 8
  // and 10. The window's right side is column 37, so columns 38 to 80, 43 cells, have to stay as
  // they were.
  putTextAt(screen, std::string(SCREEN_COLS, 'x'), 10, 1, ATTR_DOS_DEFAULT);
  ASSERT_TRUE(calc.type("0-10000000000*10000000000="));
  EXPECT_EQ(calc.run.row(10, 19, 19), "=%-100000000000000\xBA") << "the frame stays";
  EXPECT_EQ(calc.run.row(10, 38), std::string(43, 'x')) << "nothing runs on past the window";
}

TEST(Calculator, TooLargeAnEntryKeepsTheFieldOpenEvenForEsc) {
  Calc calc;
  // This is one more than the largest entry taken. The + and the Esc are each refused with the two
  // tones, hence four in all.
  calc.run.console.keys("10000000001+").key(keys::Esc);
  ASSERT_TRUE(calc.type(""));
  EXPECT_EQ(calc.run.row(6, 21, 13), "10000000001  ");
  EXPECT_EQ(calc.run.console.attrAt(6, 21), HIGHLIGHT);
  EXPECT_EQ(calc.tones(), (std::vector<int>{311, 247, 311, 247}));

  Calc edited;
  // Backspace leaves 1000000000, which is within the limit, so the second + prints it and only the
  // first one has chirped.
  edited.run.console.keys("10000000001+").key(keys::Backspace);
  ASSERT_TRUE(edited.type("+"));
  EXPECT_EQ(edited.tape(6, 7), "  1000000000.00  \n+                ");
  EXPECT_EQ(edited.tones(), CHIRP);
}

TEST(Calculator, TheNinthEntryLineScrollsTheTapeUpTwoRows) {
  Calc calc;
  // Each number after the first takes two rows, one for itself and one for its result, so 8 and 36
  // fill rows 19 and 20. The 9 would fall on row 21, the bottom frame. The tape therefore moves up
  // two rows, losing 1 and +2 at the top, and 9 and 45 take rows 19 and 20.
  ASSERT_TRUE(calc.type("1+2+3+4+5+6+7+8+9="));
  EXPECT_EQ(calc.tape(6, 7),
            "=          3.00  \n"
            "+          3.00  ");
  EXPECT_EQ(calc.tape(17, 20),
            "+          8.00  \n"
            "=         36.00  \n"
            "+          9.00  \n"
            "=         45.00  ");
  EXPECT_EQ(calc.run.row(21, 17, 1), "\xCD") << "the frame is not scrolled";
}

TEST(Calculator, AnotherCalculationStartsOnAClearedTape) {
  Calc calc;
  // The a after the result starts again on row 6, where 7 is now the open entry; blank rows 7 and
  // 8 show that the old operand and result are gone.
  calc.run.console.keys("5/0=").pause().keys("a7");
  ASSERT_TRUE(calc.type(""));
  EXPECT_EQ(calc.tape(6, 8),
            "  7              \n"
            "                 \n"
            "                 ");
  EXPECT_EQ(calc.run.console.attrAt(6, 21), HIGHLIGHT);
  EXPECT_EQ(calc.run.row(21, 18, 18), ANOTHER) << "the label stays";

  Calc again;
  again.run.console.keys("5/0=").pause().keys("A7+1");
  ASSERT_TRUE(again.type("="));
  EXPECT_EQ(again.tape(8, 8), "=          8.00  ");
}

TEST(Calculator, LeavingPutsBackEveryCellAndTheCursor) {
  struct Case {
    const char* name;
    std::function<void(HeadlessConsole&)> script;
  };
  for (const Case& c : {
           Case{"Esc in the field", [](HeadlessConsole& k) { k.keys("12+").key(keys::Esc); }},
           Case{"right button",
                [](HeadlessConsole& k) { k.keys("12+3").click(9, 9, MOUSE_RIGHT); }},
           Case{"Esc at the end",
                [](HeadlessConsole& k) { k.keys("1+2=").pause().keys("x").key(keys::Esc); }},
           Case{"two quick Enters", [](HeadlessConsole& k) { k.keys("12+3\r\r"); }},
       }) {
    Calc calc;
    Screen& screen = calc.run.ctx.screen;
    // Each row gets its own letter and attribute, so a cell put back from the wrong row or in the
    // wrong colour fails the comparison.
    for (int r = 1; r <= SCREEN_ROWS; ++r) {
      putTextAt(screen, std::string(SCREEN_COLS, static_cast<char>('A' + r)), r, 1,
                static_cast<std::uint8_t>(r));
    }
    screen.cursor = {3, 44, true, false};
    Screen before = screen;
    c.script(calc.run.console);
    EXPECT_FALSE(calc.run.runUntilWaiting([&] { runCalculator(calc.run.ctx); })) << c.name;
    EXPECT_TRUE(screen.cells == before.cells) << c.name;
    EXPECT_EQ(screen.cursor.row, 3) << c.name;
    EXPECT_EQ(screen.cursor.column, 44) << c.name;
    EXPECT_TRUE(screen.cursor.visible) << c.name;
    EXPECT_LE(calc.run.console.scriptLeft(), 1u) << c.name << ": only a button release may be left";
  }
}

TEST(Calculator, GlobalKeysWorkInTheFieldAndAtTheEnd) {
  Calc calc;
  calc.run.ctx.helpTopic = 0;
  // Setting the key to None leaves the calculator no F1 to act on. The handler counts once in the
  // field and once after the result, which makes the topic 2.
  calc.run.ctx.globalKeys = [&ctx = calc.run.ctx](Key& key) {
    if (key == keys::F1) {
      ++ctx.helpTopic;  // stands for the help page shown
      key = keys::None;
    }
  };
  calc.run.console.keys("1").key(keys::F1).keys("+2=").pause().key(keys::F1).key(keys::Esc);
  EXPECT_FALSE(calc.type(""));
  EXPECT_EQ(calc.run.ctx.helpTopic, 2);
}

TEST(CalculatorField, EditingKeys) {
  struct Case {
    std::vector<Key> keys;
    const char* text;
    int cursor;
  };
  auto typed = [](std::string_view s) {
    std::vector<Key> keys;
    for (char c : s) keys.push_back(Key::character(static_cast<std::uint8_t>(c)));
    return keys;
  };
  auto then = [](std::vector<Key> keys, std::initializer_list<Key> more) {
    keys.insert(keys.end(), more);
    return keys;
  };
  const Key nine = Key::character('9');
  const auto full = typed("1234567890123");
  // The expected cursor counts from 0 within the 13 cells. A typed digit overwrites until Ins is
  // pressed; then it pushes the rest right, and a 13th character drops out. Del closes the gap,
  // but Backspace only blanks a cell: 123, Left, Backspace gives "1 3". After 13 digits the cursor
  // stays on the last cell, 12, so the first Backspace blanks that cell without moving and the
  // second goes on to 11.
  for (const Case& c : {
           Case{typed("123"), "123          ", 3},
           {typed("12a 3"), "123          ", 3},
           {then(typed("123"), {keys::Home, keys::Ins, nine}), "9123         ", 1},
           {then(typed("123"), {keys::Left, keys::Left, nine}), "193          ", 2},
           {then(typed("123"), {keys::Home, keys::Del}), "23           ", 0},
           {then(typed("123"), {keys::Home, keys::Right, keys::Del}), "13           ", 1},
           {then(typed("1 2"), {keys::Home, keys::End}), "12           ", 2},
           {{keys::End, keys::Left, keys::Home, keys::Backspace}, "             ", 0},
           {then(typed("123"), {keys::Backspace}), "12           ", 2},
           {then(typed("123"), {keys::Left, keys::Backspace}), "1 3          ", 1},
           {full, "1234567890123", 12},
           {then(full, {keys::Right, keys::End}), "1234567890123", 12},
           {then(full, {keys::Backspace}), "123456789012 ", 12},
           {then(full, {keys::Backspace, keys::Backspace}), "12345678901  ", 11},
           {then(full, {keys::Ins, nine}), "1234567890129", 12},
           {then(full, {keys::Home, keys::Ins, nine}), "9123456789012", 1},
       }) {
    CalcField field;
    for (Key key : c.keys) EXPECT_EQ(calcFieldKey(field, key), FieldEnd::GoesOn);
    EXPECT_EQ(field.text, c.text);
    EXPECT_EQ(field.cursor, c.cursor) << c.text;
  }
}

TEST(CalculatorField, EndCodesAndValues) {
  struct Code {
    Key key;
    FieldEnd code;
  };
  for (Code c :
       {Code{Key::character('+'), FieldEnd::Plus}, Code{Key::character('-'), FieldEnd::Minus},
        Code{Key::character('*'), FieldEnd::Times}, Code{Key::character('/'), FieldEnd::Divide},
        Code{Key::character('='), FieldEnd::Equals}, Code{keys::Enter, FieldEnd::Enter},
        Code{keys::Esc, FieldEnd::Esc}}) {
    CalcField field;
    EXPECT_EQ(calcFieldKey(field, c.key), c.code) << static_cast<int>(c.key.ch);
  }
  struct Value {
    const char* text;
    double value;
  };
  // Blanks inside the text, such as Backspace leaves, are skipped, and a second point ends the
  // number: "1 0 0.0.1" is 100. The values are compared exactly, without a tolerance.
  for (Value v :
       {Value{"             ", 0}, Value{".            ", 0}, Value{"12 3.4.5     ", 123.4},
        Value{" .5          ", 0.5}, Value{"10000000000  ", 1e10}, Value{"1 0 0.0.1    ", 100}}) {
    EXPECT_EQ(calcFieldValue(v.text), v.value) << v.text;
  }
}

TEST(CalculatorField, InsertModeShowsABlockCursor) {
  Calc calc;
  calc.run.console.keys("123").key(keys::Home).key(keys::Ins).keys("9");
  // The field covers 13 cells from column 30, so column 42 is its last, highlighted even while
  // blank. The inserted 9 leaves the cursor at index 1, which is column 31.
  EXPECT_TRUE(calc.run.runUntilWaiting([&] { editNumberField(calc.run.ctx, 10, 30); }));
  EXPECT_EQ(calc.run.row(10, 30, 13), "9123         ");
  EXPECT_EQ(calc.run.console.attrAt(10, 42), HIGHLIGHT);
  const Cursor& cursor = calc.run.ctx.screen.cursor;
  EXPECT_TRUE(cursor.visible && cursor.block);
  EXPECT_EQ(cursor.column, 31);
}

}  // namespace
}  // namespace tallyhawk
