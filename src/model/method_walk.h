// The season walked forward: every game of week 2 on that has its final and a
// spread is rated as the game board would have rated it in its own week, from the
// games of the weeks before it alone (this season's most recent first, topped up
// with last season's final games in weeks 1-5, as start-up sets that switch), with
// the previous-games setting and the home-field advantages as they stand now. Each
// rating's plays are then judged against the game's final and its stored lines:
// Pts/Yd alone and Sum/Avg alone (each method's side as the play rule reads its
// margin), the side both agree on, the totals play where the game has a totals
// line, and two plays that need no rating: always the home team, always the
// favourite (the home team at pick 'em).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "model/play_selection.h"
#include "model/ratings.h"
#include "model/results.h"
#include "model/whole_season.h"
#include "season/season_shape.h"

namespace tallyhawk {

// The rows of the record, each a way of choosing a play.
enum class RecordRow : std::size_t { PtsYd, SumAvg, Agreed, Totals, Home, Favourite };
inline constexpr std::size_t RECORD_ROWS = 6;

inline constexpr int FIRST_WALKED_WEEK = 2;  // week 1 has no games of its own season before it
inline constexpr int LAST_TOP_UP_WEEK = 5;   // last season's games count up to this week

struct WalkedGame {
  ScheduledGame scheduled;
  MatchupRating rating;  // as of the game's own week
  float spread = 0;      // the home team's, as stored
  float totalsLine = 0;  // 0: the game has none
  SidePlay ptsYd = SidePlay::None;
  SidePlay sumAvg = SidePlay::None;
  SidePlay agreed = SidePlay::None;  // none where the methods differ
  // How far the agreed side beats the spread by both methods: the lesser margin.
  float edge = 0;
  TotalsPlay totals = TotalsPlay::None;
  SidePlay favourite = SidePlay::None;
  // Each row's play judged against the final; none where the row made no play.
  std::array<std::optional<Outcome>, RECORD_ROWS> outcomes{};

  const std::optional<Outcome>& outcome(RecordRow row) const {
    return outcomes[static_cast<std::size_t>(row)];
  }
};

// The walked games in the order of scheduledGames. Games with a final in week 1 or
// without a spread are left out; so is every game without a final.
std::vector<WalkedGame> walkSeason(const SeasonShape& shape, const WholeSeason& games,
                                   int gamesUsed);

// The team a side play is on; 0 for none.
int sideTeam(const GameRecord& game, SidePlay side);

}  // namespace tallyhawk
