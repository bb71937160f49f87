// make_season [--replace] SAMPLE OUT_DIR (installed as tallyhawk-make-season) builds
// a season from the readable sources its description SAMPLE names, one "key value" a
// line ('#' starts a remark; files lie beside it): teams, schedule, post-season and
// last-season, the CSV files of `tallyhawk new-season` and its options of those
// names; league, its name; help and opening, the sources of the help files and the
// opening screen. The season is made by the code new-season runs, the opening screen
// named with its year and league. The same sources always give the same bytes. A
// fault in a source stops it with a message naming the file, the line and the
// column. OUT_DIR must be new or empty, so that a season in use never loses its bets,
// picks and settings; the build, which makes its samples again and again, says
// --replace.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>

#include "help_file.h"
#include "opening_screen.h"
#include "season/file_layout.h"
#include "season/season_plan.h"
#include "season/season_sources.h"
#include "source_text.h"

namespace tallyhawk::sample {
namespace {

namespace fs = std::filesystem;

using Options = std::map<std::string, std::string>;

constexpr const char* USAGE_WORDS = " [--replace] SAMPLE OUT_DIR\n";
constexpr const char* KEYS[] = {"teams",  "schedule", "post-season", "last-season",
                                "league", "help",     "opening"};

std::string readText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file + ": cannot be read");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<SourceText> source(const Options& options, const std::string& name) {
  auto found = options.find(name);
  if (found == options.end()) return std::nullopt;
  return SourceText{fs::path(found->second).filename().string(), readText(found->second)};
}

const std::string& required(const Options& options, const std::string& name) {
  auto found = options.find(name);
  if (found == options.end()) throw SourceError("the sample names no " + name);
  return found->second;
}

SourceText requiredSource(const Options& options, const std::string& name) {
  required(options, name);
  return *source(options, name);
}

SeasonPlan readPlan(const Options& options) {
  SeasonSources sources;
  sources.teams = requiredSource(options, "teams");
  sources.schedule = requiredSource(options, "schedule");
  sources.postSeason = source(options, "post-season");
  sources.lastSeason = source(options, "last-season");
  if (options.contains("league")) sources.league = options.at("league");
  SeasonReading reading = readSeasonSources(sources);
  if (!reading.errors.empty()) {
    std::string faults;
    for (const CsvError& error : reading.errors) faults += "\n  " + csvErrorText(error);
    throw SourceError("the season's sources have faults:" + faults);
  }
  return reading.plan;
}

void makeSeason(const fs::path& out, const Options& options) {
  SeasonPlan plan = readPlan(options);
  fs::create_directories(out);
  HelpFiles help = buildHelpFiles(required(options, "help"));
  writeBytes(out / HELP_TEXT_FILE, help.text);
  writeBytes(out / HELP_INDEX_FILE, help.index);
  std::vector<std::uint8_t> opening = buildOpeningImage(required(options, "opening"));
  nameSeasonOnOpeningImage(opening, plan.shape.thisSeason.year, plan.shape.league);
  writeBytes(out / OPENING_IMAGE_FILE, opening);
  // The last file written tells the build, and the program, that all are there.
  for (const FileImage& file : seasonFileImages(plan, formatFor(plan)))
    writeBytes(out / file.name, file.bytes);
}

// The sample's keys and values; file names become paths beside it.
Options readSample(const fs::path& sample) {
  Options options;
  for (const SourceLine& line : readAllLines(sample)) {
    std::string text = trimmed(line.text);
    if (text.empty() || text.front() == '#') continue;
    std::size_t blank = text.find(' ');
    std::string key = text.substr(0, blank);
    std::string value = blank == std::string::npos ? "" : trimmed(text.substr(blank));
    if (std::find(std::begin(KEYS), std::end(KEYS), key) == std::end(KEYS) || value.empty())
      failAt(line,
             "expected a key (teams, schedule, post-season, last-season, league, help, "
             "opening) and its value");
    options[key] = key == "league" ? value : (sample.parent_path() / value).string();
  }
  return options;
}

}  // namespace
}  // namespace tallyhawk::sample

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::string name = argc > 0 ? fs::path(argv[0]).filename().string() : "tallyhawk-make-season";
  bool replace = argc == 4 && std::string(argv[1]) == "--replace";
  if (argc != 3 && !replace) {
    std::cerr << "usage: " << name << tallyhawk::sample::USAGE_WORDS;
    return 2;
  }
  fs::path sample = argv[argc - 2];
  fs::path out = argv[argc - 1];
  std::error_code error;
  if (!replace && fs::exists(out, error) &&
      !(fs::is_directory(out, error) && fs::is_empty(out, error))) {
    std::cerr << name << ": " << out.string()
              << " is not a new or empty folder; nothing was written (--replace writes over it)\n";
    return 1;
  }
  try {
    tallyhawk::sample::makeSeason(out, tallyhawk::sample::readSample(sample));
  } catch (const std::exception& e) {
    std::cerr << name << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
