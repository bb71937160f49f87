// Where everything lives: the ten file names and the byte offset of every record
// the system reads or writes. Offsets are absolute; record numbers count from 1.
#pragma once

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

inline constexpr int DATE_TEXT_SIZE = 6;  // yymmdd in ASCII digits
inline constexpr int TEAM_NAME_SIZE = 13;
inline constexpr int POST_TITLE_SIZE = 24;
inline constexpr int TEAM_BLOCK_SIZE = 384;    // 16 slots of 24 bytes
inline constexpr int SETTINGS_FILE_SIZE = 10;  // five 2-byte records
inline constexpr int OPENING_IMAGE_HEADER = 7;

// A record r of length L starts at byte (r - 1) * L.
constexpr long recordOffset(int record, int length) {
  return static_cast<long>(record - 1) * length;
}

// SCHED94P.DAT: 2-byte records 1-28 home-field advantage, 6-byte records 11-31 the
// week dates, 24-byte records 13-460 the team blocks. ZEB1993.DAT: 6-byte records
// 1-18 the week dates, 24-byte records 6-453 the team blocks.
constexpr long homeFieldOffset(int team) {
  return recordOffset(team, 2);
}
constexpr long weekDateOffset(Season season, int week) {
  return recordOffset(season == Season::This ? week + 10 : week, DATE_TEXT_SIZE);
}
constexpr long slotOffset(Season season, int team, int slot) {
  int record = season == Season::This ? 16 * team - 3 + slot : 16 * team - 10 + slot;
  return recordOffset(record, 24);
}

// POST94.DAT: 24-byte records 1-11 the titles, 12-22 the game records.
constexpr long postTitleOffset(int game) {
  return recordOffset(game, POST_TITLE_SIZE);
}
constexpr long postGameOffset(int game) {
  return recordOffset(game + 11, 24);
}

// TEAMS.DAT: 2-byte records 1-28 the divisions, 13-byte records 7-34 the names.
constexpr long divisionOffset(int team) {
  return recordOffset(team, 2);
}
constexpr long teamNameOffset(int team) {
  return recordOffset(team + 6, TEAM_NAME_SIZE);
}

}  // namespace tallyhawk
