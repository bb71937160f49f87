#include "text/printable_text.h"

#include <cstdio>

namespace tallyhawk {
namespace {

constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DELETE = 0x7F;

}  // namespace

std::string printableText(std::string_view text) {
  std::string shown;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= FIRST_PRINTABLE && byte < DELETE) {
      shown += c;
      continue;
    }
    char escaped[sizeof "\\xFF"];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    shown += escaped;
  }
  return shown;
}

}  // namespace tallyhawk
