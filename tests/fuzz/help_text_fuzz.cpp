// ZEB.TXT as any bytes, located by one index entry: the input's first six bytes are
// that entry (topic 10, as in ZEB.IDX), the rest is the text. The topic loads as at
// most 85 lines of at most 512 characters, none of them a "|" line; a topic outside
// the text shows the one-line message; and the viewer, paged on a headless screen,
// gives back every cell and the cursor when it closes.
#include "accessories/help_viewer.h"
#include "fuzz/fuzz_support.h"
#include "season/season_files.h"
#include "support/test_run.h"
#include "ui/colour_scheme.h"

namespace tallyhawk::fuzz {
namespace {

constexpr int TOPIC = 10;
constexpr std::size_t LONGEST_LINE = 512;
const std::string NO_HELP = " No Help Is Available For This Screen.";

void checkLines(const std::vector<std::string>& lines, bool outside) {
  promise(lines.size() <= static_cast<std::size_t>(HELP_MAX_LINES), "at most 85 lines");
  for (const std::string& line : lines) {
    promise(line.size() <= LONGEST_LINE, "a line is at most 512 characters");
    promise(line.empty() || line[0] != '|', "the \"|\" line ends the topic");
  }
  if (outside) promise(lines.size() == 4 && lines[3] == NO_HELP, "no help outside the text");
}

void checkViewer() {
  testing::TestRun run;
  run.ctx.colours = *schemeColours(3);
  run.ctx.helpIndex = readHelpIndex();
  run.ctx.helpTopic = TOPIC;
  run.ctx.screen.cursor = {5, 7, true, false};
  Screen before = run.ctx.screen;
  for (Key k : {keys::Down, keys::PgDn, keys::End, keys::Up, keys::Home, keys::Down, keys::Esc})
    run.console.key(k);
  showHelp(run.ctx);
  promise(run.ctx.screen.cells == before.cells, "the screen under the box comes back");
  promise(run.ctx.screen.cursor.row == 5 && run.ctx.screen.cursor.column == 7,
          "the cursor comes back");
}

}  // namespace
}  // namespace tallyhawk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyhawk;
  using namespace tallyhawk::fuzz;
  Bytes input(data, size);
  std::vector<std::uint8_t> entry = bytesAt(input, 0, HELP_INDEX_ENTRY_SIZE);
  HelpIndexEntry located = decodeHelpIndexEntry(
      std::span<const std::uint8_t, HELP_INDEX_ENTRY_SIZE>(entry.data(), HELP_INDEX_ENTRY_SIZE));
  located.topic = TOPIC;
  HelpIndexBytes index = encodeHelpIndexEntry(located);
  folder().writeFile(HELP_INDEX_FILE, {index.begin(), index.end()});
  Bytes text = input.size() > entry.size() ? input.subspan(entry.size()) : Bytes{};
  writeInput(HELP_TEXT_FILE, text);

  testing::TestRun run;
  run.ctx.helpIndex = readHelpIndex();
  bool outside = located.textOffset < 0 || located.textOffset >= static_cast<long>(text.size());
  checkLines(loadHelpTopic(run.ctx, TOPIC), outside);
  checkViewer();
  return 0;
}
