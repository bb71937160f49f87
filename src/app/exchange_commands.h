// The import and export commands of the command line, run in the season folder
// without the screen: `import FILE` prints what it entered and settled, or its
// errors with their lines (status 1, nothing written); `export TABLE` writes the CSV
// to standard output. The import holds the season's lock while it writes; the export
// only reads, so it runs beside a Tallyhawk on the same season.
#pragma once

#include <optional>
#include <string>

namespace tallyhawk {

// `path` is where the file is read from, `file` its name as the user gave it.
int runImportCommand(const std::string& path, const std::string& file);
int runExportCommand(const std::string& table, std::optional<int> week);

}  // namespace tallyhawk
