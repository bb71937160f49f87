// The field's text always holds `width` cells; typing shifts it left, Backspace
// shifts it right. The count, not the text, says when the field is full.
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
         field.count == 0;
}

bool halfAllowed(const NumberField& field) {
  return field.mode == EntryMode::MinusAndHalf && !field.half &&
         field.count <= field.width - HALF_LENGTH;
}

FieldStep backspace(NumberField& field) {
  if (field.count == 0) return FieldStep::Ignored;
  // A half goes as a whole, and may then be typed again.
  std::size_t removed = field.half ? HALF_LENGTH : 1;
  field.text = std::string(removed, ' ') + field.text.substr(0, field.text.size() - removed);
  field.count = field.half ? field.countBeforeHalf : field.count - 1;
  field.half = false;
  return FieldStep::Changed;
}

FieldStep typeCharacter(NumberField& field, std::uint8_t c) {
  if (c == '-' && minusAllowed(field)) {
    append(field, "-");
    ++field.count;
  } else if (c == '.' && halfAllowed(field)) {
    append(field, HALF_TEXT);
    field.half = true;
    field.countBeforeHalf = field.count;
    field.count = field.width;  // a half is always the last thing typed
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
  return {width, mode, std::string(static_cast<std::size_t>(width), ' '), 0, false, 0};
}

FieldStep numberFieldKey(NumberField& field, Key key) {
  if (key.empty()) return FieldStep::Ignored;
  if (key == keys::Esc) return FieldStep::Escaped;
  if (key == keys::Enter) return FieldStep::Entered;
  if (key == keys::Backspace) return backspace(field);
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
