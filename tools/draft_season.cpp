// draft_season DATA_DIR: drafts the sample league's schedules anew from its
// teams.csv, writing this season's fixtures (schedule-1994.csv) and last season's
// results (results-1993.csv) into DATA_DIR. The seeds are fixed, so a new draft
// comes only from a changed seed, model or league. It is run by hand; the build
// reads the CSV files it wrote, which are kept with the sources.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "draft_results.h"
#include "draft_schedule.h"
#include "season/records.h"
#include "season_sources.h"

namespace tallyhawk::sample {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t THIS_SEASON_SEED = 1994;
constexpr std::uint64_t LAST_SEASON_SEED = 1993;
constexpr SchedulePlan THIS_SEASON_PLAN{REGULAR_WEEKS - SLOTS_PER_TEAM, 4};
constexpr SchedulePlan LAST_SEASON_PLAN{LAST_SEASON_WEEKS - SLOTS_PER_TEAM, 3};
constexpr int TENTHS = 10;

const std::string& nameOf(const League& league, int team) {
  return league[static_cast<std::size_t>(team - 1)].name;
}

std::string halfPoints(std::int16_t tenths) {
  std::string text = std::to_string(std::abs(tenths) / TENTHS);
  if (std::abs(tenths) % TENTHS != 0) text += ".5";
  return tenths < 0 ? "-" + text : text;
}

std::ofstream openCsv(const fs::path& file, const char* header, const char* about) {
  std::ofstream out(file, std::ios::trunc);
  out << "# " << about << "\n# Drafted by draft_season; the teams are named as in teams.csv.\n"
      << header << '\n';
  return out;
}

void writeSchedule(const fs::path& file, const League& league,
                   const std::vector<Fixture>& fixtures) {
  std::ofstream out = openCsv(file, SCHEDULE_HEADER, "This season's fixtures, week by week.");
  for (const Fixture& f : fixtures) {
    out << f.week << ',' << nameOf(league, f.away) << ',' << nameOf(league, f.home) << '\n';
  }
}

void writeResults(const fs::path& file, const League& league,
                  const std::vector<GameRecord>& games) {
  std::ofstream out =
      openCsv(file, RESULTS_HEADER, "Last season's results; home_line is the home team's spread.");
  for (const GameRecord& g : games) {
    out << g.week << ',' << nameOf(league, g.awayTeam) << ',' << nameOf(league, g.homeTeam) << ','
        << g.awayPoints << ',' << g.awayRushYards << ',' << g.awayPassYards << ','
        << g.awayTurnovers << ',' << g.homePoints << ',' << g.homeRushYards << ','
        << g.homePassYards << ',' << g.homeTurnovers << ',' << halfPoints(g.homeLine) << '\n';
  }
}

void draftSeason(const fs::path& data) {
  League league = readLeague(data / TEAMS_SOURCE);

  DraftRandom thisSeason(THIS_SEASON_SEED);
  writeSchedule(data / SCHEDULE_SOURCE, league,
                draftSchedule(league, THIS_SEASON_PLAN, thisSeason));

  DraftRandom lastSeason(LAST_SEASON_SEED);
  std::vector<Fixture> fixtures = draftSchedule(league, LAST_SEASON_PLAN, lastSeason);
  Strengths strengths = draftStrengths(lastSeason);
  std::vector<GameRecord> games;
  for (const Fixture& f : fixtures) games.push_back(playGame(f, strengths, lastSeason));
  writeResults(data / RESULTS_SOURCE, league, games);
}

}  // namespace
}  // namespace tallyhawk::sample

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: draft_season DATA_DIR\n";
    return 2;
  }
  try {
    tallyhawk::sample::draftSeason(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "draft_season: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
