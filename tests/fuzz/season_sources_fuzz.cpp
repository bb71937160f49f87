// The files of `tallyhawk new-season` as any bytes: the input's first byte chooses
// which of a small league's four sources (teams, schedule, post-season, last season)
// the rest of it replaces. Whatever the bytes, every fault names one of the four
// files; a reading without faults is a whole season: a shape the shape file holds
// and gives back, every team with the season's games, the games within its weeks,
// and files of either format laid out for it.
#include <array>
#include <map>
#include <string>

#include "fuzz/fuzz_support.h"
#include "season/season_plan.h"
#include "season/season_sources.h"
#include "season/shape_file.h"

namespace tallyhawk::fuzz {
namespace {

// Four teams in two divisions, three weeks of two games a team (each team off one
// week), a final, and last season's three games.
const std::array<SourceText, 4> SOURCES = {{
    {"teams.csv",
     "number,code,name,division,home_field\n1,N,North,East,2\n2,S,South,East,3\n"
     "3,E,Eastern,West,1\n4,W,Western,West,2\n"},
    {"schedule.csv",
     "week,date,away,home\n1,2026-09-13,N,S\n1,2026-09-13,E,W\n2,2026-09-20,S,E\n"
     "3,2026-09-27,W,N\n3,2026-09-27,E,S\n2,2026-09-21,N,W\n"},
    {"final.csv", "week,round,short_round,game,title,date\n4,Final,Final,1,The Final,2026-10-11\n"},
    {"last.csv",
     "week,date,away,home,away_points,away_rush,away_pass,away_turnovers,home_points,"
     "home_rush,home_pass,home_turnovers,home_line\n1,2025-09-14,N,S,10,80,150,1,17,90,160,2,-3\n"
     "1,2025-09-14,E,W,3,50,100,3,24,120,200,0,-7.5\n2,2025-09-21,S,E,21,100,180,1,20,95,170,1,2."
     "5\n"
     "2,2025-09-21,N,W,14,70,140,2,13,60,130,1,0\n"},
}};

void checkWhole(const SeasonPlan& plan) {
  const SeasonShape& shape = plan.shape;
  promise(!shapeProblem(shape), "a season read whole is a sound shape");
  promise(decodeShapeFile(encodeShapeFile(shape)).shape == shape, "the shape file gives it back");
  std::map<int, int> games;
  for (const GameRecord& g : plan.thisGames) {
    promise(g.week >= 1 && g.week <= shape.thisSeason.regularWeeks, "a game in a regular week");
    promise(g.awayTeam != g.homeTeam, "two teams a game");
    ++games[g.awayTeam], ++games[g.homeTeam];
  }
  for (const LeagueTeam& team : shape.teams)
    promise(games[team.number] == shape.thisSeason.gamesPerTeam, "every team its games");
  for (SeasonFormat format : {formatFor(plan), SeasonFormat::Shaped}) {
    SeasonLayout layout = layoutFor(shape, format);
    for (const FileImage& file : seasonFileImages(plan, format)) {
      if (file.bytes.empty()) continue;
      promise(static_cast<long>(file.bytes.size()) == layoutFileSize(layout, file.name.c_str()),
              "each file as long as its layout");
    }
  }
}

}  // namespace
}  // namespace tallyhawk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyhawk;
  using namespace tallyhawk::fuzz;
  if (size == 0) return 0;
  std::array<SourceText, 4> sources = SOURCES;
  SourceText& replaced = sources[data[0] % sources.size()];
  replaced.text.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  SeasonReading reading =
      readSeasonSources({sources[0], sources[1], sources[2], sources[3], "Fuzz League"});
  for (const CsvError& error : reading.errors) {
    bool named = false;
    for (const SourceText& s : sources) named = named || error.file == s.file;
    promise(named, "a fault names one of the files");
    promise(error.line >= 0, "a fault's line is a line or the file as a whole");
  }
  if (reading.errors.empty()) checkWhole(reading.plan);
  return 0;
}
