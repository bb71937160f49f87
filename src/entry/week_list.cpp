/*
 * Builds the week list from the team's slots and the post-season file, turns entries into display
 * text and picks the one to start on. Each entry with a game holds a copy of it and where it was
 * found, a slot or a post-season number. The marks and the preselection work from the entries
 * alone, without going back to the files.
 */
#include "entry/week_list.h"

#include "entry/team_games.h"
#include "season/games.h"
#include "season/season_records.h"
#include "text/text_case.h"

namespace tallyhawk {
namespace {

constexpr int WEEK_NUMBER_WIDTH = 4;
constexpr char BYE_MARK = '-';
constexpr char ENTERED_MARK = '\xFB';  // √
constexpr char MISSING_MARK = '\0';    // shown as a blank

WeekEntry regularWeek(const SeasonShape& shape, const std::vector<GameRecord>& games, int team,
                      int week) {
  // Left at its defaults the entry is a bye, with opponent 0 and slot -1.
  WeekEntry entry;
  entry.week = week;
  if (auto slot = gameSlot(shape, games, team, week, Season::This)) {
    entry.slot = *slot;
    entry.game = games[static_cast<std::size_t>(*slot)];
    entry.opponent = opponentOf(entry.game, team);
  }
  return entry;
}

}  // namespace

std::vector<WeekEntry> weekEntries(const SeasonShape& shape, const SeasonLayout& layout,
                                   const std::vector<GameRecord>& games, const DataFile* post,
                                   int team) {
  std::vector<WeekEntry> entries;
  for (int w = 1; w <= shape.thisSeason.regularWeeks; ++w)
    entries.push_back(regularWeek(shape, games, team, w));
  if (post == nullptr) return entries;
  for (const PostSeasonRound& round : shape.rounds) {
    // A round without a game of the team adds no entry, so from here on list positions and week
    // numbers can differ.
    if (auto game = postGameOf(shape, layout, *post, team, round.week)) {
      WeekEntry entry;
      entry.week = round.week;
      entry.postGame = *game;
      entry.game = readPostGame(layout, *post, *game);
      entry.opponent = opponentOf(entry.game, team);
      entries.push_back(entry);
    }
  }
  return entries;
}

std::string weekEntryText(const WeekEntry& entry) {
  std::string text = fitted(std::to_string(entry.week), WEEK_NUMBER_WIDTH);
  char mark = !hasGame(entry) ? BYE_MARK : hasData(entry.game) ? ENTERED_MARK : MISSING_MARK;
  return text + mark;
}

std::vector<std::string> weekEntryTexts(const std::vector<WeekEntry>& entries) {
  std::vector<std::string> texts;
  for (const WeekEntry& entry : entries) texts.push_back(weekEntryText(entry));
  return texts;
}

int preselectedWeek(const std::vector<WeekEntry>& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The result is a position in the list, counted from 1, not a week number.
    if (hasGame(entries[i]) && !hasData(entries[i].game)) return static_cast<int>(i) + 1;
  }
  return 1;
}

}  // namespace tallyhawk
