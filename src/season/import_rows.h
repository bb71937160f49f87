// The games a CSV file of results and lines brings in, read row by row before any
// check against the season's schedule. Two kinds of file are told apart by their
// header:
//   Tallyhawk's own columns: week, away, home; optionally all eight figures
//     away_points, away_rush, away_pass, away_turnovers, home_points, home_rush,
//     home_pass, home_turnovers (some of them are a fault), home_line (the home team's
//     spread, negative when the home team is favoured) and total (the totals line).
//   The public schedule file bettors download each season (a header with game_id and
//     game_type): season, game_type, week, away_team, away_score, home_team,
//     home_score, spread_line (positive when the HOME team is favoured, so its sign is
//     turned) and total_line. It has points only; rows of other seasons are skipped.
// An empty figure or score means a game not yet played, whose lines are still taken.
// Each row keeps its line, so the checks against the season can name it too.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "season/team_lookup.h"
#include "text/csv.h"

namespace tallyhawk {

enum class ImportFormat { Tallyhawk, PublicSchedule };

struct TeamFigures {
  int points = 0;
  int rush = 0;  // yards
  int pass = 0;  // yards
  int turnovers = 0;

  bool operator==(const TeamFigures&) const = default;
};

struct GameFigures {
  TeamFigures away;
  TeamFigures home;

  bool operator==(const GameFigures&) const = default;
};

// The public file's game types in order: 0 for a regular week, then the post-season
// rounds 1-4 (WC, DIV, CON, SB).
inline constexpr int REGULAR_ROUND = 0;

struct ImportRow {
  int line = 0;  // the physical line where the row starts
  int week = 0;  // as the file writes it
  // The post-season round the public file names; REGULAR_ROUND for its regular weeks
  // and for every row of Tallyhawk's own columns, whose week tells.
  int round = REGULAR_ROUND;
  int away = 0;  // team numbers from the list of teams given
  int home = 0;
  std::optional<GameFigures> figures;  // nothing for a game not yet played
  bool pointsOnly = false;  // from the public file: yards and turnovers unknown (0 in figures)
  std::optional<int> homeLineTenths;  // the home team's spread, negative when favoured
  std::optional<int> totalTenths;     // the totals line

  bool operator==(const ImportRow&) const = default;
};

struct ImportRows {
  ImportFormat format = ImportFormat::Tallyhawk;
  std::vector<ImportRow> rows;  // the sound rows, in the file's order
  CsvErrors errors;             // every fault, by line: an import writes nothing then
  int otherSeasonRows = 0;      // rows of the public file for another season, skipped
};

// The rows of `text`, read from the file the user knows as `file`; `seasonYear` is the
// season the public file's rows must belong to (its season column).
ImportRows readImportRows(std::string_view text, const std::string& file,
                          std::span<const TeamKey> teams, int seasonYear);

}  // namespace tallyhawk
