/*
 * Offers two ways to a team, from all of them or from those found to lack last week's data, which
 * both end in the same entry step. The chosen team becomes the context's current team first, and
 * the area saved by the chooser is handed on so that the entry step can put it back.
 */
#include <string>
#include <vector>

#include "entry/data_entry.h"
#include "entry/missing_data.h"
#include "entry/team_list.h"
#include "season/file_layout.h"
#include "season/season_files.h"
#include "text/number_text.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr int MESSAGE_ROW = 16;
constexpr int MESSAGE_WIDTH = 30;
constexpr int AFTER_MISSING_DATA_TEAM = 1;

// Both files are closed again on return, before enterGameData opens the season file itself.
std::vector<int> teamsLackingLastWeek(const Context& ctx) {
  SeasonFile season = openSeasonForReading(ctx.layout, Season::This);
  std::optional<DataFile> post = DataFile::openIfPresent(ctx.layout.postGames.file);
  return teamsMissingData(ctx.shape, season, post ? &*post : nullptr, ctx.currentWeek - 1);
}

void showAllEntered(Context& ctx) {
  ctx.screen.cursor.row = MESSAGE_ROW;
  openMessageBox(ctx, 1, MESSAGE_WIDTH, ctx.colours.box);
  std::string text = "All Data Entered For Week #" + plainNumber(ctx.currentWeek - 1);
  putText(ctx.screen, text, ctx.colours.item);
  waitForKeyOrClick(ctx);
  closeMessageBox(ctx);
}

}  // namespace

void dataEntryCommand(Context& ctx) {
  SavedArea chooser;
  std::optional<int> team = runTeamChooser(ctx, allTeamNames(ctx), chooser);
  if (!team) return;
  ctx.currentTeam = *team;
  enterGameData(ctx, *team, chooser);
}

MissingData missingDataCommand(Context& ctx) {
  std::vector<int> teams = teamsLackingLastWeek(ctx);
  if (teams.empty()) {
    showAllEntered(ctx);
    return MissingData::AllEntered;
  }
  std::vector<std::string> names;
  for (int team : teams) names.push_back(teamName(ctx.teamNames, team));
  SavedArea chooser;
  std::optional<int> entry = runTeamChooser(ctx, names, chooser);
  if (!entry) return MissingData::Listed;
  // The entry counts from 1 within the short list and is not a team number: with teams 3, 9 and 14
  // listed, entry 2 is index 1, team 9.
  ctx.currentTeam = teams[static_cast<std::size_t>(*entry - 1)];
  enterGameData(ctx, ctx.currentTeam, chooser);
  // Set whether or not data was entered; Esc in the chooser returns earlier and leaves the current
  // team alone.
  ctx.currentTeam = AFTER_MISSING_DATA_TEAM;
  return MissingData::Listed;
}

}  // namespace tallyhawk
