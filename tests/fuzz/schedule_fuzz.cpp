// SCHED94P.DAT as any bytes, through every reader of this season: the records, the
// home-field advantages, the week dates, the week's games and the game board's list
// of them, the missing-data list, data entry's week list and the ratings. Bytes
// 192-287, which no reader uses, choose the week, the team and the rating options.
// Last season's file holds the same bytes, so the ratings' top-up reads damage too.
#include <set>

#include "board/game_list.h"
#include "entry/missing_data.h"
#include "entry/team_games.h"
#include "entry/week_list.h"
#include "fuzz/fuzz_support.h"
#include "model/ratings.h"
#include "season/byte_order.h"
#include "season/games.h"
#include "season/season_files.h"
#include "season/shape_file.h"
#include "text/dates.h"

namespace tallyhawk::fuzz {
namespace {

constexpr long WEEK_CHOICE = 192;  // in the unused bytes 192-287
constexpr long TEAM_CHOICE = 193;
constexpr long OPTIONS_CHOICE = 194;

// Built on the first call and then shared by reference for the rest of the run, as the shape does
// not depend on the input.
const SeasonShape& shape() {
  static const SeasonShape classic = classicShape();
  return classic;
}

// The expected values are decoded straight from the input at the offsets of the classic layout,
// not taken from another reader, so a reader that looks in the wrong place cannot agree with
// itself.
void checkRecords(const SeasonFile& season, Bytes input) {
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    std::vector<GameRecord> block = readTeamGames(season, t);
    for (int s = 0; s < SLOTS_PER_TEAM; ++s) {
      // The span below has a fixed length and checks nothing, so these 24 bytes must be all there,
      // even when the input ends inside the record or before it; 24 has to stay equal to
      // GAME_RECORD_SIZE.
      std::vector<std::uint8_t> bytes = bytesAt(input, slotOffset(Season::This, t, s), 24);
      GameRecord expected = decodeGame(
          std::span<const std::uint8_t, GAME_RECORD_SIZE>(bytes.data(), GAME_RECORD_SIZE));
      promise(readSlot(season, t, s) == expected, "a slot is its 24 bytes, zeros past the end");
      promise(block[static_cast<std::size_t>(s)] == expected, "a team block is its 16 slots");
    }
    std::vector<std::uint8_t> field = bytesAt(input, homeFieldOffset(t), 2);
    promise(readHomeField(season, t) == getInt16(field.data()), "a home-field record");
  }
  // One step outside each end of teams 1-28 and slots 0-15, and the lowest 16-bit number as a
  // team.
  for (auto [team, slot] : {std::pair{0, 0}, {29, 0}, {1, -1}, {1, 16}, {-32768, 0}}) {
    promise(readSlot(season, team, slot) == GameRecord{}, "a slot out of range reads as zeros");
  }
  promise(readHomeField(season, 0) == 0 && readHomeField(season, 29) == 0,
          "no home field outside 1-28");
  checkClassicDates(Season::This, WEEK_COUNT);
}

// weekGames may hand on damaged team numbers, so only its week, order and uniqueness are checked;
// the board's list built for the same week must have dropped all teams outside 1-28.
void checkWeek(const SeasonFile& season, int week) {
  std::vector<WeekGame> games = weekGames(season, week);
  std::set<std::pair<int, int>> seen;
  // One below the lowest 16-bit number, so the first game passes even if its visiting team reads
  // as -32768.
  int lastAway = -32769;
  for (const WeekGame& g : games) {
    promise(g.game.week == week, "a week's game is of that week");
    // The pair is ordered: 3 at 5 and 5 at 3 are two games, while a second 3 at 5 makes insert
    // return false.
    promise(seen.insert({g.game.awayTeam, g.game.homeTeam}).second, "each game listed once");
    promise(g.game.awayTeam >= lastAway, "ordered by the visiting team");
    lastAway = g.game.awayTeam;
  }
  const TeamNames& names = minimalTeamNames();
  for (const GameEntry& entry : regularWeekEntries(season, names, week)) {
    promise(isTeam(names, entry.awayTeam) && isTeam(names, entry.homeTeam),
            "the board lists teams 1-28 only");
    promise(!entry.text.empty(), "a listed game has its text");
  }
  // Starting from 0 with a strict comparison checks order and repeats at once: 4 after 4 fails
  // just as 3 after 4 does.
  int previous = 0;
  for (int team : teamsMissingData(shape(), season, nullptr, week)) {
    promise(isTeam(names, team) && team > previous, "missing data: teams 1-28 in order, once each");
    previous = team;
  }
}

// The list has an entry for a week without a game too, with opponent 0; its slot is then left
// unchecked. Entry i must be week i + 1.
void checkWeekList(const SeasonFile& season, int team) {
  std::vector<WeekEntry> entries =
      weekEntries(shape(), classicLayout(), readTeamGames(season, team), nullptr, team);
  promise(entries.size() == static_cast<std::size_t>(REGULAR_WEEKS), "17 weeks without post");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const WeekEntry& e = entries[i];
    promise(e.week == static_cast<int>(i) + 1, "the weeks in order");
    promise(e.opponent == 0 || isTeam(minimalTeamNames(), e.opponent),
            "an opponent is one of the 28");
    promise(e.opponent == 0 || (e.slot >= 0 && e.slot < SLOTS_PER_TEAM), "a game has its slot");
    promise(weekEntryText(e).size() == 5, "a week entry is five characters");
  }
  int preselected = preselectedWeek(entries);
  promise(preselected >= 1 && preselected <= REGULAR_WEEKS, "the preselected week is listed");
}

// One byte gives both options: 13 makes 4 + 13 % 8 = 9 games and, as its bit of value 8 is set, a
// true flag. The count thus stays within 4-11.
void checkRating(const SeasonFile& season, int week, int team, int options) {
  RatingOptions rating{week, 4 + options % 8, (options & 8) != 0, neutralWeek(shape())};
  // The next team stands in when the week has no game: 5 plays 6 and 28 plays 1, so a team never
  // meets itself here.
  int opponent = team % TEAM_COUNT + 1;
  if (auto slot = gameSlot(shape(), readTeamGames(season, team), team, week, Season::This)) {
    opponent = opponentOf(readSlot(season, team, *slot), team);
  }
  std::optional<SeasonFile> lastSeason;
  MatchupRating r = rateMatchup(season, lastSeason, rating, team, opponent);
  promise(r.homeGames >= 0 && r.homeGames <= rating.gamesUsed, "home games within those used");
  promise(r.awayGames >= 0 && r.awayGames <= rating.gamesUsed, "away games within those used");
  // The expected advantage is that of the first team passed to rateMatchup, which is the home
  // side; from the neutral week on it must be 0, whatever the record holds.
  int homeField = week < neutralWeek(shape()) ? readHomeField(season, team) : 0;
  promise(r.homeField == homeField, "the home team's own advantage, none in the final");
}

}  // namespace
}  // namespace tallyhawk::fuzz

// Both files are written before the season is opened, so the checks read this input and not the
// one before.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyhawk;
  using namespace tallyhawk::fuzz;
  Bytes input(data, size);
  writeInput(SCHEDULE_FILE, input);
  writeInput(LAST_SEASON_FILE, input);
  SeasonFile season = openSeasonForReading(classicLayout(), Season::This);
  // The remainder brings whatever byte is chosen into range: a team byte of 200 gives 200 % 28 =
  // 4, so team 5.
  int week = 1 + choiceByte(input, WEEK_CHOICE) % WEEK_COUNT;
  int team = 1 + choiceByte(input, TEAM_CHOICE) % TEAM_COUNT;
  checkRecords(season, input);
  checkWeek(season, week);
  checkWeekList(season, team);
  checkRating(season, week, team, choiceByte(input, OPTIONS_CHOICE));
  return 0;
}
