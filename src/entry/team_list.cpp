/*
 * Runs the pick list of teams in two ways: one closes it and stores the choice in
 * `ctx.currentTeam`, the other leaves it open after Enter and only returns the choice. Both place
 * the list first and then poll until it ends.
 */
#include "entry/team_list.h"

#include "ui/cells.h"
#include "ui/pick_list.h"

namespace tallyhawk {
namespace {

constexpr ListPlace TEAM_LIST{.row = 3, .column = 34, .itemWidth = 14, .bottomRow = 21};
constexpr int CHOOSER_HELP = 33;

}  // namespace

std::vector<std::string> allTeamNames(const Context& ctx) {
  return {ctx.teamNames.begin(), ctx.teamNames.end()};
}

std::optional<int> pickTeam(Context& ctx) {
  PickList list{.items = allTeamNames(ctx), .choice = ctx.currentTeam};
  placePickList(ctx, list, TEAM_LIST);
  pollUntilChosen(ctx, list);
  closePickList(ctx, list);
  // Returning before the assignment keeps the earlier `currentTeam` after Esc.
  if (list.key == keys::Esc) return std::nullopt;
  ctx.currentTeam = list.choice;
  return list.choice;
}

std::optional<int> runTeamChooser(Context& ctx, const std::vector<std::string>& names,
                                  SavedArea& covered) {
  PickList list{.items = names, .choice = ctx.currentTeam};
  Rect area = placePickList(ctx, list, TEAM_LIST);
  // Filled before the key is known, so the caller has it after Esc as well.
  covered = {area, saveRect(ctx.screen, area)};
  ctx.helpTopic = CHOOSER_HELP;
  pollUntilChosen(ctx, list);
  if (list.key == keys::Esc) {
    closePickList(ctx, list);
    ctx.currentTeam = 0;
    return std::nullopt;
  }
  return list.choice;
}

}  // namespace tallyhawk
