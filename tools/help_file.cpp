/*
 * Turns the topic list into two byte buffers, the text and its index. readTopics goes through the
 * source once: a topic directive closes the topic before it with finishTopic and opens the next
 * with startTopic, and the lines between are checked and added to the topic last opened.
 * buildHelpFiles then appends the finished topics in source order, so the index offsets rise with
 * the text. Faults in the source are raised as errors before any bytes are built.
 */
#include "help_file.h"

#include <array>
#include <set>
#include <string>

#include "season/byte_order.h"
#include "season/records.h"
#include "source_text.h"

namespace tallyhawk::sample {
namespace {

constexpr std::size_t SHOWN_WIDTH = 58;
// Counts the two hidden lines as well, so 83 are left for the viewer to show.
constexpr std::size_t MAX_TOPIC_LINES = 85;
constexpr std::size_t HIDDEN_LINES = 2;
constexpr std::size_t PAGE_LINES = 12;
constexpr int MAX_TOPIC = 32767;
constexpr std::size_t TOPIC_NUMBER_OFFSET = 4;  // after the 4-byte text offset
constexpr const char* TOPIC_DIRECTIVE = "@topic";
constexpr const char* PAGE_DIRECTIVE = "@page";
// A line that starts with this closes a topic in the help text, which is why checkShownLine
// refuses it in a topic's own lines.
constexpr char END_MARK = '|';
constexpr char FIRST_PRINTABLE = ' ';
constexpr char LAST_PRINTABLE = '~';

struct Topic {
  int number = 0;
  std::vector<std::string> lines;  // all of them, the two hidden ones included
};

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

void checkShownLine(const SourceLine& line) {
  if (line.text.size() > SHOWN_WIDTH) failAt(line, "longer than 58 characters");
  if (!line.text.empty() && line.text.front() == END_MARK) failAt(line, "starts with |");
  for (char c : line.text) {
    // Bytes above 127 fail either way: as negative values where char is signed, as values past '~'
    // where it is not.
    if (c < FIRST_PRINTABLE || c > LAST_PRINTABLE) failAt(line, "only plain ASCII is allowed");
  }
}

Topic startTopic(const SourceLine& line) {
  std::string rest = trimmed(line.text.substr(std::string(TOPIC_DIRECTIVE).size()));
  std::size_t blank = rest.find(' ');
  // Without a blank there is no title, so a directive with a number alone is refused just below.
  std::string title = blank == std::string::npos ? "" : trimmed(rest.substr(blank + 1));
  if (title.empty()) failAt(line, "a topic needs a number and a title");
  Topic topic;
  topic.number = parseNumber(line, rest.substr(0, blank), 1, MAX_TOPIC);
  // Must come before the indent is worked out: a title over 58 characters would make the unsigned
  // subtraction wrap round. A title of 8 gets an indent of 25.
  checkShownLine({line.where, title});
  std::size_t indent = (SHOWN_WIDTH - title.size()) / 2;
  topic.lines = {title, std::string(title.size(), '='), std::string(indent, ' ') + title, ""};
  return topic;
}

// A new topic has 4 lines, 2 of them shown, so it gets 10 blanks. A page that is exactly full gets
// none, so repeating the directive adds no empty page.
void fillPage(Topic& topic) {
  while ((topic.lines.size() - HIDDEN_LINES) % PAGE_LINES != 0) topic.lines.emplace_back();
}

// Drops trailing blanks; a last line that paging could never reach gets a blank
// line after it (paging moves on only while two more lines follow the page).
void finishTopic(Topic& topic, const SourceLine& where) {
  while (topic.lines.back().empty()) topic.lines.pop_back();
  std::size_t count = topic.lines.size();
  // With 15 lines, 13 are shown and the last stands alone on page two: (15 - 3) % 12 is 0, so a
  // blank follows it. The first condition keeps out a topic of 3 lines, which gives 0 as well but
  // fits on page one.
  if (count > PAGE_LINES + HIDDEN_LINES && (count - HIDDEN_LINES - 1) % PAGE_LINES == 0) {
    topic.lines.emplace_back();
  }
  if (topic.lines.size() > MAX_TOPIC_LINES) failAt(where, "the topic is longer than 85 lines");
}

std::vector<Topic> readTopics(const std::filesystem::path& source) {
  std::vector<Topic> topics;
  std::set<int> numbers;
  // Where the open topic began, so that a topic found too long at its end is reported at its
  // directive.
  SourceLine topicStart;
  for (const SourceLine& line : readAllLines(source)) {
    if (startsWith(line.text, TOPIC_DIRECTIVE)) {
      if (!topics.empty()) finishTopic(topics.back(), topicStart);
      topics.push_back(startTopic(line));
      if (!numbers.insert(topics.back().number).second) failAt(line, "topic listed twice");
      topicStart = line;
    } else if (topics.empty()) {
      continue;  // the file's own description
    } else if (line.text == PAGE_DIRECTIVE) {
      fillPage(topics.back());
    } else {
      checkShownLine(line);
      topics.back().lines.push_back(line.text);
    }
  }
  if (topics.empty()) throw SourceError(source.string() + ": no topics");
  finishTopic(topics.back(), topicStart);
  return topics;
}

void appendLine(std::vector<std::uint8_t>& text, const std::string& line) {
  text.insert(text.end(), line.begin(), line.end());
  text.push_back('\r');
  text.push_back('\n');
}

}  // namespace

HelpFiles buildHelpFiles(const std::filesystem::path& source) {
  HelpFiles files;
  for (const Topic& topic : readTopics(source)) {
    std::array<std::uint8_t, HELP_INDEX_ENTRY_SIZE> entry{};
    // Taken before the topic's lines are appended, so it points at the hidden title line.
    putInt32(entry.data(), static_cast<std::int32_t>(files.text.size()));
    putInt16(entry.data() + TOPIC_NUMBER_OFFSET, static_cast<std::int16_t>(topic.number));
    files.index.insert(files.index.end(), entry.begin(), entry.end());
    for (const std::string& line : topic.lines) appendLine(files.text, line);
    appendLine(files.text, std::string(1, END_MARK));
  }
  return files;
}

}  // namespace tallyhawk::sample
