// make_season [--replace] DATA_DIR OUT_DIR: builds the ten data files of a season
// from the readable sources in DATA_DIR (installed as tallyhawk-make-season). The
// same sources always give the same bytes. A fault in a source stops it with a
// message naming the file and line. OUT_DIR must be new or empty, so that a season
// in use never loses its bets, picks and settings; the build, which makes its
// sample again and again, says --replace.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "help_file.h"
#include "opening_screen.h"
#include "season/file_layout.h"
#include "season/records.h"
#include "season_images.h"
#include "season_sources.h"
#include "source_text.h"

namespace tallyhawk::sample {
namespace {

namespace fs = std::filesystem;

// A schedule that does not fit the team blocks is the fault of its source.
template <typename Build>
Bytes builtFrom(const char* source, Build build) {
  try {
    return build();
  } catch (const SourceError& e) {
    throw SourceError(std::string(source) + ": " + e.what());
  }
}

void makeSeason(const fs::path& data, const fs::path& out) {
  fs::create_directories(out);
  League league = readLeague(data / TEAMS_SOURCE);
  writeBytes(out / TEAMS_FILE, teamsImage(league));

  std::vector<GameRecord> results = readResults(data / RESULTS_SOURCE, league, LAST_SEASON_WEEKS);
  std::vector<std::int32_t> lastDates =
      readWeekDates(data / LAST_SEASON_DATES_SOURCE, LAST_SEASON_WEEKS);
  writeBytes(out / LAST_SEASON_FILE,
             builtFrom(RESULTS_SOURCE, [&] { return lastSeasonImage(results, lastDates); }));
  writeBytes(out / POST_SEASON_FILE, postSeasonImage(readPostTitles(data / POST_SEASON_SOURCE)));

  HelpFiles help = buildHelpFiles(data / HELP_SOURCE);
  writeBytes(out / HELP_TEXT_FILE, help.text);
  writeBytes(out / HELP_INDEX_FILE, help.index);
  writeBytes(out / OPENING_IMAGE_FILE, buildOpeningImage(data / OPENING_SCREEN_SOURCE));
  for (const char* empty : {BETS_FILE, PICKS_FILE, CONFIG_FILE}) writeBytes(out / empty, {});

  // Written last: the build takes this file as the sign that all ten are there.
  std::vector<Fixture> fixtures = readSchedule(data / SCHEDULE_SOURCE, league, REGULAR_WEEKS);
  std::vector<std::int32_t> thisDates = readWeekDates(data / THIS_SEASON_DATES_SOURCE, WEEK_COUNT);
  writeBytes(out / SCHEDULE_FILE, builtFrom(SCHEDULE_SOURCE, [&] {
               return thisSeasonImage(league, fixtures, thisDates);
             }));
}

}  // namespace
}  // namespace tallyhawk::sample

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::string name = argc > 0 ? fs::path(argv[0]).filename().string() : "tallyhawk-make-season";
  bool replace = argc == 4 && std::string(argv[1]) == "--replace";
  if (argc != 3 && !replace) {
    std::cerr << "usage: " << name << " [--replace] DATA_DIR OUT_DIR\n";
    return 2;
  }
  fs::path data = argv[argc - 2];
  fs::path out = argv[argc - 1];
  std::error_code error;
  if (!replace && fs::exists(out, error) &&
      !(fs::is_directory(out, error) && fs::is_empty(out, error))) {
    std::cerr << name << ": " << out.string()
              << " is not a new or empty folder; nothing was written (--replace writes over it)\n";
    return 1;
  }
  try {
    tallyhawk::sample::makeSeason(data, out);
  } catch (const std::exception& e) {
    std::cerr << name << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
