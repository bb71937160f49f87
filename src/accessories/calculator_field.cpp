// The field's 13 cells are the record's text, redrawn whole after every key; the
// cursor is a cell index kept on the field by a clamp after each key.
#include "accessories/calculator_field.h"

#include <algorithm>
#include <charconv>

#include "ui/cells.h"
#include "ui/input.h"
#include "ui/sound.h"

namespace tallyhawk {
namespace {

constexpr int LAST_CELL = CALC_FIELD_WIDTH - 1;

// The chirp's notes: 0.125 s each, sounding for 7/8 of it. At 18.2 ticks a second
// that is 1.99 ticks sounding and 0.28 ticks silent: 2 ticks and no rest.
constexpr double CHIRP_HIGH_HZ = 311.13;  // D sharp above middle C
constexpr double CHIRP_LOW_HZ = 246.94;   // B below middle C
constexpr double NOTE_SOUNDING_SECONDS = 0.109375;
constexpr double NOTE_REST_SECONDS = 0.015625;

constexpr int nearest(double x) {
  return static_cast<int>(x + 0.5);
}
constexpr int NOTE_SOUNDING_TICKS = nearest(NOTE_SOUNDING_SECONDS * TICKS_PER_SECOND);
constexpr int NOTE_REST_TICKS = nearest(NOTE_REST_SECONDS * TICKS_PER_SECOND);
static_assert(NOTE_SOUNDING_TICKS == 2 && NOTE_REST_TICKS == 0);

FieldEnd operatorCode(std::uint8_t c) {
  switch (c) {
    case '+':
      return FieldEnd::Plus;
    case '-':
      return FieldEnd::Minus;
    case '*':
      return FieldEnd::Times;
    case '/':
      return FieldEnd::Divide;
    case '=':
      return FieldEnd::Equals;
    case '\r':
      return FieldEnd::Enter;
    case '\x1B':
      return FieldEnd::Esc;
    default:
      return FieldEnd::GoesOn;
  }
}

void moveKey(CalcField& field, Key key) {
  auto& text = field.text;
  if (key == keys::End) {
    std::size_t last = text.find_last_not_of(' ');
    field.cursor = last == std::string::npos ? 0 : static_cast<int>(last) + 1;
  } else if (key == keys::Home) {
    field.cursor = 0;
  } else if (key == keys::Ins) {
    field.insert = !field.insert;
  } else if (key == keys::Del) {
    auto at = static_cast<std::size_t>(field.cursor);
    text = text.substr(0, at) + text.substr(at + 1) + ' ';
  } else if (key == keys::Right) {
    ++field.cursor;
  } else if (key == keys::Left) {
    --field.cursor;
  }
}

// Nothing moves: the cell before the cursor is cleared, or on the last cell that
// cell itself when it holds a character.
void backspace(CalcField& field) {
  if (field.cursor == 0) return;
  if (field.cursor == LAST_CELL) {
    if (field.text[LAST_CELL] == ' ') --field.cursor;
  } else {
    --field.cursor;
  }
  field.text[static_cast<std::size_t>(field.cursor)] = ' ';
}

// In insert mode the cells from the cursor on move one right; the last one is lost.
void typeCharacter(CalcField& field, char c) {
  auto at = static_cast<std::size_t>(field.cursor);
  if (field.insert && field.cursor != LAST_CELL) {
    field.text.insert(at, 1, c);
    field.text.pop_back();
  } else {
    field.text[at] = c;
  }
  ++field.cursor;
}

void showCursor(Context& ctx, const CalcField& field, int row, int column) {
  ctx.screen.cursor = {row, column + field.cursor, true, field.insert};
}

FieldEnd awaitEndKey(Context& ctx, CalcField& field, int row, int column) {
  for (;;) {
    showCursor(ctx, field, row, column);
    std::optional<Key> key = waitForKeyOrRightButton(ctx);
    if (!key) return FieldEnd::Esc;
    FieldEnd code = calcFieldKey(field, *key);
    putTextAt(ctx.screen, field.text, row, column, ctx.colours.highlight);
    if (code != FieldEnd::GoesOn) return code;
  }
}

}  // namespace

FieldEnd calcFieldKey(CalcField& field, Key key) {
  if (key.isScan()) {
    moveKey(field, key);
  } else if (key == keys::Backspace) {
    backspace(field);
  } else if ((key.ch >= '0' && key.ch <= '9') || key.ch == '.') {
    typeCharacter(field, static_cast<char>(key.ch));
  } else if (FieldEnd code = operatorCode(key.ch); code != FieldEnd::GoesOn) {
    return code;
  }
  field.cursor = std::clamp(field.cursor, 0, LAST_CELL);
  return FieldEnd::GoesOn;
}

double calcFieldValue(std::string_view text) {
  std::string number;
  bool point = false;
  for (char c : text) {
    if (c == ' ') continue;
    bool digit = c >= '0' && c <= '9';
    if (!digit && (c != '.' || point)) break;
    point = point || c == '.';
    number += c;
  }
  double value = 0;  // stays 0 when there is no digit at all
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

void playErrorChirp(Context& ctx) {
  for (double frequency : {CHIRP_HIGH_HZ, CHIRP_LOW_HZ}) {
    tone(ctx, nearest(frequency), NOTE_SOUNDING_TICKS);
    waitTicks(ctx, NOTE_REST_TICKS);
  }
}

FieldEnd editNumberField(Context& ctx, int row, int column) {
  ctx.screen.cursor.visible = false;
  CalcField field;
  putTextAt(ctx.screen, field.text, row, column, ctx.colours.highlight);
  for (;;) {
    FieldEnd code = awaitEndKey(ctx, field, row, column);
    // Too large a number keeps the field open, whichever way it was ended.
    if (calcFieldValue(field.text) <= CALC_ENTRY_LIMIT) return code;
    playErrorChirp(ctx);
  }
}

}  // namespace tallyhawk
