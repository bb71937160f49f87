// shape_bench FOLDER...: what the season code costs in each season folder, over a
// headless console: opening the season (start-up up to its opening box), a week's
// game board (the list of the week's games) and a schedule view (team 1's window),
// each run RUNS times (BENCH_RUNS, 200 by default) on a copy of the folder, today
// the date of the season's week 6. Prints per folder the median time of each, and
// the read calls and bytes one of them makes (from /proc/self/io).
// tools/bench-shape.sh builds and runs it.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/global_keys.h"
#include "app/startup.h"
#include "board/game_board.h"
#include "entry/team_schedule_view.h"
#include "season/shape_file.h"
#include "session/context.h"
#include "text/dates.h"
#include "ui/console/headless_console.h"

namespace {

namespace fs = std::filesystem;
using namespace tallyhawk;

struct Reads {
  long calls = 0;
  long bytes = 0;
};

Reads readsSoFar() {
  std::ifstream io("/proc/self/io");
  Reads reads;
  std::string key;
  long value = 0;
  while (io >> key >> value) {
    if (key == "syscr:") reads.calls = value;
    if (key == "rchar:") reads.bytes = value;
  }
  return reads;
}

struct Cost {
  double microseconds = 0;
  Reads reads;
};

// A run of the system up to the step's first wait for input the script lacks.
struct Run {
  HeadlessConsole console;
  Context ctx{console};
  explicit Run(CalendarDate today) {
    console.date = today;
    installGlobalKeys(ctx);
  }
  void untilWaiting(const std::function<void()>& step) {
    try {
      step();
    } catch (const InputExhausted&) {
    }
  }
  void startedUp() {
    console.keys("x");
    startUp(ctx, {});
  }
};

Cost measure(int runs, CalendarDate today, const std::function<void(Run&)>& before,
             const std::function<void(Run&)>& step) {
  Cost cost;
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    Run run(today);
    before(run);
    Reads start = readsSoFar();
    auto t0 = std::chrono::steady_clock::now();
    step(run);
    times.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    Reads end = readsSoFar();
    cost.reads = {end.calls - start.calls, end.bytes - start.bytes};
  }
  std::sort(times.begin(), times.end());
  cost.microseconds = times[times.size() / 2];
  return cost;
}

// Every figure is taken in the season's week 6: today is its date.
constexpr int WEEK = 6;

void benchFolder(const fs::path& folder, int runs) {
  fs::path copy = fs::temp_directory_path() / ("shape-bench-" + std::to_string(::getpid()));
  fs::remove_all(copy);
  fs::copy(folder, copy);
  fs::current_path(copy);
  SeasonShape shape = readSeasonShape(".").shape;
  CalendarDate today = unpackYyyymmdd(weekDate(shape, WEEK));
  Cost open = measure(
      runs, today, [](Run&) {}, [](Run& run) { run.startedUp(); });
  Cost board = measure(
      runs, today, [](Run& run) { run.startedUp(); },
      [](Run& run) { run.untilWaiting([&] { runGameBoard(run.ctx); }); });
  Cost schedule = measure(
      runs, today,
      [](Run& run) {
        run.startedUp();
        run.ctx.currentTeam = 1;
      },
      [](Run& run) { run.untilWaiting([&] { showSchedule(run.ctx, 1); }); });
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(copy);
  std::printf("%s\n", folder.string().c_str());
  for (auto [name, cost] : {std::pair{"opening the season", open},
                            {"a week's game board", board},
                            {"a schedule view", schedule}}) {
    std::printf("  %-20s %9.1f us %5ld reads %8ld bytes\n", name, cost.microseconds,
                cost.reads.calls, cost.reads.bytes);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* given = std::getenv("BENCH_RUNS");
  int runs = given ? std::atoi(given) : 200;
  std::vector<fs::path> folders;
  for (int i = 1; i < argc; ++i) folders.push_back(fs::absolute(argv[i]));
  for (const fs::path& folder : folders) benchFolder(folder, runs > 0 ? runs : 1);
  return 0;
}
