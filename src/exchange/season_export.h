// The season as CSV tables, each with a header row: the bets, the picks, the games
// with both teams' figures and the lines, and the year-to-date results in cents. The
// games table is in the import's own columns, so importing it gives the same games.
// Deleted bets, withdrawn picks and records no command writes are left out.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "exchange/season_games.h"
#include "model/results.h"
#include "season/season_layout.h"
#include "season/season_shape.h"

namespace tallyhawk {

enum class ExportTable { Bets, Picks, Games, YearToDate };

// How the tables name a bet's kind (side, under, over), a bet's result (won, lost,
// push, open) and a play's outcome against its line (won, lost, push).
std::string betKindText(std::int16_t kind);
std::string betResultText(std::int16_t result);
std::string outcomeText(Outcome outcome);

// "bets", "picks", "games" or "ytd"; nothing for another word.
std::optional<ExportTable> exportTableNamed(std::string_view name);

struct ExportSeason {
  const SeasonShape& shape;
  const SeasonGames& games;
  std::span<const BetRecord> bets;
  std::span<const PickRecord> picks;
};

// The table of every week, or of `week` alone (for the year-to-date results: the
// bets of that week).
std::string exportCsv(ExportTable table, const ExportSeason& season, std::optional<int> week);

// The same from the season's files in `folder`, read only (bets or picks files that
// are not there hold none); a failing read is a DataFileError.
std::string exportFromFolder(const std::filesystem::path& folder, const SeasonShape& shape,
                             SeasonFormat format, ExportTable table, std::optional<int> week);

}  // namespace tallyhawk
