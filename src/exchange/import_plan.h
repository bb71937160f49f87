// The import's checks and changes, on the season's records held in memory: every row
// is checked against the season first (the game is one of that week's with those
// teams, or a post-season game of its round: the game with those teams, or else the
// round's first game whose teams are not yet entered, which the row fills as the
// match-up entry does; no game twice). Only when every row is sound are the games
// changed and settled, as confirming them in data entry from the visitors' side and
// then the home team's would:
//   - a row with figures writes them into both copies of a regular game (the one
//     record of a post-season game), with its lines when it gives them, and settles
//     the game's bets and picks; figures of points only (the public file's) keep the
//     yards and turnovers the game already holds;
//   - a row of lines only sets the spread and the totals line of a game not yet
//     played; a played game keeps its lines;
//   - a totals line is stored where the layout has room for one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "exchange/season_games.h"
#include "season/import_rows.h"
#include "text/csv.h"

namespace tallyhawk {

struct ImportCounts {
  int figures = 0;          // games entered with their figures
  int lines = 0;            // games whose spread or totals line was set
  int totalsNotStored = 0;  // totals lines the season's files have no room for
  int playedLinesKept = 0;  // rows of lines only for games already played
  int matchups = 0;         // post-season games whose teams the rows entered
  int betsSettled = 0;
  int picksSettled = 0;
  bool pointsOnly = false;  // the figures came without yards and turnovers
  int otherSeasonRows = 0;  // rows of the public file for other seasons, skipped
};

// The records an import reads and changes.
struct ImportRecords {
  SeasonGames games;
  std::vector<BetRecord> bets;  // element i is record i + 1
  std::vector<PickRecord> picks;
};

struct SlotPlace {
  int team = 0;
  int slot = 0;
  friend bool operator==(const SlotPlace&, const SlotPlace&) = default;
};

struct ImportPlan {
  CsvErrors errors;  // the rows' own faults and the season's, by line; any: write nothing
  // What changed in the records, each once: the slots in the order the rows changed
  // them, the post-season games (numbers from 1) likewise, the bets and picks settled
  // (indexes) in record order.
  std::vector<SlotPlace> slots;
  std::vector<int> postGames;
  std::vector<std::size_t> bets;
  std::vector<std::size_t> picks;
  ImportCounts counts;
};

// `storesTotals`: the season's game records have room for a totals line. `file` names
// the import file in the faults, whose texts are UTF-8 like the file's. With faults `records` may
// be half changed: it is the caller's to drop.
ImportPlan planImport(const SeasonShape& shape, bool storesTotals, const ImportRows& rows,
                      const std::string& file, ImportRecords& records);

}  // namespace tallyhawk
