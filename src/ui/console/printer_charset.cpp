#include "ui/console/printer_charset.h"

#include <cstring>

#include "text/cp437.h"

namespace tallyhawk {
namespace {

constexpr std::uint8_t CARRIAGE_RETURN = 13;
constexpr std::uint8_t LINE_FEED = 10;
constexpr std::uint8_t FORM_FEED = 12;

std::string utf8(char32_t c) {
  auto byte = [](char32_t bits) { return static_cast<char>(static_cast<std::uint8_t>(bits)); };
  if (c < 0x80) return {byte(c)};
  if (c < 0x800) return {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
  return {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
}

}  // namespace

PrinterCharset printerCharset(const char* setting) {
  return setting != nullptr && std::strcmp(setting, "utf8") == 0 ? PrinterCharset::Utf8
                                                                 : PrinterCharset::Cp437;
}

std::string printerBytes(std::uint8_t code, PrinterCharset charset) {
  bool control = code == CARRIAGE_RETURN || code == LINE_FEED || code == FORM_FEED;
  if (charset == PrinterCharset::Cp437 || control) return {static_cast<char>(code)};
  return utf8(cp437Glyph(code));  // every CP437 glyph lies in the first 64K
}

}  // namespace tallyhawk
