/*
 * Turns the charset setting into one of two values, then turns character codes into the bytes to
 * send. parsePrinterCharset alone decides which settings are valid; printerCharset and
 * printerCharsetProblem both build on its answer, so they cannot disagree. printerBytes keeps no
 * state and takes the charset with every code.
 */
#include "ui/console/printer_charset.h"

#include <array>

#include "text/cp437.h"
#include "text/printable_text.h"
#include "text/text_case.h"

namespace tallyhawk {
namespace {

constexpr std::uint8_t CARRIAGE_RETURN = 13;
constexpr std::uint8_t LINE_FEED = 10;
constexpr std::uint8_t FORM_FEED = 12;
constexpr std::uint8_t FIRST_PRINTABLE = 0x20;
constexpr std::uint8_t DELETE = 0x7F;
constexpr char IN_PLACE_OF_CONTROL = '?';

struct CharsetName {
  const char* name;  // in capitals
  PrinterCharset charset;
};
// Entries must be in capitals, because the setting is put in capitals before it is compared. The
// message in printerCharsetProblem spells the names out separately.
constexpr std::array<CharsetName, 4> CHARSET_NAMES = {{
    {"CP437", PrinterCharset::Cp437},
    {"IBM437", PrinterCharset::Cp437},
    {"UTF8", PrinterCharset::Utf8},
    {"UTF-8", PrinterCharset::Utf8},
}};

}  // namespace

std::optional<PrinterCharset> parsePrinterCharset(const char* setting) {
  if (setting == nullptr || setting[0] == '\0') return PrinterCharset::Cp437;
  std::string name = upperCased(setting);
  for (const CharsetName& known : CHARSET_NAMES) {
    if (name == known.name) return known.charset;
  }
  return std::nullopt;
}

PrinterCharset printerCharset(const char* setting) {
  return parsePrinterCharset(setting).value_or(PrinterCharset::Cp437);
}

std::optional<std::string> printerCharsetProblem(const char* setting) {
  // Null parses as CP437, so it returns here and does not reach printableText.
  if (parsePrinterCharset(setting)) return std::nullopt;
  return "ERROR:  TALLYHAWK_PRINTER_CHARSET must be one of cp437, ibm437, utf8, utf-8 (any "
         "case): " +
         printableText(setting);
}

std::string printerBytes(std::uint8_t code, PrinterCharset charset) {
  bool lineControl = code == CARRIAGE_RETURN || code == LINE_FEED || code == FORM_FEED;
  if (lineControl) return {static_cast<char>(code)};
  if (charset == PrinterCharset::Utf8) return encodeUtf8(cp437Glyph(code));
  // A CP437 printer would take any other control code as a command: a team name with
  // an Esc in it must not change the printer's mode, or a terminal's.
  bool control = code < FIRST_PRINTABLE || code == DELETE;
  // Codes from 0x80 up go out unchanged: 0x82 stays 0x82, while 0x1B becomes "?".
  return {control ? IN_PLACE_OF_CONTROL : static_cast<char>(code)};
}

}  // namespace tallyhawk
