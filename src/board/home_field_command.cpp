/*
 * Runs two nested pick lists, a team and then its advantage, and stores the result. The team list
 * stays open beneath the value list and is closed last. Its callback keeps ctx.currentTeam on the
 * highlight, so after Enter that is the team read and written, and after Esc the move remains
 * although the schedule was never opened.
 */
#include "board/home_field_command.h"

#include <string>
#include <vector>

#include "season/season_files.h"
#include "ui/pick_list.h"

namespace tallyhawk {
namespace {

constexpr ListPlace TEAM_LIST{.row = 3, .column = 4, .itemWidth = 14, .bottomRow = 21};
constexpr ListPlace VALUE_LIST{.row = 7, .column = 26, .itemWidth = 1, .bottomRow = 18};
constexpr int MOST_POINTS = 9;  // entry k stands for k - 1 points

std::vector<std::string> valueList() {
  std::vector<std::string> values;
  for (int points = 0; points <= MOST_POINTS; ++points) values.push_back(std::to_string(points));
  return values;
}

// The new advantage of the current team from the value list; a stored value outside
// 0-9 opens the list on "0".
int chooseAdvantage(Context& ctx, int stored) {
  // A stored 3 opens the list on entry 4, and the return takes the 1 off again.
  PickList list{.items = valueList(), .choice = stored + 1};
  placePickList(ctx, list, VALUE_LIST);
  pollUntilChosen(ctx, list);
  closePickList(ctx, list);
  return list.choice - 1;
}

}  // namespace

void homeFieldCommand(Context& ctx) {
  PickList teams{.items = {ctx.teamNames.begin(), ctx.teamNames.end()}, .choice = ctx.currentTeam};
  placePickList(ctx, teams, TEAM_LIST);
  pollUntilChosen(ctx, teams, [&] { ctx.currentTeam = teams.choice; });
  if (teams.key == keys::Enter) {
    SeasonFile schedule = openSeason(ctx.layout, Season::This);
    std::vector<int> stored;
    for (int t = 1; t <= ctx.layout.teams; ++t) stored.push_back(readHomeField(schedule, t));
    int before = stored[static_cast<std::size_t>(ctx.currentTeam - 1)];
    int chosen = chooseAdvantage(ctx, before);
    // A stored value outside 0-9 differs from anything the list can return, so it is replaced even
    // when the list is just left.
    if (chosen != before) writeHomeField(schedule, ctx.currentTeam, chosen);
  }
  closePickList(ctx, teams);
}

}  // namespace tallyhawk
