// The games of the game board's list. A regular week lists each game of the week
// once, from the first of each team's slots that holds the week, ordered by the
// visiting team; a post-season week lists its round's games in their order, each by
// its title alone until both its teams are entered. A slot or record naming a team
// outside the league has no teams: the slot is left out, the record listed by title.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "season/data_file.h"
#include "season/season_files.h"
#include "season/teams.h"

namespace tallyhawk {

struct GameEntry {
  int awayTeam = 0;  // both 0 while a post-season game has no teams
  int homeTeam = 0;
  std::int16_t homeLine = 0;  // tenths of a point, as stored
  std::int32_t date = 0;      // a regular game's own day, yyyymmdd; 0 for its week's
  int postGame = 0;           // among every round's games in the post-season, 0 in a regular week
  std::string title;          // a post-season game's title, trailing blanks removed
  bool teamsEntered = true;
  std::string text;  // as listed
};

std::vector<GameEntry> regularWeekEntries(const SeasonFile& schedule, const TeamNames& names,
                                          int week);
std::vector<GameEntry> postWeekEntries(const SeasonShape& shape, const SeasonLayout& layout,
                                       const DataFile& post, const TeamNames& names, int week);

std::vector<std::string> listTexts(const std::vector<GameEntry>& entries);

}  // namespace tallyhawk
