// The one numeric entry field: a small right-aligned field at the cursor in which
// a single "." types the half ".5". The editing is a plain record changed by one
// key at a time; readNumber reads the keys, draws the field and plays the sound.
//
// Typing a number as written never stores another one: a "." ends the whole part.
// Where halves are allowed and there is room, it types the half, and the digit after
// it is read as the figure's tenths: a "5" keeps the half, a "0" makes the number
// whole again ("7.0" is 7). Elsewhere (no halves, or no room) the "." shows nothing.
// Any other digit after the point is refused with the field's sound, until
// Backspace takes the point back or Enter takes the number: "4.5" in a field
// without halves is 4, never 45.
#pragma once

#include <string>

#include "ui/console/key.h"
#include "ui/display.h"

namespace tallyhawk {

// What may be typed: "-" first and a half, "-" first only, or digits only.
enum class EntryMode { MinusAndHalf = -1, Minus = 0, DigitsOnly = 1 };
// How the field was left: Enter on a number, Enter on a blank field, or Esc.
enum class EntryOutcome { Entered, Empty, Escaped };

inline constexpr int ENTRY_MAX_WIDTH = 20;

struct NumberField {
  int width = 0;
  EntryMode mode = EntryMode::MinusAndHalf;
  std::string text;  // `width` cells, blanks on the left
  int count = 0;     // characters typed; a half makes the field full
  bool half = false;
  int countBeforeHalf = 0;
  bool point = false;       // a "." ended the whole part
  bool tenthsRead = false;  // the digit after the half was taken
};

enum class FieldStep {
  Ignored,  // nothing changed
  Changed,  // draw the field
  Emptied,  // a key into a full field: sound, blank field, start again
  Refused,  // a digit after the point: sound, nothing changed
  Escaped,
  Entered,
};

// An empty field; the width is kept to 1-ENTRY_MAX_WIDTH.
NumberField startNumberField(int width, EntryMode mode);
FieldStep numberFieldKey(NumberField& field, Key key);
// The number the text spells: an optional "-", digits and possibly ".5"; 0 for no digits.
float numberFieldValue(const NumberField& field);
bool numberFieldBlank(const NumberField& field);

// Reads one number into a field of `width` cells at the cursor, in the box colour.
// The value is written only on Enter (0 for a blank field).
EntryOutcome readNumber(Display& display, float& value, int width, EntryMode mode);

}  // namespace tallyhawk
