// The bytes a printer is sent for one CP437 character. A printer (or a spooler such
// as CUPS) that reads UTF-8 gets each character as the UTF-8 form of its glyph;
// CR, LF and FF stay the control codes they are, so lines and pages still break.
// Any other printer gets the CP437 byte itself, but no other control code: those
// print as "?".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tallyhawk {

enum class PrinterCharset { Cp437, Utf8 };

// TALLYHAWK_PRINTER_CHARSET, in any case: "utf8" or "utf-8" is UTF-8; "cp437" or
// "ibm437", unset or empty is CP437. Nothing for any other value.
std::optional<PrinterCharset> parsePrinterCharset(const char* setting);
// As parsed; another value, which start-up refuses, changes nothing.
PrinterCharset printerCharset(const char* setting);
// The one line that ends the program at start-up for a value of no character set.
std::optional<std::string> printerCharsetProblem(const char* setting);

std::string printerBytes(std::uint8_t code, PrinterCharset charset);

}  // namespace tallyhawk
