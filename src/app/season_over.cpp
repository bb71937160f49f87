#include "app/season_over.h"

#include <algorithm>
#include <vector>

#include "season/file_layout.h"
#include "season/games.h"
#include "season/weeks.h"
#include "text/dates.h"

namespace tallyhawk {
namespace {

// A game whose teams are known and whose statistics are not entered yet.
bool awaitsResult(const WeekGame& g) {
  return g.game.awayTeam != 0 && g.game.homeTeam != 0 && !hasData(g.game);
}

// The files are only read, so a season that cannot be written still starts.
int lastWeekAwaitingResults() {
  SeasonFile season = openSeasonForReading(Season::This);
  DataFile post(POST_SEASON_FILE, FileAccess::ReadOnly);
  for (int week = WEEK_COUNT; week >= 1; --week) {
    std::vector<WeekGame> games =
        isPostWeek(week) ? postWeekGames(post, week) : weekGames(season, week);
    if (std::any_of(games.begin(), games.end(), awaitsResult)) return week;
  }
  return 1;
}

}  // namespace

bool seasonIsOver(const Context& ctx) {
  std::int32_t today = packYyyymmdd(ctx.today);
  bool dated = false;
  for (int week = 1; week <= WEEK_COUNT; ++week) {
    std::int32_t date = weekDate(ctx.weekDates, week);
    if (date == 0) continue;
    if (fullDate(date) >= today) return false;
    dated = true;
  }
  return dated;
}

void chooseWeekAfterSeason(Context& ctx) {
  if (!seasonIsOver(ctx)) return;
  ctx.currentWeek = lastWeekAwaitingResults();
  ctx.weekChosenAfterSeason = ctx.currentWeek;
}

std::string seasonOverNote(const Context& ctx) {
  if (ctx.weekChosenAfterSeason == 0 || ctx.weekChosenAfterSeason != ctx.currentWeek) return "";
  return "Season over: week " + std::to_string(ctx.currentWeek) + " chosen";
}

}  // namespace tallyhawk
