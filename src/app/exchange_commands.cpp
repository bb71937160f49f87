/*
 * Runs the import and export of a season from the current folder and turns each outcome into an
 * exit status. Both commands read the folder's shape first and pass it to a helper that does the
 * work and prints. Results go to standard output and problems to standard error, so an exported
 * table can be piped. A DataFileError thrown on the way is caught in the command and reported like
 * the other problems.
 */
#include "app/exchange_commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/launch.h"
#include "exchange/import_season.h"
#include "exchange/season_export.h"
#include "exchange/walk_export.h"
#include "season/data_file.h"
#include "season/season_lock.h"
#include "season/shape_file.h"
#include "text/printable_text.h"

namespace tallyhawk {
namespace {

int problem(const std::string& message) {
  std::fprintf(stderr, "tallyhawk: %s\n", printableText(message).c_str());
  return STATUS_PROBLEM;
}

// The text is read from `path`, while `file` only names it in messages, so errors show the name
// the user typed.
int importInto(const FolderShape& folder, const std::string& path, const std::string& file) {
  ImportText text = readImportFile(path, printableText(file));
  if (text.problem) return problem(*text.problem);
  ImportOutcome outcome =
      importIntoSeason(".", folder.shape, folder.format, text.text, printableText(file));
  if (!outcome.errors.empty()) {
    for (const CsvError& error : outcome.errors)
      std::fprintf(stderr, "%s\n", printableText(csvErrorText(error)).c_str());
    std::size_t count = outcome.errors.size();
    return problem("nothing imported: " + std::to_string(count) +
                   (count == 1 ? " error" : " errors"));
  }
  for (const std::string& line : importSummary(outcome.counts)) std::printf("%s\n", line.c_str());
  return 0;
}

// The walk's two tables ("record", "clv") and the others.
std::string tableFrom(const FolderShape& folder, const std::string& table,
                      std::optional<int> week) {
  // A name that is not a walk table must be one exportTableNamed knows, because its result is
  // dereferenced directly.
  if (std::optional<WalkTable> walk = walkTableNamed(table))
    return walkExportFromFolder(".", folder.shape, folder.format, *walk, week);
  return exportFromFolder(".", folder.shape, folder.format, *exportTableNamed(table), week);
}

int exportFrom(const FolderShape& folder, const std::string& table, std::optional<int> week) {
  int weeks = weekCount(folder.shape);
  // In a season of 18 weeks, week 19 ends here, before anything reaches standard output. Without a
  // week the check is passed over.
  if (week && *week > weeks) {
    return problem("week " + std::to_string(*week) + " is not a week of this season (1-" +
                   std::to_string(weeks) + ")");
  }
  std::string csv = tableFrom(folder, table, week);
  // Output is buffered, so a full disk may show only at the flush; both results are needed to know
  // the table was written.
  if (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0)
    return problem(std::string("cannot write the table: ") + std::strerror(errno));
  return 0;
}

}  // namespace

int runImportCommand(const std::string& path, const std::string& file) {
  SeasonLock lock;
  // Claimed before the shape is read, and held by the local `lock` until this function returns,
  // after the import is done.
  if (std::optional<int> status = claimSeasonFolder(lock)) return *status;
  FolderShape folder = readSeasonShape(".");
  if (folder.problem) return problem(*folder.problem);
  try {
    return importInto(folder, path, file);
  } catch (const DataFileError& error) {
    return problem(error.what());
  }
}

int runExportCommand(const std::string& table, std::optional<int> week) {
  FolderShape folder = readSeasonShape(".");
  if (folder.problem) return problem(*folder.problem);
  try {
    return exportFrom(folder, table, week);
  } catch (const DataFileError& error) {
    return problem(error.what());
  }
}

}  // namespace tallyhawk
