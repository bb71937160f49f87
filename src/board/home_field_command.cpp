#include "board/home_field_command.h"

#include <array>
#include <string>
#include <vector>

#include "season/season_files.h"
#include "ui/cells.h"
#include "ui/pick_list.h"

namespace tallyhawk {
namespace {

constexpr Rect TEAM_AREA{3, 4, 22, 23};
constexpr int TEAM_LIST_ROW = 3;
constexpr int TEAM_LIST_COLUMN = 4;
constexpr int TEAM_LIST_WIDTH = 14;
constexpr int TEAM_LIST_BOTTOM_ROW = 21;

constexpr Rect VALUE_AREA{7, 26, 19, 32};
constexpr int VALUE_LIST_ROW = 7;
constexpr int VALUE_LIST_COLUMN = 26;
constexpr int VALUE_LIST_WIDTH = 1;
constexpr int VALUE_LIST_BOTTOM_ROW = 18;
constexpr int MOST_POINTS = 9;  // entry k stands for k - 1 points

std::vector<std::string> valueList() {
  std::vector<std::string> values;
  for (int points = 0; points <= MOST_POINTS; ++points) values.push_back(std::to_string(points));
  return values;
}

// The new advantage of the current team from the value list; a stored value outside
// 0-9 opens the list on "0".
int chooseAdvantage(Context& ctx, int stored) {
  std::vector<Cell> saved = saveRect(ctx.screen, VALUE_AREA);
  PickList list;
  list.items = valueList();
  list.choice = stored + 1;
  list.itemWidth = VALUE_LIST_WIDTH;
  list.bottomRow = VALUE_LIST_BOTTOM_ROW;
  ctx.screen.cursor = {VALUE_LIST_ROW, VALUE_LIST_COLUMN, false, false};
  pollUntilChosen(ctx, list);
  closePickList(ctx, list);
  restoreRect(ctx.screen, VALUE_AREA, saved);
  return list.choice - 1;
}

}  // namespace

void homeFieldCommand(Context& ctx) {
  std::vector<Cell> saved = saveRect(ctx.screen, TEAM_AREA);
  PickList teams;
  teams.items.assign(ctx.teamNames.begin(), ctx.teamNames.end());
  teams.choice = ctx.currentTeam;
  teams.itemWidth = TEAM_LIST_WIDTH;
  teams.bottomRow = TEAM_LIST_BOTTOM_ROW;
  ctx.screen.cursor.row = TEAM_LIST_ROW;
  ctx.screen.cursor.column = TEAM_LIST_COLUMN;
  pollUntilChosen(ctx, teams, [&] { ctx.currentTeam = teams.choice; });
  if (teams.key == keys::Enter) {
    SeasonFile schedule = openSeason(Season::This);
    std::array<int, TEAM_COUNT> stored{};
    for (int t = 1; t <= TEAM_COUNT; ++t)
      stored[static_cast<std::size_t>(t - 1)] = readHomeField(schedule, t);
    int before = stored[static_cast<std::size_t>(ctx.currentTeam - 1)];
    int chosen = chooseAdvantage(ctx, before);
    if (chosen != before) writeHomeField(schedule, ctx.currentTeam, chosen);
  }
  closePickList(ctx, teams);
  restoreRect(ctx.screen, TEAM_AREA, saved);
}

}  // namespace tallyhawk
