// CONFIG.DAT as any bytes, through readSettings: every setting that leaves it is in
// its range, a value in range is kept as stored, an empty file gives the defaults,
// and the settings written at exit read back as they were written.
#include "fuzz/fuzz_support.h"
#include "season/season_files.h"
#include "season/settings.h"

namespace tallyhawk::fuzz {
namespace {

bool isFlag(std::int16_t v) {
  return v == FLAG_ON || v == FLAG_OFF;
}

void checkRanges(const Settings& s) {
  promise(s.colourScheme >= FIRST_COLOUR_SCHEME && s.colourScheme <= LAST_COLOUR_SCHEME,
          "a colour scheme 1-7");
  promise(s.autoVigRate >= LOWEST_VIG_RATE && s.autoVigRate <= HIGHEST_VIG_RATE,
          "a vigorish rate 0-100");
  promise(isFlag(s.autoVigorish) && isFlag(s.deleteImportFile), "flags are -1 or 0");
  promise(
      s.previousGamesUsed >= FEWEST_PREVIOUS_GAMES && s.previousGamesUsed <= MOST_PREVIOUS_GAMES,
      "previous games 4-11");
}

}  // namespace
}  // namespace tallyhawk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyhawk;
  using namespace tallyhawk::fuzz;
  Bytes input(data, size);
  writeInput(CONFIG_FILE, input);
  DataFile config = openConfig();
  Settings read = readSettings(config);
  checkRanges(read);
  if (size == 0) promise(read == Settings{}, "an empty file gives the defaults");
  std::vector<std::uint8_t> bytes = bytesAt(input, 0, SETTINGS_FILE_SIZE);
  Settings stored = decodeSettings(
      std::span<const std::uint8_t, SETTINGS_FILE_SIZE>(bytes.data(), SETTINGS_FILE_SIZE));
  if (size > 0 && withinRanges(stored) == stored) promise(read == stored, "a value in range kept");
  promise(withinRanges(read) == read, "what was read is in range");
  writeSettings(read);
  DataFile written = openConfig();
  promise(readSettings(written) == read, "written settings read back");
  promise(written.length() == SETTINGS_FILE_SIZE, "the file is replaced by the five records");
  return 0;
}
