#include "season/weeks.h"

#include "text/dates.h"

namespace tallyhawk {

const PostRound* postRound(int week) {
  if (!isPostWeek(week)) return nullptr;
  return &POST_ROUNDS[static_cast<std::size_t>(week - FIRST_POST_WEEK)];
}

int currentWeekFor(const WeekDateTable& dates, std::int32_t todayYyyymmdd) {
  for (int w = 1; w <= LAST_DATED_WEEK; ++w) {
    if (fullDate(dates[static_cast<std::size_t>(w)]) >= todayYyyymmdd) return w;
  }
  return WEEK_COUNT;
}

std::int32_t weekDate(const WeekDateTable& dates, int week) {
  if (week < 1 || week > WEEK_COUNT) return 0;
  return dates[static_cast<std::size_t>(week)];
}

const char* postWeekName(int week) {
  const PostRound* round = postRound(week);
  return round ? round->name : "";
}

const char* postWeekShortName(int week) {
  const PostRound* round = postRound(week);
  return round ? round->shortName : "";
}

int firstPostGame(int week) {
  const PostRound* round = postRound(week);
  return round ? round->firstGame : 0;
}

int postGameCount(int week) {
  const PostRound* round = postRound(week);
  return round ? round->gameCount : 0;
}

}  // namespace tallyhawk
