/*
 * Loads a text source into lines that each carry their own "file:line" label, then cuts and checks
 * the fields of a line. The label travels with the text, so a parse failure deep in a caller can
 * still name its place. Faults leave as SourceError.
 */
#include "source_text.h"

#include <charconv>
#include <fstream>

namespace tallyhawk::sample {

std::vector<SourceLine> readAllLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file.string() + ": cannot be read");
  std::vector<SourceLine> lines;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    // Binary mode keeps the carriage return of a CRLF ending, which would otherwise stick to the
    // last field.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    lines.push_back({file.filename().string() + ":" + std::to_string(number), text});
  }
  return lines;
}

void failAt(const SourceLine& line, const std::string& what) {
  throw SourceError(line.where + ": " + what);
}

std::vector<std::string> splitFields(const std::string& text, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(separator, start);
    // At the last field end is npos, and substr clamps the oversized count to the rest. "3, 7,"
    // gives "3", "7" and "", and empty text gives one empty field.
    fields.push_back(trimmed(text.substr(start, end - start)));
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

std::string trimmed(const std::string& text) {
  const char* blanks = " \t";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

int parseNumber(const SourceLine& line, const std::string& field, int low, int high) {
  int value = 0;
  const char* end = field.data() + field.size();
  auto [stop, error] = std::from_chars(field.data(), end, value);
  // from_chars stops at the first non-digit, so "12x" is caught only by comparing stop with end.
  if (field.empty() || error != std::errc() || stop != end) failAt(line, "not a number: " + field);
  if (value < low || value > high) {
    failAt(line, field + " is outside " + std::to_string(low) + "-" + std::to_string(high));
  }
  return value;
}

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw SourceError(file.string() + ": cannot be written");
}

}  // namespace tallyhawk::sample
