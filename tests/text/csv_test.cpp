// The CSV reader as tables of texts: the records they give with their lines, the
// exact fault texts, the header lookup and the typed fields.
#include "text/csv.h"

#include <gtest/gtest.h>

#include <functional>

#include "text/csv_fields.h"

namespace tallyhawk {

void PrintTo(const CsvRecord& record, std::ostream* out) {
  *out << "line " << record.line << ":";
  for (const std::string& field : record.fields) *out << " [" << field << "]";
}

namespace {

// Goes into the fault texts; the CSV text itself is handed to the reader as a string.
const char* const FILE_NAME = "T.CSV";

std::vector<std::string> errorTexts(const CsvErrors& errors) {
  std::vector<std::string> texts;
  for (const CsvError& error : errors) texts.push_back(csvErrorText(error));
  return texts;
}

// One input and what it should give. The header is expected without surrounding blanks, and each
// record carries the line it starts on, counted from 1 with notes and blank lines included.
struct RecordsCase {
  const char* what;
  std::string text;
  std::vector<std::string> header;
  std::vector<CsvRecord> records;
};

TEST(Csv, RecordsWithTheLinesTheyStartOn) {
  for (const RecordsCase& c : std::vector<RecordsCase>{
           {"quotes",
            "week,team\n1,\"Ashby, Forge\"\n2,\"The \"\"Hawks\"\"\"\n3,\"\"\n",
            {"week", "team"},
            {{2, {"1", "Ashby, Forge"}}, {3, {"2", "The \"Hawks\""}}, {4, {"3", ""}}}},
           {"a line break inside quotes counts as a line",
            "a,b\n\"two\r\nlines\",1\n2,x\n",
            {"a", "b"},
            {{2, {"two\nlines", "1"}}, {4, {"2", "x"}}}},
           {"a byte-order mark, CR LF, no last line end",
            "\xEF\xBB\xBF"
            "a,b\r\n1,2\r\n3,4",
            {"a", "b"},
            {{2, {"1", "2"}}, {3, {"3", "4"}}}},
           {"blank lines and notes skipped, blanks kept in fields",
            "# a note\n\n Week , Away \n  \n1, x \n#2,y\n\t# indented note\n3,\"z\" \n",
            {"Week", "Away"},
            {{5, {"1", " x "}}, {8, {"3", "z"}}}},
           {"a lone CR ends a line; empty fields",
            "a,b,c\r1,,\r,,3",
            {"a", "b", "c"},
            {{2, {"1", "", ""}}, {3, {"", "", "3"}}}},
           {"a quote inside a plain field is kept", "a\n5'11\"\n", {"a"}, {{2, {"5'11\""}}}},
       }) {
    CsvErrors errors;
    CsvTable table = readCsv(c.text, FILE_NAME, errors);
    // Checked first, so that an unexpected fault explains any difference in the header or records
    // that follows.
    EXPECT_EQ(errorTexts(errors), std::vector<std::string>()) << c.what;
    EXPECT_EQ(table.header, c.header) << c.what;
    EXPECT_EQ(table.records, c.records) << c.what;
  }
}

struct FaultCase {
  std::string text;
  std::vector<std::string> errors;
  std::size_t records;  // kept despite the faults
};

TEST(Csv, FaultsNameTheLineAndColumnAndTheSoundRecordsStay) {
  for (const FaultCase& c : std::vector<FaultCase>{
           {"a,b\n1\n2,3\n1,2,3\n",
            {"T.CSV, line 2: expected 2 fields as in the header row, found 1",
             "T.CSV, line 4: expected 2 fields as in the header row, found 3"},
            1},
           {"a,b\n1,2\n3,\"open\n4,5\n",
            {"T.CSV, line 3, column b: expected a closing quote, found the end of the file"},
            1},
           {"a,b\n\"x\"y,1\n2,3\n",
            {"T.CSV, line 2, column a: expected a comma after the closing quote, found \"y\""},
            1},
           {"\xFF\xFE"
            "a",
            {"T.CSV: expected UTF-8 text, found UTF-16"},
            0},
           {"\"week\"x,away\n1,NE\n",
            {"T.CSV, line 1: expected a comma after the closing quote, found \"x\""},
            0},
           {"# only a note\n\n",
            {"T.CSV: expected a header row naming the columns, found none"},
            0},
           {"", {"T.CSV: expected a header row naming the columns, found none"}, 0},
       }) {
    CsvErrors errors;
    CsvTable table = readCsv(c.text, FILE_NAME, errors);
    EXPECT_EQ(errorTexts(errors), c.errors) << c.text;
    EXPECT_EQ(table.records.size(), c.records) << c.text;
  }
}

TEST(Csv, ColumnsFoundByNameInAnyCaseAndOrder) {
  CsvErrors errors;
  CsvTable table = readCsv("# results\nHome , away,extra,WEEK,away\n", FILE_NAME, errors);
  ASSERT_TRUE(errors.empty());
  std::optional<CsvColumn> week = requireColumn(table, "week", errors);
  ASSERT_TRUE(week);
  EXPECT_EQ(week->index, 3u);
  EXPECT_EQ(week->name, "WEEK") << "messages name the column as the file writes it";
  EXPECT_EQ(requireColumn(table, "home", errors)->index, 0u);
  EXPECT_FALSE(findColumn(table, "total", errors));
  // Has to come before the next two lookups, which add their faults to the same list.
  EXPECT_TRUE(errors.empty()) << "an optional column may be missing";
  EXPECT_FALSE(requireColumn(table, "away_points", errors));
  // A doubled column is a fault, yet the lookup still answers with the first of the two, index 1
  // rather than 4.
  EXPECT_EQ(requireColumn(table, "away", errors)->index, 1u);
  EXPECT_EQ(
      errorTexts(errors),
      (std::vector<std::string>{"T.CSV, line 2, column away_points: missing from the header row",
                                "T.CSV, line 2, column away: expected once in the header "
                                "row, found twice"}));
}

// A getter run on a one-field record, as the text of its value or of its fault.
using Getter = std::function<std::string(CsvRow, const CsvColumn&)>;

// The fault is looked at first, because the value is read without a check and may be absent when a
// fault was recorded.
template <typename T>
std::string shown(const std::optional<T>& value, const CsvErrors& errors) {
  if (!errors.empty()) return csvErrorText(errors.front());
  // Decided at compile time, since std::to_string has no overload for strings and the other branch
  // would not compile for them.
  if constexpr (std::is_same_v<T, std::string>)
    return *value;
  else
    return std::to_string(*value);
}

const Getter POINTS = [](CsvRow row, const CsvColumn& column) {
  return shown(wholeNumberField(row, column, 0, 999), row.errors);
};
// Half points are held as tenths in an integer, so the limits of 995 stand for 99.5 and "-3.5"
// comes back as -35.
const Getter LINE = [](CsvRow row, const CsvColumn& column) {
  return shown(halfPointsField(row, column, -995, 995), row.errors);
};
// The same units with a positive range: 10 to 9990 is 1 to 999 points, so "0.5", which is 5, falls
// below it.
const Getter TOTAL = [](CsvRow row, const CsvColumn& column) {
  return shown(halfPointsField(row, column, 10, 9990), row.errors);
};
const Getter TEXT = [](CsvRow row, const CsvColumn& column) {
  return shown(textField(row, column), row.errors);
};

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The getter is a pointer to one of the constants above, so a case copies no function object. The
// last member holds either the value as text or the complete fault message.
struct FieldCase {
  std::string field;
  const Getter* getter;
  std::string shown;
};

TEST(CsvFields, TypedValuesAndTheirFaults) {
  const std::string POINTS_FAULT =
      "T.CSV, line 2, column f: expected a whole number from 0 to 999, ";
  const std::string LINE_FAULT =
      "T.CSV, line 2, column f: expected a number of whole or half points from -99.5 to 99.5, ";
  // A sign and surrounding blanks are accepted, and "3.50" counts as 3.5, but a bare point, a
  // trailing point or a fraction other than a half is refused. Text comes back in code page 437,
  // so ü becomes byte 0x81. Long fields are quoted up to 24 bytes without splitting a character:
  // "x" and eleven ä make 23 bytes, and a twelfth would reach 25. A tab is quoted as a question
  // mark.
  for (const FieldCase& c : std::vector<FieldCase>{
           {"17", &POINTS, "17"},
           {" 0 ", &POINTS, "0"},
           {"+999", &POINTS, "999"},
           {"1000", &POINTS, POINTS_FAULT + "found \"1000\""},
           {"-1", &POINTS, POINTS_FAULT + "found \"-1\""},
           {"x", &POINTS, POINTS_FAULT + "found \"x\""},
           {"17.0", &POINTS, POINTS_FAULT + "found \"17.0\""},
           {"", &POINTS, POINTS_FAULT + "found an empty field"},
           {"99999999999999999999", &POINTS, POINTS_FAULT + "found \"99999999999999999999\""},
           {"-3.5", &LINE, "-35"},
           {"7", &LINE, "70"},
           {"+.5", &LINE, "5"},
           {"3.50", &LINE, "35"},
           {"-99.5", &LINE, "-995"},
           {"3.25", &LINE, LINE_FAULT + "found \"3.25\""},
           {"3.05", &LINE, LINE_FAULT + "found \"3.05\""},
           {"3.", &LINE, LINE_FAULT + "found \"3.\""},
           {".", &LINE, LINE_FAULT + "found \".\""},
           {"100", &LINE, LINE_FAULT + "found \"100\""},
           {"PK", &LINE, LINE_FAULT + "found \"PK\""},
           {"0.5", &TOTAL,
            "T.CSV, line 2, column f: expected a number of whole or half points from 1 to 999, "
            "found \"0.5\""},
           {"46.5", &TOTAL, "465"},
           {" Z\xC3\xBCrich ", &TEXT, "Z\x81rich"},
           {"\xE2\x82\xAC 5", &TEXT,
            "T.CSV, line 2, column f: expected characters the screen can show, found "
            "\"\xE2\x82\xAC\""},
           {"Caf\xE9", &TEXT, "T.CSV, line 2, column f: expected UTF-8 text, found the byte 0xE9"},
           {"\xC0\xAF", &TEXT, "T.CSV, line 2, column f: expected UTF-8 text, found the byte 0xC0"},
           {"a very long text that goes on and on", &POINTS,
            POINTS_FAULT + "found \"a very long text that go...\""},
           {"x" + repeated("\xC3\xA4", 13), &POINTS,
            POINTS_FAULT + "found \"x" + repeated("\xC3\xA4", 11) + "...\""},
           {"tab\there", &POINTS, POINTS_FAULT + "found \"tab?here\""},
       }) {
    // Fresh for each case, because shown reports the first fault in the list and an old one would
    // hide the new result.
    CsvErrors errors;
    // Built by hand, bypassing the reader, so the getters see the field exactly as written here.
    // The record's line, 2, is the one the fault texts name.
    CsvTable table{FILE_NAME, 1, {"f"}, {{2, {c.field}}}};
    CsvColumn column{"f", 0};
    EXPECT_EQ((*c.getter)(CsvRow{table, table.records[0], errors}, column), c.shown) << c.field;
  }
}

}  // namespace
}  // namespace tallyhawk
