#include "ui/console/printer_charset.h"

#include <cstring>

#include "text/cp437.h"

namespace tallyhawk {
namespace {

constexpr std::uint8_t CARRIAGE_RETURN = 13;
constexpr std::uint8_t LINE_FEED = 10;
constexpr std::uint8_t FORM_FEED = 12;
constexpr std::uint8_t FIRST_PRINTABLE = 0x20;
constexpr std::uint8_t DELETE = 0x7F;
constexpr char IN_PLACE_OF_CONTROL = '?';

}  // namespace

PrinterCharset printerCharset(const char* setting) {
  return setting != nullptr && std::strcmp(setting, "utf8") == 0 ? PrinterCharset::Utf8
                                                                 : PrinterCharset::Cp437;
}

std::string printerBytes(std::uint8_t code, PrinterCharset charset) {
  bool lineControl = code == CARRIAGE_RETURN || code == LINE_FEED || code == FORM_FEED;
  if (lineControl) return {static_cast<char>(code)};
  if (charset == PrinterCharset::Utf8) return encodeUtf8(cp437Glyph(code));
  // A CP437 printer would take any other control code as a command: a team name with
  // an Esc in it must not change the printer's mode, or a terminal's.
  bool control = code < FIRST_PRINTABLE || code == DELETE;
  return {control ? IN_PLACE_OF_CONTROL : static_cast<char>(code)};
}

}  // namespace tallyhawk
