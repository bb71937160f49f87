// The bytes a printer is sent for one CP437 character. A printer (or a spooler such
// as CUPS) that reads UTF-8 gets each character as the UTF-8 form of its glyph;
// CR, LF and FF stay the control codes they are, so lines and pages still break.
// Any other printer gets the CP437 byte itself, but no other control code: those
// print as "?".
#pragma once

#include <cstdint>
#include <string>

namespace tallyhawk {

enum class PrinterCharset { Cp437, Utf8 };

// TALLYHAWK_PRINTER_CHARSET: "utf8" is UTF-8; unset, "cp437" or anything else is CP437.
PrinterCharset printerCharset(const char* setting);

std::string printerBytes(std::uint8_t code, PrinterCharset charset);

}  // namespace tallyhawk
