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

// How the field ended.
inline constexpr int FIELD_GOES_ON = 0;
inline constexpr int FIELD_PLUS = 1;
inline constexpr int FIELD_MINUS = 2;
inline constexpr int FIELD_TIMES = 3;
inline constexpr int FIELD_DIVIDE = 4;
inline constexpr int FIELD_EQUALS = 5;
inline constexpr int FIELD_ENTER = 13;
inline constexpr int FIELD_ESC = 27;

struct CalcField {
  std::string text = std::string(CALC_FIELD_WIDTH, ' ');
  int cursor = 0;  // the cell under the cursor, 0-12
  bool insert = false;
};

// FIELD_GOES_ON, or the code the key ends the field with.
int calcFieldKey(CalcField& field, Key key);

// Blanks are skipped and reading stops at a second point: "12 3.4.5" is 123.4.
double calcFieldValue(std::string_view text);

// The error sound: D sharp then B, a sixteenth note each.
void playErrorChirp(Context& ctx);

// Runs the field at (row, column) in the highlight colour, starting blank and in
// overwrite mode; the number typed stays on the screen in the field's cells.
int editNumberField(Context& ctx, int row, int column);

}  // namespace tallyhawk
