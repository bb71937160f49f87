/*
 * Formats text, amounts and dates for CSV output. `csvRecord` passes each field through
 * `csvField`, so the fields handed to it must not be quoted already; the other converters give
 * plain text that suits it.
 */
#include "exchange/csv_out.h"

#include "text/cp437.h"

namespace tallyhawk {
namespace {

constexpr std::string_view NEEDS_QUOTES = ",\"\r\n";
constexpr std::int64_t CENTS = 100;

std::string signedText(bool negative, std::string digits) {
  return negative ? "-" + digits : digits;
}

std::string twoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

std::string csvField(std::string_view text) {
  // Blanks at either end also call for quotes, which mark them as part of the value.
  bool quoted = text.find_first_of(NEEDS_QUOTES) != std::string_view::npos ||
                (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quoted) return std::string(text);
  std::string field = "\"";
  // A quote inside the text is doubled, so a"b becomes "a""b".
  for (char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
  return field + "\"";
}

std::string csvRecord(const std::vector<std::string>& fields) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += ',';
    record += csvField(fields[i]);
  }
  return record + "\n";
}

std::string centsText(std::int64_t cents) {
  // The sign is set aside because -5 / 100 is 0 and would lose it; -5 gives "-0.05".
  std::int64_t magnitude = cents < 0 ? -cents : cents;
  std::int64_t rest = magnitude % CENTS;
  std::string digits =
      std::to_string(magnitude / CENTS) + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
  return signedText(cents < 0, digits);
}

std::string isoDate(std::int32_t yyyymmdd) {
  // A zero date gives an empty field.
  if (yyyymmdd == 0) return "";
  return std::to_string(yyyymmdd / 10000) + "-" + twoDigits(yyyymmdd / 100 % 100) + "-" +
         twoDigits(yyyymmdd % 100);
}

std::string utf8Text(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  // Blanks go from the end only; a text of nothing but blanks becomes empty.
  text = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
  std::string utf8;
  for (char c : text) utf8 += encodeUtf8(cp437Glyph(static_cast<std::uint8_t>(c)));
  return utf8;
}

}  // namespace tallyhawk
