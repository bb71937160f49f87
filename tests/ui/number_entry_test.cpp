// The numeric entry field typed on a headless console, and its record directly.
#include "ui/number_entry.h"

#include <gtest/gtest.h>

#include "support/test_run.h"

namespace tallyhawk {
namespace {

// The cursor is put here before a read, and shown() looks for the field's cells at the same place,
// so the field is drawn from the cursor onwards.
constexpr int FIELD_ROW = 10;
constexpr int FIELD_COLUMN = 20;
constexpr std::uint8_t BOX = 0x1F;
// No key sequence below produces this number, so a value still equal to it proves that the read
// wrote nothing. An expected 0 likewise proves that a 0 was written.
constexpr float UNTOUCHED = 99;

// One field on its own console, at width 5. Tests that need another width or a check in mid-entry
// call readNumber on run.ctx themselves, with the same value and outcome members.
struct Entry {
  testing::TestRun run;
  float value = UNTOUCHED;
  EntryMode mode = EntryMode::MinusAndHalf;
  EntryOutcome outcome = EntryOutcome::Entered;

  explicit Entry(EntryMode entryMode = EntryMode::MinusAndHalf) : mode(entryMode) {
    run.ctx.colours.box = BOX;
    run.ctx.screen.cursor = {FIELD_ROW, FIELD_COLUMN, false, false};
  }
  // Types the keys ("\b" is Backspace), then the ending key, and reads the field.
  Entry& type(std::string_view keys, Key end = keys::Enter) {
    // The whole script is queued before the read starts, because readNumber takes its keys from
    // the console and comes back on the ending key.
    run.console.keys(keys).key(end);
    outcome = readNumber(run.ctx, value, 5, mode);
    return *this;
  }
  std::string shown() const { return run.row(FIELD_ROW, FIELD_COLUMN, 5); }
};

// The point stands for a whole half, so "3." shows 3.5 and one Backspace takes both cells back:
// "12.\b3" is 123. It needs two free cells, so "1234." stays 1234. A sixth key empties the full
// field and is itself lost: "123456" ends blank, while "1234567" keeps just the 7. A lone minus
// reads as 0 yet counts as Entered; a field with nothing in it writes 0 too, and only the outcome
// tells the two apart.
TEST(NumberEntry, WidthFiveFieldsAsTypedAndRead) {
  constexpr EntryOutcome ENTERED = EntryOutcome::Entered;
  constexpr EntryOutcome EMPTY = EntryOutcome::Empty;
  struct Case {
    EntryMode mode;
    const char* keys;
    const char* shown;
    float value;
    EntryOutcome outcome;
  };
  constexpr EntryMode HALF = EntryMode::MinusAndHalf;
  for (Case c : {
           Case{HALF, "3.", "  3.5", 3.5f, ENTERED},
           {HALF, "-7", "   -7", -7, ENTERED},
           {HALF, ".", "   .5", 0.5f, ENTERED},
           {HALF, "-.", "  -.5", -0.5f, ENTERED},
           {HALF, "", "     ", 0, EMPTY},
           {HALF, "-", "    -", 0, ENTERED},
           {HALF, "7-", "    7", 7, ENTERED},
           {EntryMode::Minus, "-3.", "   -3", -3, ENTERED},
           {EntryMode::DigitsOnly, "-3.", "    3", 3, ENTERED},
           {HALF, "1234.", " 1234", 1234, ENTERED},
           {HALF, "12345", "12345", 12345, ENTERED},
           {HALF, "123456", "     ", 0, EMPTY},
           {HALF, "1234567", "    7", 7, ENTERED},
           {HALF, "12.", " 12.5", 12.5f, ENTERED},
           {HALF, "12.\b", "   12", 12, ENTERED},
           {HALF, "12.\b.", " 12.5", 12.5f, ENTERED},
           {HALF, "12.\b3", "  123", 123, ENTERED},
           {HALF, "12\b\b\b", "     ", 0, EMPTY},
           {HALF, "x0", "    0", 0, ENTERED},
       }) {
    Entry entry(c.mode);
    entry.type(c.keys);
    EXPECT_EQ(entry.shown(), c.shown) << c.keys << " in mode " << static_cast<int>(c.mode);
    // Exact comparison holds because whole numbers of this size and halves have exact float forms.
    EXPECT_EQ(entry.value, c.value) << c.keys << " in mode " << static_cast<int>(c.mode);
    EXPECT_EQ(entry.outcome, c.outcome) << c.keys << " in mode " << static_cast<int>(c.mode);
  }
}

// Natural typing in the widths and modes the callers use: what shows, what is read,
// and how many keys were refused with the field's sound (its four notes each).
TEST(NumberEntry, ANumberTypedAsWrittenIsReadAsTyped) {
  constexpr EntryMode HALF = EntryMode::MinusAndHalf;
  constexpr EntryMode MINUS = EntryMode::Minus;
  constexpr EntryMode DIGITS = EntryMode::DigitsOnly;
  struct Case {
    EntryMode mode;
    int width;
    const char* keys;
    const char* shown;
    float value;
    std::size_t refused;
  };
  // After a point the next digit is judged as a decimal. In "4.3" the point has already shown 4.5,
  // so the 3 is refused; in "7.0" the 0 turns the half back into a whole 7, and a second 0 is
  // refused. Where no half can be shown, the point itself makes no sound but the digits after it
  // are refused: "100.50" with digits only gives 100 and two refusals, not 10050. Backspace takes
  // back the point and not the digit before it, so "4.\b5" is 45.
  for (Case c : {
           Case{HALF, 5, "-3.5", " -3.5", -3.5f, 0},
           {HALF, 5, "41.5", " 41.5", 41.5f, 0},
           {HALF, 5, "7.0", "    7", 7, 0},
           {HALF, 5, "7.00", "    7", 7, 1},
           {HALF, 5, "100.50", "100.5", 100.5f, 1},
           {HALF, 5, "4.5", "  4.5", 4.5f, 0},
           {HALF, 5, "4.3", "  4.5", 4.5f, 1},
           {HALF, 5, ".", "   .5", 0.5f, 0},
           {HALF, 5, "-.", "  -.5", -0.5f, 0},
           {HALF, 5, "12.", " 12.5", 12.5f, 0},
           {HALF, 5, "1234.5", " 1234", 1234, 1},
           {HALF, 5, "12345.", "12345", 12345, 0},
           {HALF, 5, "7.0\b.5", "  7.5", 7.5f, 0},
           {HALF, 5, "7.5\b3", "   73", 73, 0},
           {DIGITS, 5, "100.50", "  100", 100, 2},
           {DIGITS, 5, "4.5", "    4", 4, 1},
           {DIGITS, 5, "4.\b5", "   45", 45, 0},
           {DIGITS, 5, "12.", "   12", 12, 0},
           {DIGITS, 2, "4.5", " 4", 4, 1},
           {DIGITS, 2, "12.", "12", 12, 0},
           {MINUS, 3, "-3.5", " -3", -3, 1},
           {MINUS, 3, "100.50", "100", 100, 2},
           {MINUS, 3, "-.", "  -", 0, 0},
       }) {
    Entry entry(c.mode);
    // Entry::type is not used here because it reads at a fixed width of 5.
    entry.run.console.keys(c.keys).key(keys::Enter);
    entry.outcome = readNumber(entry.run.ctx, entry.value, c.width, c.mode);
    std::string what = std::string(c.keys) + " in " + std::to_string(c.width) + " cells, mode " +
                       std::to_string(static_cast<int>(c.mode));
    EXPECT_EQ(entry.run.row(FIELD_ROW, FIELD_COLUMN, c.width), c.shown) << what;
    EXPECT_EQ(entry.value, c.value) << what;
    EXPECT_EQ(entry.run.console.tones.size(), 4 * c.refused) << what;
  }
}

TEST(NumberEntry, EscLeavesTheValueAsItWas) {
  Entry entry;
  // The digits are typed first, so the test shows that Esc drops a number already in the field and
  // does not write it.
  entry.type("42", keys::Esc);
  EXPECT_EQ(entry.outcome, EntryOutcome::Escaped);
  EXPECT_EQ(entry.value, UNTOUCHED);
}

TEST(NumberEntry, TypingIntoAFullFieldSoundsAndShowsItBlankInTheBoxColour) {
  Entry entry;
  entry.run.console.keys("12345");
  entry.run.console.keys("6");
  // The script has no ending key, so the read is stopped while it waits for more input. That lets
  // the test see the blank field before anything else is typed or the read ends.
  EXPECT_TRUE(entry.run.runUntilWaiting(
      [&] { entry.outcome = readNumber(entry.run.ctx, entry.value, 5, entry.mode); }));
  EXPECT_EQ(entry.shown(), "     ");
  for (int c = FIELD_COLUMN; c < FIELD_COLUMN + 5; ++c)
    EXPECT_EQ(entry.run.console.attrAt(FIELD_ROW, c), BOX);
  ASSERT_EQ(entry.run.console.tones.size(), 4u) << "sound effect 6";
  EXPECT_EQ(entry.run.console.tones[0].frequency, 659);
  EXPECT_EQ(entry.run.ctx.screen.cursor.column, FIELD_COLUMN) << "the field never moves the cursor";
}

TEST(NumberEntry, GlobalKeysAreNoKeysToTheField) {
  Entry entry;
  entry.run.ctx.helpTopic = 0;
  // The hook gets the key by reference and sets it to None to use it up. If F1 reached the field
  // as a scan key, it would empty the five full cells and the 12345 would be lost.
  entry.run.ctx.globalKeys = [&ctx = entry.run.ctx](Key& key) {
    if (key == keys::F1) {
      ++ctx.helpTopic;  // stands for the help page shown
      key = keys::None;
    }
  };
  entry.run.console.keys("12345").key(keys::F1).pause(2);
  // Adds just the closing Enter; the digits, F1 and the pause are already queued ahead of it.
  entry.type("");
  EXPECT_EQ(entry.run.ctx.helpTopic, 1);
  EXPECT_EQ(entry.value, 12345) << "F1 did not count as a key into the full field";
  EXPECT_TRUE(entry.run.console.tones.empty());
}

TEST(NumberEntry, ScanKeysIntoAFullFieldEmptyItButBackspaceDoesNot) {
  // With two cells, one point fills the field with ".5", so the full state is reached in a single
  // key. On the empty field both Left and Backspace are ignored.
  NumberField field = startNumberField(2, EntryMode::MinusAndHalf);
  EXPECT_EQ(numberFieldKey(field, keys::Left), FieldStep::Ignored);
  EXPECT_EQ(numberFieldKey(field, keys::Backspace), FieldStep::Ignored);
  EXPECT_EQ(numberFieldKey(field, Key::character('.')), FieldStep::Changed);
  EXPECT_EQ(field.text, ".5");
  EXPECT_EQ(numberFieldKey(field, keys::Backspace), FieldStep::Changed);
  EXPECT_EQ(field.count, 0);
  numberFieldKey(field, Key::character('.'));
  // The same key that was ignored on the empty field now clears it. The half flag must go with the
  // text, or the next point would be taken for a second one.
  EXPECT_EQ(numberFieldKey(field, keys::Left), FieldStep::Emptied);
  EXPECT_TRUE(numberFieldBlank(field));
  EXPECT_FALSE(field.half) << "the half may be typed again";
}

}  // namespace
}  // namespace tallyhawk
