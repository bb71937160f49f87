/*
 * Builds a view's rows in one pass over the slots and adds byes only when there are more rows than
 * the view holds. `line` is called once for each game of the team, in slot order, so a caller may
 * count in it.
 */
#include "entry/team_rows.h"

#include <algorithm>

#include "entry/team_games.h"
#include "text/dates.h"

namespace tallyhawk {

std::vector<std::string> teamRows(const SeasonShape& shape, Season season, int team,
                                  const std::vector<GameRecord>& games, int rows,
                                  const std::function<std::string(const GameRecord&)>& line,
                                  const std::function<std::int32_t(int)>& dateOf) {
  std::vector<std::string> texts;
  std::vector<int> weeks;  // each row's week; 0 for a blank row
  for (const GameRecord& game : games) {
    bool played = isGameOf(shape, game, team, season);
    texts.push_back(played ? line(game) : "");
    weeks.push_back(played ? game.week : 0);
  }
  if (static_cast<int>(texts.size()) <= rows) return texts;
  for (int week = weeksOf(shape, season).regularWeeks; week >= 1; --week) {
    if (std::find(weeks.begin(), weeks.end(), week) != weeks.end()) continue;
    // Blank rows carry week 0 and so are never later. With weeks 1, 2 and 4 of 5, week 5 finds no
    // later row and goes last, then 3 goes before 4. Both vectors take the insert at the same
    // index to stay in step.
    auto later = std::find_if(weeks.begin(), weeks.end(), [week](int w) { return w > week; });
    auto at = later - weeks.begin();
    texts.insert(texts.begin() + at, formatMonthDay(dateOf(week)) + "  Bye");
    weeks.insert(weeks.begin() + at, week);
  }
  return texts;
}

}  // namespace tallyhawk
