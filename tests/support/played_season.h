// A season played through, held in memory as the season-wide reports read one: the
// teams meet in a round robin (the circle method, every team every week), every game
// has its figures and a spread in both copies, last season likewise, and the rounds
// pair the first teams. The figures follow from the week and the teams alone, with
// the stronger teams (the higher numbers) scoring more, so the ratings differ from
// game to game.
#pragma once

#include <filesystem>
#include <vector>

#include "model/whole_season.h"
#include "season/season_shape.h"

namespace tallyhawk::testing {

struct PlayedSeason {
  SeasonShape shape;
  WholeSeason games;
};

// An even number of teams; `roundGames` the games of each round after the regular
// weeks (none: no post-season). Every home-field advantage is 3.
PlayedSeason playedSeason(int teams, int weeks, const std::vector<int>& roundGames = {});

// The week's game of a team in a played season; nothing for a week it does not play.
GameRecord* gameOf(PlayedSeason& season, int team, int week);
// Both copies of a regular game set to `game`.
void setGame(PlayedSeason& season, const GameRecord& game);

// The season as a shaped folder holds it: its shape (names and dates filled in) and
// every game written through the shaped layout.
void writeShapedSeason(const std::filesystem::path& folder, const PlayedSeason& season);

// The figures a played game gets in week `week`, both sides, and its spread.
GameRecord playedGame(int week, int awayTeam, int homeTeam);

}  // namespace tallyhawk::testing
