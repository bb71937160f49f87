#include "entry/team_list.h"

#include "ui/cells.h"
#include "ui/pick_list.h"

namespace tallyhawk {
namespace {

constexpr int LIST_ROW = 3;
constexpr int LIST_COLUMN = 34;
constexpr int LIST_WIDTH = 14;
constexpr int LIST_BOTTOM_ROW = 21;
constexpr Rect CHOOSER_AREA{3, 34, 22, 53};
constexpr int CHOOSER_HELP = 33;

PickList teamList(Context& ctx, const std::vector<std::string>& names) {
  PickList list;
  list.items = names;
  list.choice = ctx.currentTeam;
  list.itemWidth = LIST_WIDTH;
  list.bottomRow = LIST_BOTTOM_ROW;
  ctx.screen.cursor = {LIST_ROW, LIST_COLUMN, false, false};
  return list;
}

}  // namespace

std::vector<std::string> allTeamNames(const Context& ctx) {
  return {ctx.teamNames.begin(), ctx.teamNames.end()};
}

std::optional<int> pickTeam(Context& ctx) {
  PickList list = teamList(ctx, allTeamNames(ctx));
  pollUntilChosen(ctx, list);
  closePickList(ctx, list);
  if (list.key == keys::Esc) return std::nullopt;
  ctx.currentTeam = list.choice;
  return list.choice;
}

std::optional<int> runTeamChooser(Context& ctx, const std::vector<std::string>& names,
                                  SavedArea& covered) {
  covered = {CHOOSER_AREA, saveRect(ctx.screen, CHOOSER_AREA)};
  ctx.helpTopic = CHOOSER_HELP;
  PickList list = teamList(ctx, names);
  pollUntilChosen(ctx, list);
  if (list.key == keys::Esc) {
    closePickList(ctx, list);
    ctx.currentTeam = 0;
    return std::nullopt;
  }
  return list.choice;
}

}  // namespace tallyhawk
