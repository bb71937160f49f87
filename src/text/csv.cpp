#include "text/csv.h"

#include <utility>

#include "text/text_case.h"

namespace tallyhawk {
namespace {

constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";
constexpr std::string_view UTF16_LITTLE_MARK = "\xFF\xFE";
constexpr std::string_view UTF16_BIG_MARK = "\xFE\xFF";
constexpr std::size_t FOUND_LENGTH = 24;  // bytes of a found text shown in a message

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The text a character at a time, counting physical lines; CR LF, LF and CR each end one.
struct Scanner {
  std::string_view text;
  std::size_t at = 0;
  int line = 1;

  bool atEnd() const { return at >= text.size(); }
  char next() const { return text[at]; }
  bool atLineEnd() const { return atEnd() || next() == '\n' || next() == '\r'; }
  void skipBlanks() {
    while (!atEnd() && isBlank(next())) ++at;
  }
  void skipLineEnd() {
    if (atEnd()) return;
    if (next() == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    ++at;
    ++line;
  }
  void skipRestOfLine() {
    while (!atLineEnd()) ++at;
    skipLineEnd();
  }
  // A blank line, or a note: neither starts a record.
  bool atSkippedLine() const {
    std::size_t i = at;
    while (i < text.size() && isBlank(text[i])) ++i;
    return i >= text.size() || text[i] == '\n' || text[i] == '\r' || text[i] == '#';
  }
};

struct RecordFault {
  std::size_t field = 0;
  std::string what;
};

// A quoted field's text after its opening quote, up to and past its closing quote.
bool readQuoted(Scanner& s, std::string& field) {
  while (!s.atEnd()) {
    char c = s.next();
    if (c == '"') {
      ++s.at;
      if (s.atEnd() || s.next() != '"') return true;
      field += '"';
      ++s.at;
    } else if (c == '\n' || c == '\r') {
      field += '\n';
      s.skipLineEnd();
    } else {
      field += c;
      ++s.at;
    }
  }
  return false;
}

// One field into `field`, leaving the scanner at the comma or line end after it; the
// fault when the field is malformed.
std::optional<std::string> readField(Scanner& s, std::string& field) {
  std::size_t start = s.at;
  s.skipBlanks();
  if (!s.atEnd() && s.next() == '"') {
    ++s.at;
    if (!readQuoted(s, field)) return "expected a closing quote, found the end of the file";
    s.skipBlanks();
    if (s.atLineEnd() || s.next() == ',') return std::nullopt;
    return "expected a comma after the closing quote, " + csvFound(s.text.substr(s.at, 1));
  }
  s.at = start;
  while (!s.atLineEnd() && s.next() != ',') field += s.text[s.at++];
  return std::nullopt;
}

// The record starting at the scanner, which ends past its line end; nothing when it
// is malformed, the fault in `fault` and the rest of its line skipped.
std::optional<std::vector<std::string>> readRecord(Scanner& s, RecordFault& fault) {
  std::vector<std::string> fields(1);
  for (;;) {
    if (std::optional<std::string> what = readField(s, fields.back())) {
      fault = {fields.size() - 1, std::move(*what)};
      s.skipRestOfLine();
      return std::nullopt;
    }
    if (s.atLineEnd()) break;
    ++s.at;  // the comma
    fields.emplace_back();
  }
  s.skipLineEnd();
  return fields;
}

// The text after its byte-order mark; nothing, with the fault added, for UTF-16.
std::optional<std::string_view> utf8Body(std::string_view text, const std::string& file,
                                         CsvErrors& errors) {
  if (text.starts_with(UTF16_LITTLE_MARK) || text.starts_with(UTF16_BIG_MARK)) {
    errors.push_back({file, 0, {}, "expected UTF-8 text, found UTF-16"});
    return std::nullopt;
  }
  if (text.starts_with(UTF8_MARK)) text.remove_prefix(UTF8_MARK.size());
  return text;
}

std::string columnOf(const CsvTable& table, std::size_t field) {
  return field < table.header.size() ? table.header[field] : std::string();
}

void addRecord(CsvTable& table, CsvRecord record, CsvErrors& errors) {
  if (table.headerLine == 0) {
    table.headerLine = record.line;
    for (const std::string& name : record.fields)
      table.header.emplace_back(withoutBlanksAround(name));
  } else if (record.fields.size() != table.header.size()) {
    errors.push_back({table.file,
                      record.line,
                      {},
                      "expected " + std::to_string(table.header.size()) +
                          " fields as in the header row, found " +
                          std::to_string(record.fields.size())});
  } else {
    table.records.push_back(std::move(record));
  }
}

}  // namespace

std::string_view withoutBlanksAround(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string csvErrorText(const CsvError& error) {
  std::string text = error.file;
  if (error.line > 0) text += ", line " + std::to_string(error.line);
  if (!error.column.empty()) text += ", column " + error.column;
  return text + ": " + error.what;
}

std::string csvFound(std::string_view text) {
  if (text.empty()) return "found an empty field";
  std::string shown;
  for (char c : text.substr(0, FOUND_LENGTH)) {
    auto code = static_cast<unsigned char>(c);
    shown += code < 0x20 || code == 0x7F ? '?' : c;
  }
  if (text.size() > FOUND_LENGTH) {
    // Not in the middle of a character: UTF-8 continuation bytes are 10xxxxxx.
    while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) {
      shown.pop_back();
    }
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0) shown.pop_back();
    shown += "...";
  }
  return "found \"" + shown + "\"";
}

CsvTable readCsv(std::string_view text, std::string file, CsvErrors& errors) {
  CsvTable table;
  table.file = std::move(file);
  std::optional<std::string_view> body = utf8Body(text, table.file, errors);
  if (!body) return table;
  Scanner s{*body};
  while (!s.atEnd()) {
    if (s.atSkippedLine()) {
      s.skipRestOfLine();
      continue;
    }
    int line = s.line;
    RecordFault fault;
    if (std::optional<std::vector<std::string>> fields = readRecord(s, fault)) {
      addRecord(table, {line, std::move(*fields)}, errors);
    } else {
      errors.push_back({table.file, line, columnOf(table, fault.field), std::move(fault.what)});
      if (table.headerLine == 0) return table;  // a later record read as the header misleads
    }
  }
  if (table.headerLine == 0 && errors.empty()) {
    errors.push_back({table.file, 0, {}, "expected a header row naming the columns, found none"});
  }
  return table;
}

std::optional<CsvColumn> findColumn(const CsvTable& table, std::string_view name,
                                    CsvErrors& errors) {
  std::string wanted = upperCased(std::string(name));
  std::optional<CsvColumn> found;
  for (std::size_t i = 0; i < table.header.size(); ++i) {
    if (upperCased(table.header[i]) != wanted) continue;
    if (found) {
      addHeaderError(table, table.header[i], "expected once in the header row, found twice",
                     errors);
      break;
    }
    found = CsvColumn{table.header[i], i};
  }
  return found;
}

std::optional<CsvColumn> requireColumn(const CsvTable& table, std::string_view name,
                                       CsvErrors& errors) {
  std::optional<CsvColumn> column = findColumn(table, name, errors);
  // A text without a header has had its fault already.
  if (!column && table.headerLine > 0) {
    addHeaderError(table, name, "missing from the header row", errors);
  }
  return column;
}

void addHeaderError(const CsvTable& table, std::string_view column, std::string what,
                    CsvErrors& errors) {
  errors.push_back({table.file, table.headerLine, std::string(column), std::move(what)});
}

}  // namespace tallyhawk
