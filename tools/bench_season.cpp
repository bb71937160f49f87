// bench_season DIR: a whole season of today's league for the import benchmark, made in
// the new folder DIR: the shaped files of 32 teams, each playing 17 games in weeks
// 1-17 (week 18 every team's bye), a side bet and a pick on every game, and
// DIR/results.csv with every game's eight figures and lines in the import's columns.
// The figures follow from the week and the game, so each run gives the same bytes.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "season/data_file.h"
#include "season/games.h"
#include "season/records.h"
#include "season/season_records.h"
#include "season/shape_file.h"

namespace tallyhawk::bench {
namespace {

namespace fs = std::filesystem;

constexpr int PLAYED_WEEKS = 17;

struct Game {
  int week, away, home;
};

// Whole dates yyyymmdd a week apart from `first`.
std::vector<std::int32_t> weeklyDates(std::chrono::year_month_day first, std::size_t weeks) {
  std::vector<std::int32_t> dates;
  for (std::size_t w = 0; w < weeks; ++w) {
    std::chrono::year_month_day day{std::chrono::sys_days(first) +
                                    std::chrono::weeks(static_cast<int>(w))};
    dates.push_back(static_cast<int>(day.year()) * 10000 +
                    static_cast<int>(static_cast<unsigned>(day.month())) * 100 +
                    static_cast<int>(static_cast<unsigned>(day.day())));
  }
  return dates;
}

SeasonShape benchShape() {
  SeasonShape shape = thirtyTwoTeamShape();
  shape.league = "Benchmark League";
  for (LeagueTeam& team : shape.teams) {
    team.name = "Club " + std::to_string(team.number);
    team.code = "C" + std::to_string(team.number);
  }
  using namespace std::chrono;
  shape.thisSeason.weekDates =
      weeklyDates(2026y / September / 13, shape.thisSeason.weekDates.size());
  shape.lastSeason.weekDates =
      weeklyDates(2025y / September / 7, shape.lastSeason.weekDates.size());
  return shape;
}

// The circle method: team 1 stays, the others turn one place a week; every team
// meets a new opponent each week and the home side alternates.
std::vector<Game> circleSchedule(int teams) {
  std::vector<int> order;
  for (int t = 1; t <= teams; ++t) order.push_back(t);
  std::vector<Game> games;
  for (int week = 1; week <= PLAYED_WEEKS; ++week) {
    for (int i = 0; i < teams / 2; ++i) {
      int a = order[static_cast<std::size_t>(i)];
      int b = order[static_cast<std::size_t>(teams - 1 - i)];
      games.push_back(week % 2 == 0 ? Game{week, a, b} : Game{week, b, a});
    }
    std::rotate(order.begin() + 1, order.end() - 1, order.end());
  }
  return games;
}

void writeGames(const fs::path& dir, const SeasonShape& shape, const std::vector<Game>& games) {
  SeasonLayout layout = shapedLayout(countsOf(shape));
  for (Season season : {Season::This, Season::Last}) {
    std::vector<std::uint8_t> image = newSeasonFileImage(layout, season);
    std::ofstream(dir / seasonFileName(layout, season), std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));
  }
  DataFile file((dir / GAMES_FILE).string(), FileAccess::ReadWrite);
  std::vector<int> slots(shape.teams.size() + 1, 0);
  for (const Game& g : games) {
    GameRecord record = scheduledGame(g.week, g.away, g.home);
    for (int team : {g.away, g.home})
      writeGame(layout, Season::This, file, team, slots[static_cast<std::size_t>(team)]++, record);
  }
}

template <typename Bytes>
void append(std::vector<std::uint8_t>& out, const Bytes& bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

void writeBetsAndPicks(const fs::path& dir, const std::vector<Game>& games) {
  std::vector<std::uint8_t> bets, picks;
  for (const Game& g : games) {
    auto week = static_cast<std::int16_t>(g.week);
    auto home = static_cast<std::int16_t>(g.home), away = static_cast<std::int16_t>(g.away);
    append(bets,
           encodeBet({week, BET_SIDE, BET_OPEN, home, 0, away, 0, BET_ON_HOME, -35, 100, 100}));
    append(picks, encodePick({week, PICK_HOME, home, away, -35, 0, 0, 11, 0, 0}));
  }
  std::ofstream(dir / SHAPED_BETS_FILE, std::ios::binary)
      .write(reinterpret_cast<const char*>(bets.data()), static_cast<std::streamsize>(bets.size()));
  std::ofstream(dir / SHAPED_PICKS_FILE, std::ios::binary)
      .write(reinterpret_cast<const char*>(picks.data()),
             static_cast<std::streamsize>(picks.size()));
}

void writeResults(const fs::path& file, const std::vector<Game>& games) {
  std::ofstream out(file);
  out << "week,away,home,away_points,away_rush,away_pass,away_turnovers,home_points,home_rush,"
         "home_pass,home_turnovers,home_line,total\n";
  int n = 0;
  for (const Game& g : games) {
    ++n;
    out << g.week << ",C" << g.away << ",C" << g.home << ',' << (n * 7) % 38 << ',' << 60 + n % 90
        << ',' << 150 + n % 200 << ',' << n % 4 << ',' << (n * 11) % 41 << ',' << 70 + n % 80 << ','
        << 160 + n % 190 << ',' << n % 3 << ',' << (n % 15) - 7 << ".5," << 38 + n % 14 << ".5\n";
  }
}

}  // namespace
}  // namespace tallyhawk::bench

int main(int argc, char** argv) {
  using namespace tallyhawk;
  using namespace tallyhawk::bench;
  if (argc != 2) {
    std::cerr << "usage: bench_season DIR\n";
    return 2;
  }
  try {
    fs::path dir = argv[1];
    fs::create_directory(dir);
    SeasonShape shape = benchShape();
    if (auto problem = writeSeasonShape(dir, shape)) throw std::runtime_error(*problem);
    std::vector<Game> games = circleSchedule(static_cast<int>(shape.teams.size()));
    writeGames(dir, shape, games);
    writeBetsAndPicks(dir, games);
    writeResults(dir / "results.csv", games);
  } catch (const std::exception& e) {
    std::cerr << "bench_season: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
