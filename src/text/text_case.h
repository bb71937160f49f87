// Upper-casing, trimming and fitting texts as the system does them: on the CP437
// bytes, a-z only, whatever the locale, so accented letters and line drawing pass
// unchanged.
#pragma once

#include <cstdint>
#include <string>

namespace tallyhawk {

constexpr std::uint8_t upperCase(std::uint8_t c) {
  return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 32) : c;
}

std::string upperCased(std::string text);
std::string trimmedRight(const std::string& text);  // trailing blanks removed
// Exactly `width` characters: cut, or padded with blanks on the right.
std::string fitted(const std::string& text, std::size_t width);

}  // namespace tallyhawk
