#include "season/weeks.h"

#include <algorithm>

#include "text/dates.h"

namespace tallyhawk {

const PostRound* postRound(int week) {
  if (!isPostWeek(week)) return nullptr;
  return &POST_ROUNDS[static_cast<std::size_t>(week - FIRST_POST_WEEK)];
}

int currentWeekFor(const WeekDateTable& dates, std::int32_t todayYyyymmdd) {
  std::array<std::int32_t, WEEK_COUNT> whole{};
  for (std::size_t w = 1; w < dates.size(); ++w) whole[w - 1] = fullDate(dates[w]);
  return currentWeekAmong(whole, todayYyyymmdd);
}

int currentWeekAmong(std::span<const std::int32_t> weekDates, std::int32_t todayYyyymmdd) {
  int last = std::max(1, static_cast<int>(weekDates.size()));
  for (int w = 1; w < last; ++w) {
    if (weekDates[static_cast<std::size_t>(w - 1)] >= todayYyyymmdd) return w;
  }
  return last;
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
