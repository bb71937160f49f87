/*
 * Turns a new-season command line into a season folder. parseNewSeason fills the request and makes
 * sure the folder, teams and schedule are named; runNewSeason relies on that. It then reads the
 * CSV sources, checks them, collects the shipped files and the season's own files in memory, and
 * only at the end writes them all. Problems travel up as optional texts, where no value means
 * success, and fault turns one into a message and the exit status.
 */
#include "app/new_season.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/launch.h"
#include "app/sample_season.h"
#include "season/file_layout.h"
#include "season/season_plan.h"
#include "season/season_sources.h"
#include "text/printable_text.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;

constexpr int STATUS_DONE = 0;
constexpr int STATUS_FAULT = 1;

struct FileOption {
  const char* name;
  // Pointer to the member that receives the option's value, so one piece of parsing code serves
  // the whole table and a new option needs just a row and a field.
  std::string NewSeasonRequest::*field;
  const char* what;  // what its value is, for the message of a missing one
};

const FileOption FILE_OPTIONS[] = {
    {"--teams", &NewSeasonRequest::teams, "a file"},
    {"--schedule", &NewSeasonRequest::schedule, "a file"},
    {"--post-season", &NewSeasonRequest::postSeason, "a file"},
    {"--last-season", &NewSeasonRequest::lastSeason, "a file"},
    {LEAGUE_OPTION, &NewSeasonRequest::league, "a name"},
};

// The files the new folder takes from the shipped sample.
constexpr const char* SHIPPED_FILES[] = {HELP_INDEX_FILE, HELP_TEXT_FILE, OPENING_IMAGE_FILE};

std::string inQuotes(const std::string& text) {
  return "'" + printableText(text) + "'";
}

// Returns the failing status so that a caller can print and return in one statement; the loop over
// CSV errors uses it for the printing alone.
int fault(const std::string& message) {
  std::fprintf(stderr, "tallyhawk: %s\n", message.c_str());
  return STATUS_FAULT;
}

// Replaces the text with the file's bytes, unconverted. The stream gives no reason for a failure,
// so errno is cleared first and read afterwards; if it is still 0, the message falls back on EIO.
std::optional<std::string> readFile(const fs::path& file, std::string& text) {
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.is_open() && !in.bad()) return std::nullopt;
  return "cannot read \"" + printableText(file.string()) +
         "\": " + std::strerror(errno != 0 ? errno : EIO);
}

// An empty name is no error: it leaves the source without a value, which is how the optional
// post-season and last-season files are passed on as absent.
std::optional<std::string> readSource(const std::string& file, std::optional<SourceText>& source) {
  if (file.empty()) return std::nullopt;
  source = SourceText{printableText(file), ""};
  return readFile(file, source->text);
}

// The help files and the opening screen of the shipped sample, by name.
std::optional<std::string> readShippedFiles(const std::string& program,
                                            std::vector<FileImage>& files) {
  std::optional<fs::path> sample = findSampleSeason(program);
  if (!sample) return "the shipped help and opening screen are not installed (no sample season)";
  for (const char* name : SHIPPED_FILES) {
    std::string text;
    if (std::optional<std::string> problem = readFile(*sample / name, text)) return problem;
    files.push_back({name, std::vector<std::uint8_t>(text.begin(), text.end())});
  }
  return std::nullopt;
}

// Writes every file into the folder; on a failure the files written go again.
std::optional<std::string> writeFolder(const fs::path& folder,
                                       const std::vector<FileImage>& files) {
  // Must be asked before makeNewFolder, after which the folder exists either way. It decides
  // whether the clean-up may remove the folder too.
  bool made = !fs::exists(folder);
  if (std::optional<std::string> problem = makeNewFolder(folder, "the season")) return problem;
  std::vector<fs::path> written;
  for (const FileImage& file : files) {
    fs::path path = folder / file.name;
    std::optional<std::string> problem =
        writeNewFile(path, std::string(file.bytes.begin(), file.bytes.end()));
    if (!problem) {
      written.push_back(path);
      continue;
    }
    // Errors while cleaning up are dropped, so the caller gets the problem that stopped the
    // writing. A folder that was there before the run is kept.
    std::error_code ignored;
    for (const fs::path& done : written) fs::remove(done, ignored);
    if (made) fs::remove(folder, ignored);
    return problem;
  }
  return std::nullopt;
}

std::string formatName(SeasonFormat format) {
  return format == SeasonFormat::Classic ? "the classic files (SCHED94P.DAT and the others)"
                                         : "the shaped files (SEASON.DAT, GAMES.DAT, LASTSEAS.DAT)";
}

}  // namespace

std::optional<std::string> parseNewSeason(const std::vector<std::string>& words,
                                          NewSeasonRequest& request) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // The "=" belongs to the comparison: "--teams=a.csv" matches "--teams", but "--teamsheet" does
    // not and is reported as unknown.
    auto option =
        std::find_if(std::begin(FILE_OPTIONS), std::end(FILE_OPTIONS), [&](const FileOption& o) {
          return word == o.name || word.starts_with(std::string(o.name) + "=");
        });
    if (option == std::end(FILE_OPTIONS)) {
      if (word.starts_with('-')) return "new-season: unknown option " + inQuotes(word);
      if (!request.folder.empty())
        return "new-season: one folder only, not " + inQuotes(request.folder) + " and " +
               inQuotes(word);
      request.folder = word;
      continue;
    }
    // "--teams=a.csv" is longer than the 7 characters of "--teams", so the value starts at index
    // 8. A bare "--teams" takes the next word, whatever it begins with, and ++i keeps the loop
    // from reading it again. "--teams=" and a bare option at the end both leave the value empty
    // and are refused.
    std::string value;
    if (word.size() > std::strlen(option->name)) {
      value = word.substr(std::strlen(option->name) + 1);
    } else if (i + 1 < words.size()) {
      value = words[++i];
    }
    if (value.empty())
      return "new-season: option " + inQuotes(option->name) + " needs " + option->what;
    // An option given twice keeps its last value, unlike a second folder, which is refused.
    request.*(option->field) = value;
  }
  if (request.folder.empty()) return "new-season: the folder to make the season in is missing";
  if (request.teams.empty()) return "new-season: option '--teams' is missing";
  if (request.schedule.empty()) return "new-season: option '--schedule' is missing";
  return std::nullopt;
}

int runNewSeason(const NewSeasonRequest& request, const std::string& program) {
  // Asked before any source is read, so an unusable folder is reported without first going through
  // the CSV files.
  if (std::optional<std::string> problem = newFolderProblem(request.folder, "the season"))
    return fault(*problem);
  SeasonSources sources;
  sources.league = request.league;
  std::optional<SourceText> teams, schedule;
  for (auto [file, source] : {std::pair{&request.teams, &teams},
                              {&request.schedule, &schedule},
                              {&request.postSeason, &sources.postSeason},
                              {&request.lastSeason, &sources.lastSeason}}) {
    if (std::optional<std::string> problem = readSource(*file, *source)) return fault(*problem);
  }
  // Both hold a value here: parseNewSeason refuses an empty name, and readSource fills the source
  // for any other.
  sources.teams = *teams;
  sources.schedule = *schedule;
  SeasonReading reading = readSeasonSources(sources);
  if (!reading.errors.empty()) {
    // Prints all the faults found in one run, then the count, so they can be mended together.
    for (const CsvError& error : reading.errors) fault(csvErrorText(error));
    return fault("nothing was made: " + std::to_string(reading.errors.size()) +
                 (reading.errors.size() == 1 ? " fault" : " faults") + " to mend first");
  }
  std::vector<FileImage> files;
  if (std::optional<std::string> problem = readShippedFiles(program, files)) return fault(*problem);
  const SeasonShape& shape = reading.plan.shape;
  // back() is the opening image only because SHIPPED_FILES lists it last and the season's files
  // have not been added yet. Keep both orders, or the year and league go into another file's
  // bytes.
  nameSeasonOnOpeningImage(files.back().bytes, shape.thisSeason.year, shape.league);
  SeasonFormat format = formatFor(reading.plan);
  for (FileImage& file : seasonFileImages(reading.plan, format)) files.push_back(std::move(file));
  if (std::optional<std::string> problem = writeFolder(request.folder, files))
    return fault(*problem);
  std::string folder = printableText(request.folder);
  std::string league = printableText(request.league.empty() ? shape.league : request.league);
  std::printf("The %d season (%s, %zu teams) is in %s, in %s; start it with: tallyhawk -C %s\n",
              shape.thisSeason.year, league.c_str(), shape.teams.size(), folder.c_str(),
              formatName(format).c_str(), shellWord(folder).c_str());
  return STATUS_DONE;
}

}  // namespace tallyhawk
