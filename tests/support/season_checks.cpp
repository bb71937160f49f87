/*
 * Compares a used season folder with the files it started from and gathers every problem as a line
 * of text. seasonProblems first checks which files are there, then compares the unwritten ones
 * byte for byte, and then hands each written file to a check of its own. Those checks read whole
 * files into memory and look at two-byte fields by offset, so each settles the file's size first
 * and returns early if it is wrong. The checks add to one shared list and do not stop each other,
 * so a single call reports on all the files.
 */
#include "support/season_checks.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "season/byte_order.h"
#include "season/file_layout.h"
#include "season/settings.h"

namespace tallyhawk::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Problems = std::vector<std::string>;

constexpr std::size_t SCHEDULE_SIZE = 11040;
constexpr std::size_t POST_SEASON_SIZE = 528;
// The schedule opens with one two-byte home-field advantage for each team; the week dates lie
// between here and the first game slot.
constexpr long HOME_FIELD_END = TEAM_COUNT * INT16_RECORD_SIZE;
constexpr int MOST_HOME_FIELD = 9;
// A game record's fields that name the game rather than its figures.
constexpr long WEEK_FIELD = 0;
// Offsets in bytes from the start of a record. Game, bet and pick records each have their own
// layout, so offset 2 is the visiting team in a game but the kind in a bet or a pick.
constexpr long AWAY_TEAM_FIELD = 2;
constexpr long HOME_TEAM_FIELD = 12;
constexpr long BET_KIND_FIELD = 2;
constexpr long BET_RESULT_FIELD = 4;
constexpr long PICK_KIND_FIELD = 2;

const char* const ALL_FILES[] = {
    SCHEDULE_FILE, LAST_SEASON_FILE, POST_SEASON_FILE, BETS_FILE,      PICKS_FILE,
    TEAMS_FILE,    CONFIG_FILE,      HELP_INDEX_FILE,  HELP_TEXT_FILE, OPENING_IMAGE_FILE};
// No command writes these, so they must match the supplied copies exactly.
const char* const UNWRITTEN_FILES[] = {TEAMS_FILE, LAST_SEASON_FILE, HELP_INDEX_FILE,
                                       HELP_TEXT_FILE, OPENING_IMAGE_FILE};

Bytes bytesOf(const fs::path& file) {
  // A file that cannot be opened reads as empty. Its absence is reported by
  // checkFolderHoldsTheTen, not here.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int field(const Bytes& bytes, long offset) {
  // The offset is not checked against the length, so callers must know the file is long enough.
  return getInt16(bytes.data() + offset);
}

bool sameBytes(const Bytes& a, const Bytes& b, long from, long to) {
  // Compares from `from` up to but not including `to`; both files must reach `to`, as neither
  // length is checked.
  return std::equal(a.begin() + from, a.begin() + to, b.begin() + from);
}

template <typename... Values>
bool oneOf(int value, Values... values) {
  // True when the value equals at least one of those listed.
  return ((value == values) || ...);
}

std::string at(const char* file, long record) {
  // Record numbers in the messages count from 1, so callers with an index from 0 add one.
  return std::string(file) + " record " + std::to_string(record) + ": ";
}

void checkFolderHoldsTheTen(const fs::path& folder, Problems& problems) {
  std::set<std::string> expected(std::begin(ALL_FILES), std::end(ALL_FILES));
  // Subfolders are entries too, so one left behind is reported like a stray file.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (!expected.count(name)) problems.push_back("a file beside the season's ten: " + name);
  }
  for (const std::string& name : expected) {
    if (!fs::exists(folder / name)) problems.push_back(name + " is missing");
  }
}

void checkSchedule(const Bytes& now, const Bytes& before, Problems& problems) {
  // Everything below reads both files at fixed offsets, so a wrong size has to end the check here.
  if (now.size() != SCHEDULE_SIZE || before.size() != SCHEDULE_SIZE) {
    problems.push_back(std::string(SCHEDULE_FILE) + " is " + std::to_string(now.size()) + " bytes");
    return;
  }
  for (int team = 1; team <= TEAM_COUNT; ++team) {
    // The advantage may be edited, so it is held to a range, 0 to 9, and not to its supplied
    // value.
    int points = field(now, homeFieldOffset(team));
    if (points < 0 || points > MOST_HOME_FIELD)
      problems.push_back(at(SCHEDULE_FILE, team) + "home-field advantage " +
                         std::to_string(points));
  }
  long firstSlot = slotOffset(Season::This, 1, 0);
  if (!sameBytes(now, before, HOME_FIELD_END, firstSlot))
    problems.push_back(std::string(SCHEDULE_FILE) + ": the week dates changed");
  // Goes through the slots of all teams in one run to the end of the file. Only the week and the
  // two teams must be as supplied; the points, yards, turnovers and spread may have been entered
  // since.
  for (long offset = firstSlot; offset < static_cast<long>(SCHEDULE_SIZE);
       offset += GAME_RECORD_SIZE) {
    for (long f : {WEEK_FIELD, AWAY_TEAM_FIELD, HOME_TEAM_FIELD}) {
      if (field(now, offset + f) != field(before, offset + f))
        problems.push_back(at(SCHEDULE_FILE, offset / GAME_RECORD_SIZE + 1) +
                           "the game's week or teams changed");
    }
  }
}

void checkPostSeason(const Bytes& now, const Bytes& before, Problems& problems) {
  if (now.size() != POST_SEASON_SIZE) {
    problems.push_back(std::string(POST_SEASON_FILE) + " is " + std::to_string(now.size()) +
                       " bytes");
    return;
  }
  long firstGame = postGameOffset(1);
  // The titles come before the first game and are not written by any command.
  if (!sameBytes(now, before, 0, firstGame))
    problems.push_back(std::string(POST_SEASON_FILE) + ": a title changed");
  for (int game = 1; game <= POST_GAME_COUNT; ++game) {
    long offset = postGameOffset(game);
    // Unlike the schedule, the teams here may change as the rounds are filled in, so they are
    // checked for range alone. Zero is accepted.
    for (long f : {AWAY_TEAM_FIELD, HOME_TEAM_FIELD}) {
      int team = field(now, offset + f);
      if (team < 0 || team > TEAM_COUNT)
        problems.push_back(at(POST_SEASON_FILE, game + POST_GAME_COUNT) + "team " +
                           std::to_string(team));
    }
  }
}

bool validWeek(int week) {
  return week >= 1 && week <= WEEK_COUNT;
}

void checkBets(const Bytes& bets, Problems& problems) {
  // An empty file passes: it is zero whole records, and the loop below does not run.
  if (bets.size() % BET_RECORD_SIZE != 0) {
    problems.push_back(std::string(BETS_FILE) + " is " + std::to_string(bets.size()) +
                       " bytes, not whole records");
    return;
  }
  for (long r = 0; r < static_cast<long>(bets.size()) / BET_RECORD_SIZE; ++r) {
    long offset = r * BET_RECORD_SIZE;
    int kind = field(bets, offset + BET_KIND_FIELD);
    int result = field(bets, offset + BET_RESULT_FIELD);
    // A deleted bet stays in the file as a record with its own kind, and must still have a valid
    // week and result.
    if (!validWeek(field(bets, offset + WEEK_FIELD)) ||
        !oneOf(kind, BET_DELETED, BET_SIDE, BET_UNDER, BET_OVER) ||
        !oneOf(result, BET_OPEN, BET_WON, BET_LOST, BET_PUSH))
      problems.push_back(at(BETS_FILE, r + 1) + "not a bet the program writes");
  }
}

void checkPicks(const Bytes& picks, Problems& problems) {
  if (picks.size() % PICK_RECORD_SIZE != 0) {
    problems.push_back(std::string(PICKS_FILE) + " is " + std::to_string(picks.size()) +
                       " bytes, not whole records");
    return;
  }
  for (long r = 0; r < static_cast<long>(picks.size()) / PICK_RECORD_SIZE; ++r) {
    long offset = r * PICK_RECORD_SIZE;
    // A withdrawn pick likewise remains as a record, so its kind is accepted beside the two sides.
    if (!validWeek(field(picks, offset + WEEK_FIELD)) ||
        !oneOf(field(picks, offset + PICK_KIND_FIELD), PICK_HOME, PICK_VISITORS, PICK_WITHDRAWN))
      problems.push_back(at(PICKS_FILE, r + 1) + "not a pick the program writes");
  }
}

void checkConfig(const Bytes& config, Problems& problems) {
  // An empty settings file is accepted, but one with anything in it must be complete, although the
  // reader itself copes with a short one.
  if (config.empty()) return;
  if (config.size() != SETTINGS_FILE_SIZE) {
    problems.push_back(std::string(CONFIG_FILE) + " is " + std::to_string(config.size()) +
                       " bytes");
    return;
  }
  // The fixed-size span does not check the length it is given, so the size test above has to come
  // first.
  Settings written = decodeSettings(
      std::span<const std::uint8_t, SETTINGS_FILE_SIZE>(config.data(), SETTINGS_FILE_SIZE));
  // withinRanges alters a setting that is out of range, so any difference from what was read shows
  // a bad value.
  if (withinRanges(written) != written)
    problems.push_back(std::string(CONFIG_FILE) + ": a setting out of its range");
}

}  // namespace

Problems seasonProblems(const fs::path& folder, const fs::path& supplied) {
  Problems problems;
  // Runs first so that a missing file is named before the later checks report it as empty or
  // changed.
  checkFolderHoldsTheTen(folder, problems);
  for (const char* name : UNWRITTEN_FILES) {
    if (bytesOf(folder / name) != bytesOf(supplied / name))
      problems.push_back(std::string(name) + " changed");
  }
  checkSchedule(bytesOf(folder / SCHEDULE_FILE), bytesOf(supplied / SCHEDULE_FILE), problems);
  checkPostSeason(bytesOf(folder / POST_SEASON_FILE), bytesOf(supplied / POST_SEASON_FILE),
                  problems);
  checkBets(bytesOf(folder / BETS_FILE), problems);
  checkPicks(bytesOf(folder / PICKS_FILE), problems);
  checkConfig(bytesOf(folder / CONFIG_FILE), problems);
  return problems;
}

}  // namespace tallyhawk::testing
