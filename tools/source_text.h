// Reading the readable sources of the help and the opening screen: whole lines with
// their line numbers, the words of a line and checked numbers. A fault in a source
// is a SourceError naming the file and the line, so the build stops at the bad line.
// (The season's own sources are CSV, read by season/season_sources.h.)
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

[[noreturn]] void failAt(const SourceLine& line, const std::string& what);

std::vector<std::string> splitFields(const std::string& text, char separator);
std::string trimmed(const std::string& text);
// A whole number within [low, high]; anything else fails at the line.
int parseNumber(const SourceLine& line, const std::string& field, int low, int high);

// Writes the bytes, replacing the file.
void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace tallyhawk::sample
