// The season's weeks: 17 regular weeks, then the four post-season rounds 18-21,
// each with its names and its games among the 11 of POST94.DAT. The week dates are
// yymmdd; the current week is the first whose date is not before today.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "season/records.h"

namespace tallyhawk {

using WeekDateTable = std::array<std::int32_t, WEEK_COUNT + 1>;  // yymmdd; entry 0 is today

// The last week the current week may be moved to from the dates; the last round
// follows it when no date is left.
inline constexpr int LAST_DATED_WEEK = 20;

constexpr bool isPostWeek(int week) {
  return week >= FIRST_POST_WEEK && week <= WEEK_COUNT;
}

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

// The round of a post-season week; nothing for a regular week.
const PostRound* postRound(int week);

// The first week from 1 to 20 whose date is on or after today; 21 when none is.
int currentWeekFor(const WeekDateTable& dates, std::int32_t todayYyyymmdd);
// The same for a season of any length, its whole dates yyyymmdd week 1 first: the
// first week but the last dated on or after today, else the last week.
int currentWeekAmong(std::span<const std::int32_t> weekDates, std::int32_t todayYyyymmdd);
std::int32_t weekDate(const WeekDateTable& dates, int week);  // 0 outside 1-21
const char* postWeekName(int week);       // "Wild Card" ... "Super Bowl"; "" for others
const char* postWeekShortName(int week);  // "Wild Cd." ... "Super B."; "" for others
int firstPostGame(int week);              // weeks 18-21; 0 for others
int postGameCount(int week);              // weeks 18-21; 0 for others

}  // namespace tallyhawk
