// ZEB.IDX as any bytes, through readHelpIndex and the topics it locates in the
// minimal season's ZEB.TXT: the index holds its whole entries up to the bound, and
// every topic it can name loads as at most 85 lines of at most 512 characters, none
// of them a "|" line.
#include "accessories/help_viewer.h"
#include "fuzz/fuzz_support.h"
#include "season/season_files.h"
#include "support/test_run.h"

namespace tallyhawk::fuzz {
namespace {

constexpr std::size_t TOPICS_LOADED = 32;  // the first entries' topics, to keep a run short
constexpr std::size_t LONGEST_LINE = 512;

void checkTopic(const Context& ctx, int topic) {
  std::vector<std::string> lines = loadHelpTopic(ctx, topic);
  promise(lines.size() <= static_cast<std::size_t>(HELP_MAX_LINES), "at most 85 lines");
  for (const std::string& line : lines) {
    promise(line.size() <= LONGEST_LINE, "a line is at most 512 characters");
    promise(line.empty() || line[0] != '|', "the \"|\" line ends the topic");
  }
}

}  // namespace
}  // namespace tallyhawk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyhawk;
  using namespace tallyhawk::fuzz;
  Bytes input(data, size);
  writeInput(HELP_INDEX_FILE, input);
  testing::TestRun run;
  run.ctx.helpIndex = readHelpIndex();
  const std::vector<HelpIndexEntry>& index = run.ctx.helpIndex;
  std::size_t whole =
      std::min(size / HELP_INDEX_ENTRY_SIZE, static_cast<std::size_t>(HELP_INDEX_MOST_ENTRIES));
  promise(index.size() == whole, "every whole entry up to the bound");
  for (std::size_t i = 0; i < index.size(); ++i) {
    std::vector<std::uint8_t> bytes =
        bytesAt(input, static_cast<long>(i * HELP_INDEX_ENTRY_SIZE), HELP_INDEX_ENTRY_SIZE);
    promise(index[i] == decodeHelpIndexEntry(std::span<const std::uint8_t, HELP_INDEX_ENTRY_SIZE>(
                            bytes.data(), HELP_INDEX_ENTRY_SIZE)),
            "an entry is its six bytes");
  }
  for (std::size_t i = 0; i < std::min(index.size(), TOPICS_LOADED); ++i) {
    checkTopic(run.ctx, index[i].topic);
  }
  return 0;
}
