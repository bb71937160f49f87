#include "app/season_over.h"

#include <algorithm>
#include <vector>

#include "season/games.h"
#include "text/dates.h"

namespace tallyhawk {
namespace {

// A game whose teams are known and whose statistics are not entered yet.
bool awaitsResult(const WeekGame& g) {
  return g.game.awayTeam != 0 && g.game.homeTeam != 0 && !hasData(g.game);
}

// The files are only read, so a season that cannot be written still starts.
int lastWeekAwaitingResults(const Context& ctx) {
  SeasonFile season = openSeasonForReading(ctx.layout, Season::This);
  DataFile post(ctx.layout.postGames.file, FileAccess::ReadOnly);
  for (int week = weekCount(ctx.shape); week >= 1; --week) {
    std::vector<WeekGame> games = roundOf(ctx.shape, week) != nullptr
                                      ? postWeekGames(ctx.shape, ctx.layout, post, week)
                                      : weekGames(season, week);
    if (std::any_of(games.begin(), games.end(), awaitsResult)) return week;
  }
  return 1;
}

}  // namespace

bool seasonIsOver(const Context& ctx) {
  std::int32_t today = packYyyymmdd(ctx.today);
  bool dated = false;
  for (std::int32_t date : ctx.shape.thisSeason.weekDates) {
    if (date == 0) continue;
    if (date >= today) return false;
    dated = true;
  }
  return dated;
}

void chooseWeekAfterSeason(Context& ctx) {
  if (!seasonIsOver(ctx)) return;
  ctx.currentWeek = lastWeekAwaitingResults(ctx);
  ctx.weekChosenAfterSeason = ctx.currentWeek;
}

std::string seasonOverNote(const Context& ctx) {
  if (ctx.weekChosenAfterSeason == 0 || ctx.weekChosenAfterSeason != ctx.currentWeek) return "";
  return "Season over: week " + std::to_string(ctx.currentWeek) + " chosen";
}

}  // namespace tallyhawk
