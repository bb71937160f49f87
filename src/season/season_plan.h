// What a new season folder is made of: the shape, each team's home-field advantage,
// this season's fixtures and last season's results; and the bytes of its files. A
// season the ten classic files can hold whole (the 28-team league of their shape,
// dated 1970-2069, its games on their weeks' dates and its teams without codes) is
// made in them, so it runs exactly as a classic season; any other in the shaped
// files (doc/season-files.md).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "season/records.h"
#include "season/season_layout.h"
#include "season/season_shape.h"

namespace tallyhawk {

struct SeasonPlan {
  SeasonShape shape;
  std::vector<int> homeFields;  // points, team 1 first
  // Every game once, in week order; its `date` only when it is not its week's.
  std::vector<GameRecord> thisGames;  // the fixtures: no figures, no line
  std::vector<GameRecord> lastGames;  // the results
};

SeasonFormat formatFor(const SeasonPlan& plan);

struct FileImage {
  std::string name;
  std::vector<std::uint8_t> bytes;
};
// The season files in the format, with the empty bets, picks and settings files,
// and last the file that tells a season folder of the format (SCHED94P.DAT or
// SEASON.DAT), so a folder holding it holds them all.
std::vector<FileImage> seasonFileImages(const SeasonPlan& plan, SeasonFormat format);

// The opening screen image (its 7-byte header, then 80x25 character and attribute
// pairs) with the season's year in its title box, "Tallyhawk  -  2026 Season", and
// the league in the banner on the last row; the colours stay the image's.
void nameSeasonOnOpeningImage(std::vector<std::uint8_t>& image, int year,
                              const std::string& league);

}  // namespace tallyhawk
