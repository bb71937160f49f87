#include "ui/console/printer_charset.h"

#include <cstring>

#include "text/cp437.h"

namespace tallyhawk {
namespace {

constexpr std::uint8_t CARRIAGE_RETURN = 13;
constexpr std::uint8_t LINE_FEED = 10;
constexpr std::uint8_t FORM_FEED = 12;

}  // namespace

PrinterCharset printerCharset(const char* setting) {
  return setting != nullptr && std::strcmp(setting, "utf8") == 0 ? PrinterCharset::Utf8
                                                                 : PrinterCharset::Cp437;
}

std::string printerBytes(std::uint8_t code, PrinterCharset charset) {
  bool control = code == CARRIAGE_RETURN || code == LINE_FEED || code == FORM_FEED;
  if (charset == PrinterCharset::Cp437 || control) return {static_cast<char>(code)};
  return encodeUtf8(cp437Glyph(code));
}

}  // namespace tallyhawk
