// Reading the readable sources of the sample season: whole lines with their line
// numbers, comma-separated fields and checked numbers. A fault in a source is a
// SourceError naming the file and the line, so the build stops at the bad line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyhawk::sample {

struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SourceLine {
  std::string where;  // "file:line", for messages
  std::string text;   // without its line end
};

// Every line of the file, blank ones included.
std::vector<SourceLine> readAllLines(const std::filesystem::path& file);
// The lines that carry data: blank lines and lines starting with '#' are left out.
std::vector<SourceLine> readDataLines(const std::filesystem::path& file);

[[noreturn]] void failAt(const SourceLine& line, const std::string& what);

std::vector<std::string> splitFields(const std::string& text, char separator = ',');
std::string trimmed(const std::string& text);
// A whole number within [low, high]; anything else fails at the line.
int parseNumber(const SourceLine& line, const std::string& field, int low, int high);
// A point spread such as "-3.5", "7" or "0", in tenths; only whole and half points.
std::int16_t parseHalfPoints(const SourceLine& line, const std::string& field);

// Writes the bytes, replacing the file.
void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace tallyhawk::sample
