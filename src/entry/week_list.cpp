#include "entry/week_list.h"

#include "entry/team_games.h"
#include "season/games.h"
#include "text/text_case.h"

namespace tallyhawk {
namespace {

constexpr int WEEK_NUMBER_WIDTH = 4;
constexpr char BYE_MARK = '-';
constexpr char ENTERED_MARK = '\xFB';  // √
constexpr char MISSING_MARK = '\0';    // shown as a blank

WeekEntry regularWeek(const TeamBlock& block, int team, int week) {
  WeekEntry entry;
  entry.week = week;
  if (auto slot = gameSlot(block, team, week, Season::This)) {
    entry.slot = *slot;
    entry.game = block[static_cast<std::size_t>(*slot)];
    entry.opponent = opponentOf(entry.game, team);
  }
  return entry;
}

}  // namespace

std::vector<WeekEntry> weekEntries(const TeamBlock& block, const DataFile* post, int team) {
  std::vector<WeekEntry> entries;
  for (int w = 1; w <= REGULAR_WEEKS; ++w) entries.push_back(regularWeek(block, team, w));
  if (post == nullptr) return entries;
  for (int w = FIRST_POST_WEEK; w <= WEEK_COUNT; ++w) {
    if (auto game = postGameOf(*post, team, w)) {
      WeekEntry entry;
      entry.week = w;
      entry.postGame = *game;
      entry.game = readPostGame(*post, *game);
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
    if (hasGame(entries[i]) && !hasData(entries[i].game)) return static_cast<int>(i) + 1;
  }
  return 1;
}

}  // namespace tallyhawk
