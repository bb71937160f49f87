/*
 * Changes case, trims and pads byte by byte, treating only the space character as blank.
 */
#include "text/text_case.h"

namespace tallyhawk {

std::string upperCased(std::string text) {
  for (char& c : text) c = static_cast<char>(upperCase(static_cast<std::uint8_t>(c)));
  return text;
}

std::string trimmedRight(const std::string& text) {
  std::size_t end = text.find_last_not_of(' ');
  // A text of nothing but blanks, or an empty one, gives an empty string.
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string fitted(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

}  // namespace tallyhawk
