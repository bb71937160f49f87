// How long the method record's walk takes over a whole season: every game with a
// final and a spread rated as of its own week by both methods and its plays judged.
// Two seasons: the 1994 sample in the folder given (its schedule, every game given a
// drafted final and a spread first, the post-season's teams too, written into a copy
// of its files), and a 32-team season of 18 weeks and four rounds in a shaped folder.
// For each the walk alone, and the walk with the reading of the season's files as
// "Method Record..." reads them: the fastest and the median of many runs. A
// measurement, not a test.
//
//   walk_bench SEASON-FOLDER [RUNS]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/method_record.h"
#include "model/method_walk.h"
#include "reports/folder_season.h"
#include "season/season_files.h"
#include "season/season_records.h"
#include "season/shape_file.h"
#include "support/played_season.h"

namespace {

using namespace tallyhawk;

constexpr int GAMES_USED = 11;  // the previous-games setting's default

struct Timing {
  double fastest = 0, median = 0;  // milliseconds
};

Timing timed(int runs, const std::function<void()>& step) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    step();
    std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    ms.push_back(took.count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms.front(), ms[ms.size() / 2]};
}

// Every regular game of the sample given its drafted final and spread in both copies,
// and the rounds' games their teams.
void playThrough(FolderSeason& season) {
  for (std::size_t t = 0; t < season.games.teams.size(); ++t) {
    for (GameRecord& game : season.games.teams[t]) {
      if (game.week < 1 || game.homeTeam < 1 || game.awayTeam < 1) continue;
      game = testing::playedGame(game.week, game.awayTeam, game.homeTeam);
    }
  }
  int week = season.shape.thisSeason.regularWeeks;
  std::size_t g = 0;
  for (const PostSeasonRound& round : season.shape.rounds) {
    ++week;
    for (std::size_t i = 0; i < round.gameTitles.size() && g < season.games.postGames.size();
         ++i, ++g) {
      int home = static_cast<int>(2 * i + 1);
      season.games.postGames[g] = testing::playedGame(week, home + 1, home);
    }
  }
}

// The played-through games written into the copy of the sample in the current folder.
void writeGames(const FolderSeason& season) {
  FolderShape folder = readSeasonShape(".");
  SeasonLayout layout = layoutFor(folder.shape, folder.format);
  SeasonFile schedule = openSeason(layout, Season::This);
  for (std::size_t t = 0; t < season.games.teams.size(); ++t) {
    const std::vector<GameRecord>& games = season.games.teams[t];
    for (std::size_t s = 0; s < games.size(); ++s)
      writeSlot(schedule, static_cast<int>(t) + 1, static_cast<int>(s), games[s]);
  }
  DataFile post(layout.postGames.file, FileAccess::ReadWrite);
  for (std::size_t g = 0; g < season.games.postGames.size(); ++g)
    writePostGame(layout, post, static_cast<int>(g) + 1, season.games.postGames[g]);
}

void report(const char* name, std::size_t games, Timing walk, Timing withFiles) {
  std::printf("%-34s %6zu %10.3f %10.3f %10.3f %10.3f\n", name, games, walk.fastest, walk.median,
              withFiles.fastest, withFiles.median);
}

Timing readAndWalk(int runs) {
  return timed(runs, [&] {
    FolderSeason again = readFolderSeason();
    tallyWalk(walkSeason(again.shape, again.games, GAMES_USED));
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: walk_bench SEASON-FOLDER [RUNS]\n");
    return 2;
  }
  int runs = argc > 2 ? std::max(1, std::stoi(argv[2])) : 200;
  namespace fs = std::filesystem;
  fs::path copy = fs::temp_directory_path() / ("walk_bench." + std::to_string(::getpid()));
  fs::copy(argv[1], copy, fs::copy_options::recursive);
  fs::current_path(copy);

  FolderSeason sample = readFolderSeason();
  if (sample.problem) {
    std::fprintf(stderr, "walk_bench: %s\n", sample.problem->c_str());
    return 1;
  }
  playThrough(sample);
  writeGames(sample);
  std::size_t sampleGames = walkSeason(sample.shape, sample.games, GAMES_USED).size();
  Timing sampleWalk =
      timed(runs, [&] { tallyWalk(walkSeason(sample.shape, sample.games, GAMES_USED)); });
  Timing sampleFiles = readAndWalk(runs);

  testing::PlayedSeason league = testing::playedSeason(32, 18, {6, 4, 2, 1});
  std::size_t leagueGames = walkSeason(league.shape, league.games, GAMES_USED).size();
  Timing leagueWalk =
      timed(runs, [&] { tallyWalk(walkSeason(league.shape, league.games, GAMES_USED)); });
  fs::path shaped = copy / "shaped";
  fs::create_directory(shaped);
  testing::writeShapedSeason(shaped, league);
  fs::current_path(shaped);
  Timing leagueFiles = readAndWalk(runs);

  std::printf("A whole season walked forward, both methods, every game (%d runs, ms)\n", runs);
  std::printf("%-34s %6s %10s %10s %10s %10s\n", "season", "games", "walk min", "median",
              "files min", "median");
  report("1994 sample, every game played", sampleGames, sampleWalk, sampleFiles);
  report("32 teams, 18 weeks and 4 rounds", leagueGames, leagueWalk, leagueFiles);
  std::printf("(files: the season's files read as the window reads them, then walked)\n");
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(copy);
  return 0;
}
