// The calculator's entry field: 13 cells on one row, typed over (or pushed right
// in insert mode) at the cursor cell, ended by an operator, Enter, Esc or the right
// mouse button. The editing is a plain record changed by one key at a time;
// editNumberField reads the keys, draws the field and refuses too large a number.
#pragma once

#include <string>
#include <string_view>

#include "session/context.h"
#include "ui/console/key.h"

namespace tallyhawk {

inline constexpr int CALC_FIELD_WIDTH = 13;
inline constexpr double CALC_ENTRY_LIMIT = 1e10;  // the largest number the field lets go

// How a key left the field: it goes on, or it ended with an operator, Enter or Esc.
enum class FieldEnd { GoesOn, Plus, Minus, Times, Divide, Equals, Enter, Esc };

struct CalcField {
  std::string text = std::string(CALC_FIELD_WIDTH, ' ');
  int cursor = 0;  // the cell under the cursor, 0-12
  bool insert = false;
};

// GoesOn, or how the key ends the field.
FieldEnd calcFieldKey(CalcField& field, Key key);

// Blanks are skipped and reading stops at a second point: "12 3.4.5" is 123.4.
double calcFieldValue(std::string_view text);

// The error sound: D sharp then B, a sixteenth note each.
void playErrorChirp(Context& ctx);

// Runs the field at (row, column) in the highlight colour, starting blank and in
// overwrite mode; the number typed stays on the screen in the field's cells.
FieldEnd editNumberField(Context& ctx, int row, int column);

}  // namespace tallyhawk
