/*
 * Turns the week's schedule games or post-season records into the entries the board lists, plays
 * and edits. Both builders copy the teams and stored line into the entry and build its row text
 * from them. Entry order is list order, so choice k in the pick list is entry k - 1. listTexts
 * copies the rows out, so a line changed in an entry shows only once it is called again.
 */
#include "board/game_list.h"

#include "board/game_texts.h"
#include "season/games.h"

namespace tallyhawk {
namespace {

bool namesTeams(const TeamNames& names, const GameRecord& game) {
  return isTeam(names, game.awayTeam) && isTeam(names, game.homeTeam);
}

}  // namespace

std::vector<GameEntry> regularWeekEntries(const SeasonFile& schedule, const TeamNames& names,
                                          int week) {
  std::vector<GameEntry> entries;
  for (const WeekGame& g : weekGames(schedule, week)) {
    // One unknown team drops the whole game, before listText looks up a name by its number.
    if (!namesTeams(names, g.game)) continue;
    GameEntry entry;
    entry.awayTeam = g.game.awayTeam;
    entry.homeTeam = g.game.homeTeam;
    entry.homeLine = g.game.homeLine;
    entry.date = g.game.date;
    entry.text = listText(names, entry.awayTeam, entry.homeTeam, entry.homeLine);
    entries.push_back(entry);
  }
  return entries;
}

std::vector<GameEntry> postWeekEntries(const SeasonShape& shape, const SeasonLayout& layout,
                                       const DataFile& post, const TeamNames& names, int week) {
  std::vector<GameEntry> entries;
  // The week must belong to a post-season round: roundOf gives null for a regular week, and the
  // titles are read through this pointer.
  const PostSeasonRound* round = roundOf(shape, week);
  for (const WeekGame& g : postWeekGames(shape, layout, post, week)) {
    GameEntry entry;
    entry.postGame = g.postGame;
    // postGame counts through all the rounds but titles start at 0 in each: if the round's first
    // game is 5, game 6 takes title 1.
    entry.title =
        round->gameTitles[static_cast<std::size_t>(g.postGame - firstPostGame(shape, week))];
    entry.teamsEntered = namesTeams(names, g.game);
    if (entry.teamsEntered) {
      entry.awayTeam = g.game.awayTeam;
      entry.homeTeam = g.game.homeTeam;
      entry.homeLine = g.game.homeLine;
      entry.text = listText(names, entry.awayTeam, entry.homeTeam, entry.homeLine);
    } else {
      entry.text = entry.title;
    }
    entries.push_back(entry);
  }
  return entries;
}

std::vector<std::string> listTexts(const std::vector<GameEntry>& entries) {
  std::vector<std::string> texts;
  for (const GameEntry& entry : entries) texts.push_back(entry.text);
  return texts;
}

}  // namespace tallyhawk
