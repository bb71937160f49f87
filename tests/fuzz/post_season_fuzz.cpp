// POST94.DAT as any bytes, through its readers: the titles, the game records, the
// games of each post-season round and the game board's list of them, a team's game
// of a round, data entry's week list and the missing-data list of the rounds.
#include "board/game_list.h"
#include "entry/missing_data.h"
#include "entry/team_games.h"
#include "entry/week_list.h"
#include "fuzz/fuzz_support.h"
#include "season/games.h"
#include "season/season_files.h"
#include "season/season_records.h"

namespace tallyhawk::fuzz {
namespace {

void checkRecords(const DataFile& post, Bytes input) {
  for (int g = 1; g <= POST_GAME_COUNT; ++g) {
    std::string title = readPostTitle(classicLayout(), post, g);
    promise(title.size() <= POST_TITLE_SIZE, "a title is at most 24 characters");
    // The empty test comes first because back() must not be called on an empty string.
    promise(title.empty() || (title.back() != ' ' && title.back() != '\0'),
            "a title has no trailing blanks");
    // A short input leaves the later games partly or wholly past its end; bytesAt fills those
    // bytes with zeros, and the reader must return the same record.
    std::vector<std::uint8_t> bytes = bytesAt(input, postGameOffset(g), GAME_RECORD_SIZE);
    promise(readPostGame(classicLayout(), post, g) ==
                decodeGame(std::span<const std::uint8_t, GAME_RECORD_SIZE>(bytes.data(), 24)),
            "a post-season game is its 24 bytes");
  }
  // Tries the numbers just outside both ends, and a negative one, which must give blanks whatever
  // the file holds.
  for (int g : {0, 12, -1}) {
    promise(readPostTitle(classicLayout(), post, g).empty() &&
                readPostGame(classicLayout(), post, g) == GameRecord{},
            "no post-season game outside 1-11");
  }
}

const SeasonShape& shape() {
  static const SeasonShape classic = classicShape();
  return classic;
}

// Gives 0 for a week that belongs to no round, so checkRound can use the same promises for such
// weeks: the list of games must then be empty.
int roundGames(int week) {
  const PostSeasonRound* round = roundOf(shape(), week);
  return round ? static_cast<int>(round->gameTitles.size()) : 0;
}

void checkRound(const DataFile& post, int week) {
  const TeamNames& names = minimalTeamNames();
  std::vector<WeekGame> games = postWeekGames(shape(), classicLayout(), post, week);
  promise(games.size() == static_cast<std::size_t>(roundGames(week)), "a round has its games");
  int first = firstPostGame(shape(), week);
  for (const GameEntry& entry : postWeekEntries(shape(), classicLayout(), post, names, week)) {
    // The range leaves out its upper end. A round of 4 games starting at game 1 allows 1 to 4; a
    // week without a round allows nothing, so a single entry would fail.
    promise(entry.postGame >= first && entry.postGame < first + roundGames(week),
            "an entry is one of the round's games");
    if (entry.teamsEntered) {
      promise(isTeam(names, entry.awayTeam) && isTeam(names, entry.homeTeam),
              "entered teams are 1-28");
    } else {
      promise(entry.awayTeam == 0 && entry.homeTeam == 0 && entry.text == entry.title,
              "a game without its teams is listed by its title");
    }
  }
  SeasonFile season = openSeasonForReading(classicLayout(), Season::This);
  // Starting from 0 and asking for a strictly larger team each time proves both the order and that
  // no team comes twice.
  int previous = 0;
  for (int team : teamsMissingData(shape(), season, &post, week)) {
    promise(isTeam(names, team) && team > previous, "missing data: teams 1-28 in order, once each");
    previous = team;
  }
}

// A team without a game in a week passes, as the input need not name it. When a game is found, its
// record must name the team and its number must fall in that week's round.
void checkTeam(const DataFile& post, int team) {
  for (int week = FIRST_POST_WEEK; week <= WEEK_COUNT; ++week) {
    if (std::optional<int> game = postGameOf(shape(), classicLayout(), post, team, week)) {
      promise(isPostGameOf(shape(), readPostGame(classicLayout(), post, *game), team),
              "the team's game names the team");
      int first = firstPostGame(shape(), week);
      promise(*game >= first && *game < first + roundGames(week),
              "the team's game is of the round");
    }
  }
  // Blank records stand in for the team's regular games, so the post-season entries can come only
  // from the input.
  std::vector<GameRecord> noGames(SLOTS_PER_TEAM);
  for (const WeekEntry& entry : weekEntries(shape(), classicLayout(), noGames, &post, team)) {
    // Earlier weeks do not depend on the file under test and are passed over.
    if (entry.week < FIRST_POST_WEEK) continue;
    promise(isTeam(minimalTeamNames(), entry.opponent),
            "a post-season week has an opponent from the 28");
    promise(entry.postGame >= 1 && entry.postGame <= POST_GAME_COUNT, "and its game");
  }
}

}  // namespace
}  // namespace tallyhawk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyhawk;
  using namespace tallyhawk::fuzz;
  Bytes input(data, size);
  writeInput(POST_SEASON_FILE, input);
  DataFile post(POST_SEASON_FILE, FileAccess::ReadOnly);
  checkRecords(post, input);
  // Runs one week beyond each end of the post-season, so that weeks next to the rounds are checked
  // as well.
  for (int week = FIRST_POST_WEEK - 1; week <= WEEK_COUNT + 1; ++week) checkRound(post, week);
  for (int team = 1; team <= TEAM_COUNT; ++team) checkTeam(post, team);
  return 0;
}
