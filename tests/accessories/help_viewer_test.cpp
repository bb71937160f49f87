/*
 * Checks the help viewer at two levels: paging, box, messages and closing keys through the screen,
 * and the parsing of the text file through the lines it yields. The screen tests write topics into
 * a temporary season folder, read the index from it, then play queued keys into the viewer and
 * look at the cells it leaves. The parsing tests write the text as exact bytes with a one-entry
 * index and compare the loaded lines. Files must be written before the index is read, because the
 * viewer works from the index held in the context.
 */
#include "accessories/help_viewer.h"

#include <gtest/gtest.h>

#include <memory>

#include "season/file_layout.h"
#include "season/season_files.h"
#include "support/season_fixture.h"
#include "support/test_run.h"
#include "ui/colour_scheme.h"

namespace tallyhawk {
namespace {

using testing::TestRun;

std::vector<std::string> numberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

struct Help : ::testing::Test {
  testing::SeasonFolder folder;

  // Takes the topics by value, so the closing "|" lines go into its own copy. Pass `ends` as false
  // when a topic brings its own "|" line or must lack one.
  void useTopics(std::vector<std::pair<int, std::vector<std::string>>> topics, bool ends = true) {
    if (ends) {
      for (auto& topic : topics) topic.second.push_back("|");
    }
    folder.writeHelp(topics);
  }

  // A fresh run that opens help on `topic`, presses the keys and is left waiting.
  std::unique_ptr<TestRun> show(int topic, std::initializer_list<Key> keys = {}) {
    auto run = std::make_unique<TestRun>();
    run->ctx.colours = *schemeColours(3);
    run->ctx.helpIndex = readHelpIndex();
    run->ctx.helpTopic = topic;
    // The keys are queued before help opens; the viewer takes them in turn, and the run stops when
    // it asks for one more.
    for (Key k : keys) run->console.key(k);
    EXPECT_TRUE(run->runUntilWaiting([&] { showHelp(run->ctx); }));
    return run;
  }
};

// Character 25 is the down arrow of the DOS character set; it stands in the last text row, just
// inside the right border at column 70.
bool moreBelow(const TestRun& run) {
  return run.console.charAt(21, 69) == 25;
}
std::string trimmed(const std::string& s) {
  std::size_t a = s.find_first_not_of(" "), b = s.find_last_not_of(" ");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}
std::string firstShown(const TestRun& run) {
  return trimmed(run.row(10, 11, 20));
}

TEST_F(Help, PagingFollowsTheTopicsLength) {
  useTopics({{14, numberedLines(14)},
             {15, numberedLines(15)},
             {16, numberedLines(16)},
             {85, numberedLines(90)}},
            /*ends=*/true);
  struct Case {
    int topic;
    std::initializer_list<Key> keys;
    const char* first;
    bool arrow;
  };
  for (const Case& c :
       {Case{14, {keys::Down}, "line 3", false}, Case{15, {keys::End}, "line 3", false},
        Case{16, {}, "line 3", true}, Case{16, {keys::Down}, "line 15", false},
        Case{16, {keys::End}, "line 15", false}, Case{85, {keys::End}, "line 75", false},
        Case{85, {keys::End, keys::Home}, "line 3", true},
        Case{85, {keys::PgDn, keys::PgDn, keys::Up}, "line 15", true}}) {
    auto run = show(c.topic, c.keys);
    EXPECT_EQ(firstShown(*run), c.first) << "topic " << c.topic;
    EXPECT_EQ(moreBelow(*run), c.arrow) << "topic " << c.topic;
  }
}

// Text runs from column 11 to 69, which is 59 columns, so 59 of the 70 x's show and the border at
// column 70 stays whole. The blank in row 12 shows that the closing "|" is not drawn.
TEST_F(Help, TheBoxAndItsLinesInTheBoxColour) {
  useTopics({{10, {"Title", "hidden", "Shown first", std::string(70, 'x')}}});
  auto run = show(10);
  EXPECT_EQ(run->console.charAt(9, 9), 201) << "box over rows 9-22, columns 9-70";
  EXPECT_EQ(run->console.charAt(22, 70), 188);
  EXPECT_EQ(run->row(10, 11, 11), "Shown first");
  EXPECT_EQ(run->console.attrAt(10, 11), 49);
  EXPECT_EQ(run->row(11, 11, 59), std::string(59, 'x')) << "a long line stops at the box";
  EXPECT_EQ(run->console.charAt(11, 70), 186);
  EXPECT_EQ(run->console.charAt(12, 11), ' ');
}

TEST_F(Help, MissingTextMissingTopicAndAnEmptyTopic) {
  useTopics({{10, {"| at once"}}}, /*ends=*/false);
  EXPECT_EQ(firstShown(*show(10)), "") << "a topic whose first line is | is empty";
  EXPECT_EQ(trimmed(show(99)->row(11, 11, 50)), "No Help Is Available For This Screen.");
  // The index still names topic 10 here, so this reaches the message about the file and not the
  // one about the topic. Down and End must leave that message in place.
  folder.remove(HELP_TEXT_FILE);
  auto run = show(10, {keys::Down, keys::End});
  EXPECT_EQ(run->row(11, 11, 37), " Help File < ZEB.TXT > Is Not Found !");
  EXPECT_FALSE(moreBelow(*run));
}

// ZEB.TXT as raw bytes, and an index naming topic 10 at `offset`.
struct RawHelp : ::testing::Test {
  testing::SeasonFolder folder;
  TestRun run;

  // Replaces both files and reads the index again on each call, so one test can try several texts
  // with the same run. Topic 10 is the only entry.
  std::vector<std::string> topicLines(const std::string& text, std::int32_t offset = 0) {
    HelpIndexEntry entry{offset, 10};
    HelpIndexBytes index = encodeHelpIndexEntry(entry);
    folder.writeFile(HELP_INDEX_FILE, {index.begin(), index.end()});
    folder.writeFile(HELP_TEXT_FILE, {text.begin(), text.end()});
    run.ctx.helpIndex = readHelpIndex();
    return loadHelpTopic(run.ctx, 10);
  }
};

// In "ab\rXcd" the CR ends the line and takes the X with it. A line is also cut once it holds 512
// characters, before its CR is looked at, so the CR LF left over then makes an empty line.
TEST_F(RawHelp, TheLineRulesOfTheTextFile) {
  const std::string full(512, 'x');
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;  // before the "|" line
  };
  for (const Case& c : {
           Case{"CR LF ends a line", "one\r\ntwo\r\n|", {"one", "two"}},
           Case{"a lone CR still skips the byte after it", "ab\rXcd\r\n|", {"ab", "cd"}},
           Case{"512 characters: the line and an empty one",
                full + "\r\nnext\r\n|",
                {full, "", "next"}},
           Case{"513 characters: the last one starts the next line", full + "y\r\n|", {full, "y"}},
           Case{"Ctrl-Z at a line's end is dropped", "end\x1a\r\n|", {"end"}},
       }) {
    EXPECT_EQ(topicLines(c.text), c.lines) << c.name;
  }
  // No "|" line stops the reading here, so the result is filled up to the line limit.
  std::vector<std::string> cut = topicLines("ab\r");
  ASSERT_EQ(cut.size(), static_cast<std::size_t>(HELP_MAX_LINES)) << "a CR at the very end";
  EXPECT_EQ(cut[0], "ab");
  EXPECT_EQ(cut[1], "") << "past the end a line reads as empty";
}

TEST_F(RawHelp, ATopicOutsideTheTextHasNoHelp) {
  // The message sits at index 3: two hidden lines, one blank in row 10, then the text in row 11.
  std::vector<std::string> noHelp(3);
  noHelp.push_back(" No Help Is Available For This Screen.");
  struct Case {
    const char* name;
    std::string text;
    std::int32_t offset;
  };
  // "abc\r\n" is 5 bytes long, so offset 4 is the last one inside it and 5 is already outside.
  for (const Case& c :
       {Case{"an empty text file", "", 0}, Case{"a cut text file", "abc\r\n", 9},
        Case{"an offset at the end", "abc\r\n", 5}, Case{"a negative offset", "abc\r\n|", -1}}) {
    EXPECT_EQ(topicLines(c.text, c.offset), noHelp) << c.name;
  }
}

TEST_F(Help, AnyOtherKeyClosesAndTheScreenComesBack) {
  useTopics({{10, numberedLines(30)}});
  for (Key closing : {keys::Esc, keys::F1, keys::Left, Key::character('a')}) {
    TestRun run;
    run.ctx.helpIndex = readHelpIndex();
    run.ctx.screen.cursor = {5, 7, true, false};
    Screen before = run.ctx.screen;
    // Down turns to the second page first, so the screen must come back from a page other than the
    // first.
    run.console.key(keys::Down).key(closing);
    showHelp(run.ctx);
    EXPECT_EQ(run.ctx.screen.cells, before.cells);
    EXPECT_EQ(run.ctx.screen.cursor.row, 5);
    EXPECT_EQ(run.ctx.screen.cursor.column, 7);
  }
}

}  // namespace
}  // namespace tallyhawk
