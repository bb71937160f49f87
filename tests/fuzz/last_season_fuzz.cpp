// ZEB1993.DAT as any bytes, through last season's readers: the records, the week
// dates, which slots are games of a team, the ratings' top-up from last season's
// final games, and the team schedule view of 1993 on a headless screen. Bytes
// 108-119, which no reader uses, choose the team and the rating options.
#include "entry/team_games.h"
#include "entry/team_schedule_view.h"
#include "fuzz/fuzz_support.h"
#include "model/ratings.h"
#include "season/games.h"
#include "season/season_files.h"
#include "season/season_records.h"
#include "season/shape_file.h"
#include "support/test_run.h"
#include "text/dates.h"
#include "ui/colour_scheme.h"

namespace tallyhawk::fuzz {
namespace {

constexpr long TEAM_CHOICE = 108;  // in the unused bytes 108-119
constexpr long OPTIONS_CHOICE = 109;

void checkRecords(const SeasonFile& season, Bytes input) {
  const SeasonShape shape = classicShape();
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    std::vector<GameRecord> block = readTeamGames(season, t);
    for (int s = 0; s < SLOTS_PER_TEAM; ++s) {
      std::vector<std::uint8_t> bytes = bytesAt(input, slotOffset(Season::Last, t, s), 24);
      GameRecord expected =
          decodeGame(std::span<const std::uint8_t, GAME_RECORD_SIZE>(bytes.data(), 24));
      promise(block[static_cast<std::size_t>(s)] == expected, "a slot is its 24 bytes");
    }
    promise(readHomeField(season, t) == 0, "last season has no home-field records");
    for (int w = 1; w <= LAST_SEASON_WEEKS; ++w) {
      if (auto slot = gameSlot(shape, block, t, w, Season::Last)) {
        const GameRecord& game = block[static_cast<std::size_t>(*slot)];
        promise(game.week == w && isGameOf(shape, game, t, Season::Last),
                "the week's slot is a game");
        promise(isTeam(minimalTeamNames(), opponentOf(game, t)),
                "a game's opponent is one of the 28");
      }
    }
  }
  checkClassicDates(Season::Last, LAST_SEASON_WEEKS);
}

// This season's schedule is the empty minimal one, so every game comes from last season.
void checkTopUp(int team, int options) {
  SeasonFile schedule = openSeasonForReading(classicLayout(), Season::This);
  std::optional<SeasonFile> lastSeason;
  RatingOptions rating{1 + options % WEEK_COUNT, 4 + options % 8, true,
                       neutralWeek(classicShape())};
  MatchupTotals totals = gatherMatchup(schedule, lastSeason, rating, team, team % 28 + 1);
  promise(totals.home.games >= 0 && totals.home.games <= rating.gamesUsed, "home games topped");
  promise(totals.away.games >= 0 && totals.away.games <= rating.gamesUsed, "away games topped");
}

void showSchedule(int team) {
  testing::TestRun run;
  run.ctx.colours = *schemeColours(3);
  FolderShape folder = readSeasonShape(".");
  followSeason(run.ctx, folder.shape, folder.format);
  run.ctx.currentTeam = team;
  run.console.key(keys::Down).key(keys::Enter).key(keys::Enter);  // 1993, the team
  promise(run.runUntilWaiting([&] { teamSchedulesCommand(run.ctx); }), "the view waits");
}

}  // namespace
}  // namespace tallyhawk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyhawk;
  using namespace tallyhawk::fuzz;
  Bytes input(data, size);
  folder();
  writeInput(LAST_SEASON_FILE, input);
  int team = 1 + choiceByte(input, TEAM_CHOICE) % TEAM_COUNT;
  checkRecords(openSeasonForReading(classicLayout(), Season::Last), input);
  checkTopUp(team, choiceByte(input, OPTIONS_CHOICE));
  showSchedule(team);
  return 0;
}
