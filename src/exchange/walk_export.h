// Two tables of the season as a whole, for `tallyhawk export record` and `export clv`:
// the season walked forward game by game (each game's ratings as of its own week,
// every row's play and how it went), and every side and totals bet with its
// closing-line value. CSV as the other exports write it (exchange/csv_out.h).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/closing_line.h"
#include "model/method_walk.h"
#include "season/season_layout.h"
#include "season/season_shape.h"

namespace tallyhawk {

enum class WalkTable { Record, LineValue };

// "record" or "clv"; nothing for another word.
std::optional<WalkTable> walkTableNamed(std::string_view name);

std::string methodRecordCsv(const SeasonShape& shape, const std::vector<WalkedGame>& walk);
std::string lineValueCsv(const SeasonShape& shape, const std::vector<BetLineValue>& values);

// The table from the season's files in `folder`, read only: the walk with the
// previous-games setting its CONFIG.DAT holds, the bets of a bets file that is there;
// with a week, that week's games or bets alone. A failing read is a DataFileError.
std::string walkExportFromFolder(const std::filesystem::path& folder, const SeasonShape& shape,
                                 SeasonFormat format, WalkTable table, std::optional<int> week);

}  // namespace tallyhawk
