// The rounds of the classic files' post-season, weeks 18-21, each with its names
// and its games among the 11 of POST94.DAT; and the current week of a season's
// dates: the first week but the last whose date is not before today.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "season/records.h"

namespace tallyhawk {

struct PostRound {
  const char* name;       // "Wild Card"
  const char* shortName;  // "Wild Cd."
  int firstGame;          // among the post-season games 1-11
  int gameCount;
};
inline constexpr std::array<PostRound, WEEK_COUNT - FIRST_POST_WEEK + 1> POST_ROUNDS = {{
    {"Wild Card", "Wild Cd.", 1, 4},
    {"Div. Ch.", "Div. Ch.", 5, 4},
    {"Conf. Ch.", "Con. Ch.", 9, 2},
    {"Super Bowl", "Super B.", 11, 1},
}};

// The current week of a season of any length, its whole dates yyyymmdd week 1
// first: the first week but the last dated on or after today, else the last week.
int currentWeekAmong(std::span<const std::int32_t> weekDates, std::int32_t todayYyyymmdd);

}  // namespace tallyhawk
