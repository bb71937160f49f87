// The week list of data entry: one entry per regular week of the season, then one
// for each post-season week in which the team has a game whose teams are entered. An entry
// is its week number left-aligned in four characters and a mark: "-" when the team
// has no game that week (its bye), a check mark when the game passes the
// data-present test, a blank (code 0) when it does not.
#pragma once

#include <string>
#include <vector>

#include "season/data_file.h"
#include "season/records.h"
#include "season/season_files.h"
#include "season/season_shape.h"

namespace tallyhawk {

struct WeekEntry {
  int week = 0;
  int opponent = 0;  // 0: no game that week
  int slot = -1;     // a regular week's game: the team's slot, from 0
  int postGame = 0;  // a post-season game: its number among the games of every round
  GameRecord game;   // as read
};

// From the team's games and the file the layout keeps the post-season games in;
// `post` may be absent: then no post-season weeks are offered.
std::vector<WeekEntry> weekEntries(const SeasonShape& shape, const SeasonLayout& layout,
                                   const std::vector<GameRecord>& games, const DataFile* post,
                                   int team);
std::string weekEntryText(const WeekEntry& entry);
std::vector<std::string> weekEntryTexts(const std::vector<WeekEntry>& entries);
// The first entry (from 1) whose game still lacks its data; 1 when none does.
int preselectedWeek(const std::vector<WeekEntry>& entries);

constexpr bool hasGame(const WeekEntry& entry) {
  return entry.opponent != 0;
}

}  // namespace tallyhawk
