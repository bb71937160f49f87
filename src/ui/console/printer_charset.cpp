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

struct CharsetName {
  const char* name;  // in capitals
  PrinterCharset charset;
};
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
  if (parsePrinterCharset(setting)) return std::nullopt;
  return "ERROR:  TALLYHAWK_PRINTER_CHARSET must be one of cp437, ibm437, utf8, utf-8 (any "
         "case): " +
         printableText(setting);
}

std::string printerBytes(std::uint8_t code, PrinterCharset charset) {
  bool control = code == CARRIAGE_RETURN || code == LINE_FEED || code == FORM_FEED;
  if (charset == PrinterCharset::Cp437 || control) return {static_cast<char>(code)};
  return encodeUtf8(cp437Glyph(code));
}

}  // namespace tallyhawk
