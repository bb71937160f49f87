// The field's text always holds `width` cells; typing shifts it left, Backspace
// shifts it right. The count, not the text, says when the field is full; after the
// point, the digits are judged by what they would make of the number instead.
#include "ui/number_entry.h"

#include <algorithm>

#include "ui/cells.h"
#include "ui/input.h"
#include "ui/sound.h"

namespace tallyhawk {
namespace {

constexpr int FULL_FIELD_SOUND = 6;
constexpr const char* HALF_TEXT = ".5";
constexpr int HALF_LENGTH = 2;

// New characters come in at the right and push the rest left.
void append(NumberField& field, const std::string& characters) {
  field.text = field.text.substr(characters.size()) + characters;
}

bool minusAllowed(const NumberField& field) {
  return (field.mode == EntryMode::MinusAndHalf || field.mode == EntryMode::Minus) &&
         field.count == 0 && !field.point;
}

bool halfAllowed(const NumberField& field) {
  return field.mode == EntryMode::MinusAndHalf && !field.half &&
         field.count <= field.width - HALF_LENGTH;
}

void removeHalf(NumberField& field) {
  field.text =
      std::string(HALF_LENGTH, ' ') + field.text.substr(0, field.text.size() - HALF_LENGTH);
  field.count = field.countBeforeHalf;
  field.half = false;
}

FieldStep backspace(NumberField& field) {
  // A half goes as a whole, and may then be typed again; a point that shows nothing
  // goes by itself.
  if (field.half) {
    removeHalf(field);
  } else if (!field.point) {
    if (field.count == 0) return FieldStep::Ignored;
    field.text = " " + field.text.substr(0, field.text.size() - 1);
    --field.count;
  }
  field.point = false;
  field.tenthsRead = false;
  return FieldStep::Changed;
}

// The "." that ends the whole part, typing the half where it may.
FieldStep typePoint(NumberField& field) {
  bool half = halfAllowed(field);
  field.point = true;
  if (!half) return FieldStep::Ignored;
  append(field, HALF_TEXT);
  field.half = true;
  field.countBeforeHalf = field.count;
  field.count = field.width;  // a half is always the last thing typed
  return FieldStep::Changed;
}

// A digit after the point: the half's own "5" changes nothing, a "0" in its place
// makes the number whole; any other digit would make a number the field cannot hold.
FieldStep typeTenths(NumberField& field, std::uint8_t digit) {
  if (!field.half || field.tenthsRead || (digit != '5' && digit != '0')) return FieldStep::Refused;
  field.tenthsRead = true;
  if (digit == '5') return FieldStep::Ignored;
  removeHalf(field);
  return FieldStep::Changed;
}

FieldStep typeCharacter(NumberField& field, std::uint8_t c) {
  if (c == '-' && minusAllowed(field)) {
    append(field, "-");
    ++field.count;
  } else if (c >= '0' && c <= '9') {
    append(field, std::string(1, static_cast<char>(c)));
    ++field.count;
  } else {
    return FieldStep::Ignored;
  }
  return FieldStep::Changed;
}

}  // namespace

NumberField startNumberField(int width, EntryMode mode) {
  width = std::clamp(width, 1, ENTRY_MAX_WIDTH);
  return {width, mode, std::string(static_cast<std::size_t>(width), ' '), 0, false, 0,
          false, false};
}

FieldStep numberFieldKey(NumberField& field, Key key) {
  if (key.empty()) return FieldStep::Ignored;
  if (key == keys::Esc) return FieldStep::Escaped;
  if (key == keys::Enter) return FieldStep::Entered;
  if (key == keys::Backspace) return backspace(field);
  if (key.isChar() && key.ch >= '0' && key.ch <= '9' && field.point) {
    return typeTenths(field, key.ch);
  }
  if (key == Key::character('.') && !field.point) return typePoint(field);
  if (field.count >= field.width) {
    field = startNumberField(field.width, field.mode);
    return FieldStep::Emptied;
  }
  return key.isChar() ? typeCharacter(field, key.ch) : FieldStep::Ignored;
}

float numberFieldValue(const NumberField& field) {
  double value = 0;
  bool negative = false;
  for (char c : field.text) {
    if (c == '.') break;  // the half's ".5" is added below
    if (c == '-') negative = true;
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  }
  if (field.half) value += 0.5;
  return static_cast<float>(negative ? -value : value);
}

bool numberFieldBlank(const NumberField& field) {
  return field.text.find_first_not_of(' ') == std::string::npos;
}

EntryOutcome readNumber(Display& display, float& value, int width, EntryMode mode) {
  NumberField field = startNumberField(width, mode);
  for (;;) {
    switch (numberFieldKey(field, pollKey(display))) {
      case FieldStep::Ignored:
        break;
      case FieldStep::Refused:
        soundEffect(display, FULL_FIELD_SOUND);
        break;
      case FieldStep::Emptied:
        soundEffect(display, FULL_FIELD_SOUND);
        [[fallthrough]];
      case FieldStep::Changed:
        putText(display.screen, field.text, display.colours.box);
        break;
      case FieldStep::Escaped:
        return EntryOutcome::Escaped;
      case FieldStep::Entered:
        value = numberFieldValue(field);
        return numberFieldBlank(field) ? EntryOutcome::Empty : EntryOutcome::Entered;
    }
  }
}

}  // namespace tallyhawk
