/*
 * Reads single fields of a CSV record as whole numbers, tenths or CP437 text. The number readers
 * parse the trimmed field into a long and then test the caller's range, so bad syntax and a value
 * out of range end in the same message. Whenever a reader returns nothing it has already added the
 * fault to the row's errors, and the caller should not add another.
 */
#include "text/csv_fields.h"

#include <cstdlib>
#include <string>

#include "text/cp437.h"

namespace tallyhawk {
namespace {

constexpr std::size_t MAX_DIGITS = 9;  // more than any range read here, less than overflows

// An empty text passes, which parseTenths needs for the missing part of "3" or ".5"; parseWhole
// rules it out itself.
bool isDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return text.size() <= MAX_DIGITS;
}

// The text must have passed isDigits, since characters are not checked here. An empty one gives 0,
// as for the whole part of ".5".
long digitsValue(std::string_view digits) {
  long value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The sign in front of a number, taken off the text: true for a minus.
bool takeSign(std::string_view& text) {
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
  bool negative = text.front() == '-';
  // Only one sign comes off, so "+-3" keeps its minus and then fails the digit test.
  text.remove_prefix(1);
  return negative;
}

std::optional<long> parseWhole(std::string_view text) {
  bool negative = takeSign(text);
  if (text.empty() || !isDigits(text)) return std::nullopt;
  long value = digitsValue(text);
  return negative ? -value : value;
}

// "3", "-3.5", ".5", "+7.0", "3.50" in tenths; nothing for any other fraction.
std::optional<long> parseTenths(std::string_view text) {
  bool negative = takeSign(text);
  std::size_t point = text.find('.');
  bool hasPoint = point != std::string_view::npos;
  // Without a point the position is npos, and substr then takes the whole text.
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = hasPoint ? text.substr(point + 1) : std::string_view();
  bool half = fraction.starts_with('5');
  // After an optional leading 5 the fraction may hold only zeros: "3.50" passes and "3.25" fails
  // at its 2. A point needs a digit after it, so "3." fails too.
  bool sound = isDigits(whole) && isDigits(fraction) && !(whole.empty() && fraction.empty()) &&
               (!hasPoint || !fraction.empty()) &&
               fraction.find_first_not_of('0', half ? 1 : 0) == std::string_view::npos;
  if (!sound) return std::nullopt;
  // "-3.5" gives 3 * 10 + 5 = 35 here and -35 below.
  long tenths = digitsValue(whole) * 10 + (half ? 5 : 0);
  return negative ? -tenths : tenths;
}

void addFieldFault(CsvRow row, const CsvColumn& column, std::string what) {
  row.errors.push_back({row.table.file, row.record.line, column.name, std::move(what)});
}

std::string hexByte(unsigned char byte) {
  constexpr std::string_view DIGITS = "0123456789ABCDEF";
  return std::string("0x") + DIGITS[byte >> 4] + DIGITS[byte & 0xF];
}

}  // namespace

std::string tenthsText(int tenths) {
  // The sign is written apart from the digits because -5 / 10 is 0 and would lose it: -5 gives
  // "-0.5", and 70 gives "7".
  std::string text = tenths < 0 ? "-" : "";
  int magnitude = std::abs(tenths);
  text += std::to_string(magnitude / 10);
  if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
  return text;
}

void addFieldError(CsvRow row, const CsvColumn& column, std::string_view expected) {
  addFieldFault(row, column,
                "expected " + std::string(expected) + ", " + csvFound(fieldText(row, column)));
}

std::string_view fieldText(CsvRow row, const CsvColumn& column) {
  // The index is not checked; it relies on the record having as many fields as the header the
  // column was found in, which readCsv ensures.
  return withoutBlanksAround(row.record.fields[column.index]);
}

bool isBlankField(CsvRow row, const CsvColumn& column) {
  return fieldText(row, column).empty();
}

std::optional<int> wholeNumberField(CsvRow row, const CsvColumn& column, int low, int high) {
  std::optional<long> value = parseWhole(fieldText(row, column));
  // The range is tested on the long, before the value is narrowed to int.
  if (value && *value >= low && *value <= high) return static_cast<int>(*value);
  addFieldError(row, column,
                "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  return std::nullopt;
}

std::optional<int> halfPointsField(CsvRow row, const CsvColumn& column, int lowTenths,
                                   int highTenths) {
  std::optional<long> tenths = parseTenths(fieldText(row, column));
  if (tenths && *tenths >= lowTenths && *tenths <= highTenths) return static_cast<int>(*tenths);
  addFieldError(row, column,
                "a number of whole or half points from " + tenthsText(lowTenths) + " to " +
                    tenthsText(highTenths));
  return std::nullopt;
}

// Stops at the first character it cannot convert, so a field adds one fault at most. An empty
// field is no fault and gives an empty string.
std::optional<std::string> textField(CsvRow row, const CsvColumn& column) {
  std::string_view text = fieldText(row, column);
  std::string codes;
  for (std::size_t at = 0; at < text.size();) {
    std::optional<Utf8Character> character = decodeUtf8(text, at);
    if (!character) {
      addFieldFault(
          row, column,
          "expected UTF-8 text, found the byte " + hexByte(static_cast<unsigned char>(text[at])));
      return std::nullopt;
    }
    std::optional<std::uint8_t> code = cp437Code(character->code);
    if (!code) {
      // The message shows the character's whole byte sequence, not just its first byte, so that it
      // stays valid UTF-8.
      addFieldFault(row, column,
                    "expected characters the screen can show, " +
                        csvFound(text.substr(at, character->length)));
      return std::nullopt;
    }
    codes += static_cast<char>(*code);
    at += character->length;
  }
  return codes;
}

}  // namespace tallyhawk
