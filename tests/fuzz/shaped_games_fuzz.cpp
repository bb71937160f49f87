// GAMES.DAT and LASTSEAS.DAT of a 32-team season as any bytes, through their
// readers: the check of their headers, which names the file when it fails and
// agrees with the folder's reading; the game, home-field and post-season records,
// each the 32 bytes at its place whatever the header says; a team's games; and a
// week's games and a round's. Bytes 16 and 17, reserved in the header, choose the
// week and the team.
#include <set>

#include "fuzz/fuzz_support.h"
#include "season/byte_order.h"
#include "season/games.h"
#include "season/season_files.h"
#include "season/shape_file.h"
#include "support/shape_fixture.h"

namespace tallyhawk::fuzz {
namespace {

constexpr long WEEK_CHOICE = 16;  // in the header's reserved bytes 16-31
constexpr long TEAM_CHOICE = 17;

// The files on disk, the layout and the rounds checked must all come from this one shape; it is
// filled once and kept.
const SeasonShape& fuzzShape() {
  static const SeasonShape shape = testing::filledShape(thirtyTwoTeamShape());
  return shape;
}

// Decodes the expected record from the input itself. bytesAt has to give all 32 bytes, with zeros
// past the input's end, because the fixed-length span does not check how many there are.
GameRecord gameAt(Bytes input, long offset) {
  std::vector<std::uint8_t> bytes = bytesAt(input, offset, SHAPED_GAME_RECORD_SIZE);
  return decodeShapedGame(std::span<const std::uint8_t, SHAPED_GAME_RECORD_SIZE>(
      bytes.data(), SHAPED_GAME_RECORD_SIZE));
}

void checkHeader(const SeasonLayout& layout, const SeasonFile& season) {
  std::optional<std::string> problem = seasonFileProblem(layout, season.season, season.file);
  std::string named = std::string("File < ") + seasonFileName(layout, season.season) + " > ";
  promise(!problem || problem->starts_with(named), "a damaged game file is named");
  FolderShape read = readSeasonShape(".");
  // This holds one way only: the folder has two game files, so its reading may report a problem
  // that lies in the other one.
  promise(!problem || read.problem, "the folder's reading finds a damaged game file");
}

// The offsets come from the layout alone, so the records must read the same under a damaged
// header. The number of slots is asked for by season.
void checkRecords(const SeasonLayout& layout, const SeasonFile& season, Bytes input) {
  int slots = slotsPerTeam(layout, season.season);
  for (int t = 1; t <= layout.teams; ++t) {
    std::vector<GameRecord> games = readTeamGames(season, t);
    promise(games.size() == static_cast<std::size_t>(slots), "a team has all its slots");
    for (int s = 0; s < slots; ++s) {
      // The place is used without a test for none, which is sound only while both loops stay
      // within the layout's teams and slots.
      GameRecord expected = gameAt(input, slotPlace(layout, season.season, t, s)->offset);
      promise(readSlot(season, t, s) == expected, "a slot is its 32 bytes, zeros past the end");
      promise(games[static_cast<std::size_t>(s)] == expected, "a team's games are its slots");
    }
  }
  for (auto [team, slot] : {std::pair{0, 0}, {33, 0}, {1, -1}, {1, slots}, {-32768, 0}})
    promise(readSlot(season, team, slot) == GameRecord{}, "a slot out of range reads as zeros");
  // Home-field and post-season records are checked in this season's file only.
  if (season.season != Season::This) return;
  for (int t = 1; t <= layout.teams; ++t) {
    std::vector<std::uint8_t> field = bytesAt(input, homeFieldPlace(layout, t)->offset, 2);
    promise(readHomeField(season, t) == getInt16(field.data()), "a home-field record");
  }
  // Runs from one below the first game to one past the last; at both ends there should be no
  // place, and the reader must then give a record of zeros.
  for (int g = 0; g <= layout.postGames.count + 1; ++g) {
    std::optional<RecordPlace> place = postGamePlace(layout, g);
    GameRecord expected = place ? gameAt(input, place->offset) : GameRecord{};
    promise(readPostGame(layout, season.file, g) == expected, "a post-season game at its place");
  }
}

// The pair of teams must not come twice in a week, though the two teams' blocks can each hold a
// copy of their game.
void checkWeek(const SeasonLayout& layout, const SeasonFile& season, int week, int team) {
  std::set<std::pair<int, int>> seen;
  for (const WeekGame& g : weekGames(season, week)) {
    promise(g.game.week == week, "a week's game is of that week");
    promise(seen.insert({g.game.awayTeam, g.game.homeTeam}).second, "each game listed once");
  }
  if (std::optional<int> slot = findSlot(season, team, week))
    promise(readSlot(season, team, *slot).week == week, "a team's game of the week");
  if (season.season != Season::This) return;
  // In a regular week there is no round, and the list of post-season games must then be empty,
  // whatever the file's records say.
  const PostSeasonRound* round = roundOf(fuzzShape(), week);
  std::vector<WeekGame> post = postWeekGames(fuzzShape(), layout, season.file, week);
  promise(post.size() == (round ? round->gameTitles.size() : 0u), "a round has its games");
}

}  // namespace
}  // namespace tallyhawk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyhawk;
  using namespace tallyhawk::fuzz;
  // A static is initialised once, so the whole season is written on the first input only; later
  // inputs replace just the two game files. The comma drops the call's result and leaves true.
  static const bool seasonWritten =
      (testing::writeShapedSeason(folder().path(), fuzzShape()), true);
  promise(seasonWritten, "the shaped season is written");
  Bytes input(data, size);
  SeasonLayout layout = layoutFor(fuzzShape(), SeasonFormat::Shaped);
  // Post-season weeks can be chosen as well, since weekCount includes them. Both numbers start at
  // 1: a team byte of 40 gives 40 % 32 = 8, so team 9.
  int week = 1 + choiceByte(input, WEEK_CHOICE) % weekCount(fuzzShape());
  int team = 1 + choiceByte(input, TEAM_CHOICE) % layout.teams;
  // Each file is checked right after it is written. During the first pass last season's file
  // therefore still holds what the previous input, or the first writing of the season, left there.
  for (Season season : {Season::This, Season::Last}) {
    writeInput(seasonFileName(layout, season), input);
    SeasonFile file = openSeasonForReading(layout, season);
    checkHeader(layout, file);
    checkRecords(layout, file, input);
    checkWeek(layout, file, week, team);
  }
  return 0;
}
