// A season folder's shape: read from its SEASON.DAT when it has one (the shaped
// format), or else from the classic files of a folder with SCHED94P.DAT (the classic
// shape, its team names and divisions from TEAMS.DAT, its dates from the two season
// files, its game titles from POST94.DAT, taken as they are). SEASON.DAT is a header,
// then fixed records at offsets computed from the header's counts; doc/season-files.md
// gives the layout. It is written whole and never changed by the commands.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "season/season_layout.h"
#include "season/season_shape.h"

namespace tallyhawk {

// A shaped folder is read in full only up to this length; a longer SEASON.DAT is no shape.
inline constexpr long SHAPE_FILE_MOST_BYTES = 1 << 20;

struct ShapeDecoding {
  SeasonShape shape;
  std::optional<std::string> problem;  // what is wrong, without the file's name
};
// SEASON.DAT's bytes as a shape, or what is wrong with them: too short, another
// magic or version, counts out of range, a length other than the counts give, or a
// shape with a problem (shapeProblem).
ShapeDecoding decodeShapeFile(std::span<const std::uint8_t> bytes);
// The bytes of SEASON.DAT for a shape; texts padded with blanks.
std::vector<std::uint8_t> encodeShapeFile(const SeasonShape& shape);

struct FolderShape {
  SeasonShape shape;
  SeasonFormat format = SeasonFormat::Classic;
  std::optional<std::string> problem;  // "File < NAME > ..." when the season cannot be read
};
// The shape and the format of the season in a folder. A shaped folder's GAMES.DAT and
// LASTSEAS.DAT are checked against it too (seasonFileProblem). A missing file is
// named as start-up names it: "File < SCHED94P.DAT > Is Not Found On Disk!".
FolderShape readSeasonShape(const std::filesystem::path& folder);

// Writes a folder's SEASON.DAT whole through a synced temporary file; a shape with a
// problem is not written, and the problem is returned. A failing write throws
// DataFileError.
std::optional<std::string> writeSeasonShape(const std::filesystem::path& folder,
                                            const SeasonShape& shape);

}  // namespace tallyhawk
