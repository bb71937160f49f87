// Where everything lives: the ten file names and the byte offset of every record
// the system reads or writes. Offsets are absolute; record numbers count from 1,
// each file counting in records of the length it is read in.
#pragma once

#include "season/records.h"

namespace tallyhawk {

inline constexpr const char* SCHEDULE_FILE = "SCHED94P.DAT";    // this season
inline constexpr const char* LAST_SEASON_FILE = "ZEB1993.DAT";  // last season
inline constexpr const char* POST_SEASON_FILE = "POST94.DAT";
inline constexpr const char* BETS_FILE = "BETS94P.DAT";
inline constexpr const char* PICKS_FILE = "PICKS94P.DAT";
inline constexpr const char* TEAMS_FILE = "TEAMS.DAT";
inline constexpr const char* CONFIG_FILE = "CONFIG.DAT";
inline constexpr const char* HELP_INDEX_FILE = "ZEB.IDX";
inline constexpr const char* HELP_TEXT_FILE = "ZEB.TXT";
inline constexpr const char* OPENING_IMAGE_FILE = "ZEB-OPN.DAT";

enum class Season { This, Last };

inline constexpr int INT16_RECORD_SIZE = 2;  // a home-field advantage, a division, a setting
inline constexpr int DATE_TEXT_SIZE = 6;     // yymmdd in ASCII digits
inline constexpr int TEAM_NAME_SIZE = 13;
inline constexpr int POST_TITLE_SIZE = 24;
inline constexpr int SETTINGS_RECORD_COUNT = 5;
inline constexpr int SETTINGS_FILE_SIZE = SETTINGS_RECORD_COUNT * INT16_RECORD_SIZE;
inline constexpr int OPENING_IMAGE_HEADER = 7;

// A record r of length L starts at byte (r - 1) * L.
constexpr long recordOffset(int record, int length) {
  return static_cast<long>(record - 1) * length;
}

// SCHED94P.DAT: 2-byte records 1-28 home-field advantage, 6-byte records 11-31 the
// week dates, 24-byte records 13-460 the team blocks. ZEB1993.DAT: 6-byte records
// 1-18 the week dates, 24-byte records 6-453 the team blocks.
// The first record of each run: week 1's date, team 1's slot 0.
inline constexpr int THIS_SEASON_FIRST_DATE = 11;
inline constexpr int LAST_SEASON_FIRST_DATE = 1;
inline constexpr int THIS_SEASON_FIRST_SLOT = 13;
inline constexpr int LAST_SEASON_FIRST_SLOT = 6;

constexpr long homeFieldOffset(int team) {
  return recordOffset(team, INT16_RECORD_SIZE);
}
constexpr long weekDateOffset(Season season, int week) {
  int first = season == Season::This ? THIS_SEASON_FIRST_DATE : LAST_SEASON_FIRST_DATE;
  return recordOffset(first + week - 1, DATE_TEXT_SIZE);
}
constexpr long slotOffset(Season season, int team, int slot) {
  int first = season == Season::This ? THIS_SEASON_FIRST_SLOT : LAST_SEASON_FIRST_SLOT;
  return recordOffset(first + (team - 1) * SLOTS_PER_TEAM + slot, GAME_RECORD_SIZE);
}

// POST94.DAT: 24-byte records 1-11 the titles, 12-22 the game records.
constexpr long postTitleOffset(int game) {
  return recordOffset(game, POST_TITLE_SIZE);
}
constexpr long postGameOffset(int game) {
  return recordOffset(POST_GAME_COUNT + game, GAME_RECORD_SIZE);
}

// TEAMS.DAT: 2-byte records 1-28 the divisions, 13-byte records 7-34 the names.
inline constexpr int FIRST_TEAM_NAME = 7;  // team 1's name

constexpr long divisionOffset(int team) {
  return recordOffset(team, INT16_RECORD_SIZE);
}
constexpr long teamNameOffset(int team) {
  return recordOffset(FIRST_TEAM_NAME + team - 1, TEAM_NAME_SIZE);
}

}  // namespace tallyhawk
