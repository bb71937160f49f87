#include "reports/print_lines.h"

#include <gtest/gtest.h>

#include <functional>

#include "season/season_files.h"
#include "support/season_fixture.h"
#include "support/test_run.h"
#include "ui/colour_scheme.h"

namespace tallyhawk {
namespace {

constexpr std::uint8_t TAKEN = 0x90;
constexpr std::uint8_t TIMED_OUT = 0x01;
constexpr std::uint8_t IO_ERROR = 0x08;
constexpr std::uint8_t OUT_OF_PAPER = 0x28;  // out of paper, I/O error

const std::vector<std::string> LINES = {
    "Printing Test Report...", "  Product", "  Title", "", "Heading", "-------", "Row six",
    "Row seven of the report", ""};
constexpr int COUNT = 8;
const std::string CLEAN =
    "  Product\r\n  Title\r\n\r\n\r\nHeading\r\n-------\r\nRow six\r\n"
    "Row seven of the report\r\n\r\n\f";

const std::string NOT_READY = "Printer Is Not Ready...        ";
const std::string PRINTED = "Report Printed ...  Press Any Key To Continue";

std::vector<std::uint8_t> takenThen(std::size_t taken, std::vector<std::uint8_t> then) {
  std::vector<std::uint8_t> script(taken, TAKEN);
  script.insert(script.end(), then.begin(), then.end());
  return script;
}

struct PrintRun {
  testing::SeasonFolder folder;  // the help files
  testing::TestRun run;
  Context& ctx = run.ctx;

  PrintRun() {
    folder.writeHelp({{210, {"Printer Not Ready", "", "Printer help text", "|"}}});
    ctx.helpIndex = readHelpIndex();
    ctx.colours = *schemeColours(3);
    ctx.mousePresent = true;
    ctx.helpTopic = 245;
  }
  // Prints the test report from the printing window's message place; false when it
  // was left waiting for input.
  bool print(int reportsPerPage = 1) {
    ctx.screen.cursor = {14, 18, false, false};
    return !run.runUntilWaiting([&] { printLines(ctx, LINES, COUNT, reportsPerPage); });
  }
  std::vector<int> toneFrequencies() const {
    std::vector<int> frequencies;
    for (const ToneRecord& t : run.console.tones) frequencies.push_back(t.frequency);
    return frequencies;
  }
  bool shows(const std::string& text) const {
    for (int r = 1; r <= SCREEN_ROWS; ++r) {
      if (run.row(r).find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST(SendText, TriesEachCharacterTwiceAndCountsWhatWasTaken) {
  struct Case {
    std::vector<std::uint8_t> statuses;
    std::size_t taken;
    std::string printed;
  };
  for (const Case& c : {Case{{}, 3, "abc"},
                        {{IO_ERROR, IO_ERROR}, 0, ""},
                        {{TAKEN, TIMED_OUT, TAKEN, TAKEN}, 3, "abc"},
                        {{TAKEN, TIMED_OUT, OUT_OF_PAPER}, 1, "a"},
                        {{0x10, 0x50, 0xD0}, 3, "abc"},
                        {{0x30, 0x90, 0x11, 0x18}, 1, "a"}}) {
    HeadlessConsole console;
    console.printerStatuses.assign(c.statuses.begin(), c.statuses.end());
    EXPECT_EQ(sendText(console, "abc"), c.taken);
    EXPECT_EQ(console.printed, c.printed);
  }
  HeadlessConsole console;
  EXPECT_EQ(sendText(console, ""), 0u);
}

TEST(PrintLines, ThePrinterIsWaitedForAndNothingIsRepeatedOrLost) {
  const std::size_t lineSeven = CLEAN.find("Row seven") + 4;
  const std::uint8_t item = schemeColours(3)->item;
  const auto blinking = static_cast<std::uint8_t>(item | ATTR_BLINK);
  using Script = std::function<void(HeadlessConsole&)>;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> statuses, jobEnds;
    Script script;
    bool returns;
    std::string printed;
    std::vector<int> tones;
    std::string row14;
    std::uint8_t row14Attr;
  };
  const std::vector<int> WARNED = {750, 480};
  const Case cases[] = {
      {"all taken",
       {},
       {},
       [](HeadlessConsole& k) { k.keys("x"); },
       true,
       CLEAN,
       {},
       PRINTED,
       item},
      {"one time-out, taken at the second attempt",
       {TIMED_OUT},
       {},
       [](HeadlessConsole& k) { k.keys("x"); },
       true,
       CLEAN,
       {},
       PRINTED,
       item},
      {"off from the start", {IO_ERROR, IO_ERROR}, {}, {}, false, "", WARNED, NOT_READY, blinking},
      {"off from the start, then a key",
       {IO_ERROR, IO_ERROR},
       {},
       [](HeadlessConsole& k) { k.keys("xx"); },
       true,
       CLEAN,
       WARNED,
       PRINTED,
       item},
      {"out of paper in line 7, then a key",
       takenThen(lineSeven, {OUT_OF_PAPER, OUT_OF_PAPER}),
       {},
       [](HeadlessConsole& k) { k.keys("xx"); },
       true,
       CLEAN,
       WARNED,
       PRINTED,
       item},
      {"Esc",
       {IO_ERROR, IO_ERROR},
       {},
       [](HeadlessConsole& k) { k.key(keys::Esc); },
       true,
       "",
       WARNED,
       NOT_READY,
       blinking},
      {"Esc while the form feed is refused",
       takenThen(CLEAN.size() - 1, {IO_ERROR, IO_ERROR}),
       {},
       [](HeadlessConsole& k) { k.key(keys::Esc); },
       true,
       CLEAN.substr(0, CLEAN.size() - 1),
       WARNED,
       NOT_READY,
       blinking},
      {"the right button",
       takenThen(lineSeven, {IO_ERROR, IO_ERROR}),
       {},
       [](HeadlessConsole& k) { k.mousePress(20, 40, MOUSE_RIGHT); },
       true,
       CLEAN.substr(0, lineSeven),
       WARNED,
       NOT_READY,
       blinking},
      {"F1, then a key closes the help and one retries",
       {IO_ERROR, IO_ERROR},
       {},
       [](HeadlessConsole& k) { k.key(keys::F1).keys("xxx"); },
       true,
       CLEAN,
       WARNED,
       PRINTED,
       item},
      {"F10 then n",
       {IO_ERROR, IO_ERROR},
       {},
       [](HeadlessConsole& k) { k.key(keys::F10).keys("nxx"); },
       true,
       CLEAN,
       WARNED,
       PRINTED,
       item},
      {"a failed job end, then a key",
       {},
       {IO_ERROR},
       [](HeadlessConsole& k) { k.keys("xx"); },
       true,
       CLEAN,
       WARNED,
       PRINTED,
       item},
      {"a failed job end, then Esc",
       {},
       {IO_ERROR},
       [](HeadlessConsole& k) { k.key(keys::Esc); },
       true,
       CLEAN.substr(0, CLEAN.size() - 1),
       WARNED,
       NOT_READY,
       blinking},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintRun p;
    HeadlessConsole& console = p.run.console;
    console.printerStatuses.assign(c.statuses.begin(), c.statuses.end());
    console.printerJobEnds.assign(c.jobEnds.begin(), c.jobEnds.end());
    if (c.script) c.script(console);
    EXPECT_EQ(p.print(), c.returns);
    EXPECT_EQ(console.printed, c.printed);
    EXPECT_EQ(p.toneFrequencies(), c.tones);
    EXPECT_EQ(p.run.row(14, 18, static_cast<int>(c.row14.size())), c.row14);
    EXPECT_EQ(console.attrAt(14, 18), c.row14Attr);
    EXPECT_EQ(console.printerTimeoutsSet, (std::vector<int>{1, 20})) << "1 while printing only";
    EXPECT_EQ(p.ctx.helpTopic, c.tones.empty() ? 245 : 210);
    EXPECT_EQ(p.ctx.screen.cursor.row, 14);
    bool completed = c.row14 == PRINTED;
    EXPECT_EQ(console.printerJobsStarted, 1);
    EXPECT_EQ(console.printerJobsEnded, completed ? 1 : 0);
    EXPECT_EQ(console.printerJobsCancelled, completed ? 0 : 1) << "a job given up is cancelled";
    if (c.returns) {
      console.printed.clear();
      console.keys("x");
      EXPECT_TRUE(p.print()) << "the next report";
      EXPECT_EQ(console.printed, CLEAN) << "still ends its page";
    }
  }
}

TEST(PrintLines, F1DuringTheWarningShowsThePrinterHelp) {
  PrintRun p;
  p.run.console.printerStatuses = {IO_ERROR, IO_ERROR};
  p.run.console.key(keys::F1);
  EXPECT_FALSE(p.print());
  EXPECT_TRUE(p.shows("Printer help text"));
}

TEST(PrintLines, EveryReportEndsItsPageWithAFormFeed) {
  PrintRun p;
  p.run.console.keys("xx");
  EXPECT_TRUE(p.print());
  EXPECT_TRUE(p.print());
  EXPECT_EQ(p.run.console.printed, CLEAN + CLEAN);
  EXPECT_EQ(p.ctx.reportsSinceFormFeed, 0);

  PrintRun twoPerPage;
  twoPerPage.run.console.keys("xx");
  EXPECT_TRUE(twoPerPage.print(2));
  EXPECT_TRUE(twoPerPage.print(2));
  EXPECT_EQ(twoPerPage.run.console.printed, CLEAN.substr(0, CLEAN.size() - 1) + CLEAN)
      << "two reports share a page";
}

}  // namespace
}  // namespace tallyhawk
