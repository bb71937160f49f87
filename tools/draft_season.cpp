// draft_season DATA_DIR 1994|2026: drafts a sample league's schedules anew from its
// teams file, writing this season's fixtures and last season's results into
// DATA_DIR: schedule-1994.csv and results-1993.csv from teams.csv, or
// schedule-2026.csv and results-2025.csv from teams-2026.csv. The seeds are fixed,
// so a new draft comes only from a changed seed, model or league. It is run by hand;
// the build reads the CSV files it wrote, which are kept with the sources.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "draft_results.h"
#include "draft_schedule.h"
#include "season/season_sources.h"
#include "text/dates.h"

namespace tallyhawk::sample {
namespace {

namespace fs = std::filesystem;

// Lines are kept in tenths of a point, so 35 stands for 3.5.
constexpr int TENTHS = 10;
constexpr int DAYS_A_WEEK = 7;
// Both offsets go to daysLater together with a week's Sunday, so a negative one reaches back: -3
// from Sunday 20260913 is Thursday 20260910.
constexpr int THURSDAY_BEFORE = -3;  // days from a week's Sunday
constexpr int MONDAY_AFTER = 1;

constexpr const char* SCHEDULE_HEADER = "week,date,away,home";
// The thirteen columns stand in the order in which writeResults streams its values; a change to
// one needs the same change to the other.
constexpr const char* RESULTS_HEADER =
    "week,date,away,home,away_points,away_rush,away_pass,away_turnovers,"
    "home_points,home_rush,home_pass,home_turnovers,home_line";

// What one drafted season needs: its output file, the seed of its own random generator, the shape
// of its schedule and the Sunday from which its weeks are counted.
struct SeasonDraft {
  const char* file;
  std::uint64_t seed;
  SchedulePlan plan;
  std::int32_t firstSunday;  // yyyymmdd
};

struct SampleDraft {
  const char* name;
  const char* teams;
  SeasonDraft thisSeason;
  SeasonDraft lastSeason;
  // Each week's first game on the Thursday before its Sunday, its last on the Monday
  // after, as today's leagues play them.
  bool weekdayGames;
};

// The initialisers are positional: a plan reads games, bye weeks, first rest week, so {16, 2, 3}
// spreads 16 games over 18 weeks and lets the first teams rest in week 3. main finds an entry by
// its name.
const SampleDraft SAMPLES[] = {
    {"1994",
     "teams.csv",
     {"schedule-1994.csv", 1994, {16, 1, 4}, 19940904},
     {"results-1993.csv", 1993, {16, 2, 3}, 19930905},
     false},
    {"2026",
     "teams-2026.csv",
     {"schedule-2026.csv", 2026, {17, 1, 5}, 20260913},
     {"results-2025.csv", 2025, {17, 1, 5}, 20250907},
     true},
};

// Teams count from 1 and the vector from 0, so team 1 is league[0]; a team number of 0 must never
// get here. The reference lives as long as the league does.
const std::string& nameOf(const League& league, int team) {
  return league[static_cast<std::size_t>(team - 1)].name;
}

// Writes tenths as points: -35 gives 3, then "3.5", then "-3.5", while 30 gives "3". The sign goes
// on last because -5 / 10 is 0 and would lose it. Any remainder becomes ".5", so the input must be
// a multiple of 5.
std::string halfPoints(std::int16_t tenths) {
  std::string text = std::to_string(std::abs(tenths) / TENTHS);
  if (std::abs(tenths) % TENTHS != 0) text += ".5";
  return tenths < 0 ? "-" + text : text;
}

// The day of each game: its week's Sunday, or a Thursday or a Monday.
std::vector<std::int32_t> gameDays(const std::vector<Fixture>& fixtures, const SampleDraft& sample,
                                   const SeasonDraft& season) {
  std::vector<std::int32_t> days;
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    int week = fixtures[i].week;
    std::int32_t sunday = daysLater(season.firstSunday, (week - 1) * DAYS_A_WEEK);
    // A week's first and last games are found by comparing neighbours, which works only while the
    // fixtures are in week order.
    bool first = i == 0 || fixtures[i - 1].week != week;
    bool last = i + 1 == fixtures.size() || fixtures[i + 1].week != week;
    // The first game is tested before the last, so a week with a single game would be played on
    // the Thursday.
    int offset = !sample.weekdayGames ? 0 : first ? THURSDAY_BEFORE : last ? MONDAY_AFTER : 0;
    days.push_back(daysLater(sunday, offset));
  }
  return days;
}

std::string isoDate(std::int32_t yyyymmdd) {
  CalendarDate d = unpackYyyymmdd(yyyymmdd);
  // Ten characters and the closing null fit: 19940904 becomes "1994-09-04".
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

std::ofstream openCsv(const fs::path& file, const char* header, const std::string& about,
                      const char* teams) {
  // An earlier draft of the same file is emptied here, before any new row is written. The open
  // stream is handed to the caller, whose scope closes it.
  std::ofstream out(file, std::ios::trunc);
  out << "# " << about << "\n# Drafted by draft_season; the teams are named as in " << teams
      << ".\n"
      << header << '\n';
  return out;
}

void writeSchedule(const fs::path& data, const SampleDraft& sample, const League& league,
                   const std::vector<Fixture>& fixtures) {
  std::ofstream out = openCsv(data / sample.thisSeason.file, SCHEDULE_HEADER,
                              "This season's fixtures, week by week.", sample.teams);
  std::vector<std::int32_t> days = gameDays(fixtures, sample, sample.thisSeason);
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    const Fixture& f = fixtures[i];
    out << f.week << ',' << isoDate(days[i]) << ',' << nameOf(league, f.away) << ','
        << nameOf(league, f.home) << '\n';
  }
}

// The dates come from the fixtures and the rest of a row from the games, so games[i] must be the
// result of fixtures[i]. draftSeason keeps them in step by playing the fixtures in order.
void writeResults(const fs::path& data, const SampleDraft& sample, const League& league,
                  const std::vector<Fixture>& fixtures, const std::vector<GameRecord>& games) {
  std::ofstream out =
      openCsv(data / sample.lastSeason.file, RESULTS_HEADER,
              "Last season's results; home_line is the home team's spread.", sample.teams);
  std::vector<std::int32_t> days = gameDays(fixtures, sample, sample.lastSeason);
  for (std::size_t i = 0; i < games.size(); ++i) {
    const GameRecord& g = games[i];
    out << g.week << ',' << isoDate(days[i]) << ',' << nameOf(league, g.awayTeam) << ','
        << nameOf(league, g.homeTeam) << ',' << g.awayPoints << ',' << g.awayRushYards << ','
        << g.awayPassYards << ',' << g.awayTurnovers << ',' << g.homePoints << ','
        << g.homeRushYards << ',' << g.homePassYards << ',' << g.homeTurnovers << ','
        << halfPoints(g.homeLine) << '\n';
  }
}

League readLeague(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  TeamsReading reading = readTeamsSource({file.string(), text});
  // Only the first error is reported; main prints it and ends with status 1.
  if (!reading.errors.empty()) throw std::runtime_error(csvErrorText(reading.errors.front()));
  return reading.teams;
}

// Each season draws from a generator of its own, so a new seed for one leaves the other's file as
// it was. Last season's schedule, strengths and games share one generator, and their order decides
// which draws each gets: swapping two steps changes the results even with the same seed.
void draftSeason(const fs::path& data, const SampleDraft& sample) {
  League league = readLeague(data / sample.teams);

  DraftRandom thisSeason(sample.thisSeason.seed);
  writeSchedule(data, sample, league, draftSchedule(league, sample.thisSeason.plan, thisSeason));

  DraftRandom lastSeason(sample.lastSeason.seed);
  std::vector<Fixture> fixtures = draftSchedule(league, sample.lastSeason.plan, lastSeason);
  Strengths strengths = draftStrengths(static_cast<int>(league.size()), lastSeason);
  std::vector<GameRecord> games;
  for (const Fixture& f : fixtures) games.push_back(playGame(f, strengths, lastSeason));
  writeResults(data, sample, league, fixtures, games);
}

}  // namespace
}  // namespace tallyhawk::sample

int main(int argc, char** argv) {
  using namespace tallyhawk::sample;
  for (const SampleDraft& sample : SAMPLES) {
    // With a wrong argument count the first test skips every sample without touching argv[2], and
    // the loop falls through to the usage message.
    if (argc != 3 || argv[2] != std::string(sample.name)) continue;
    try {
      draftSeason(argv[1], sample);
    } catch (const std::exception& e) {
      std::cerr << "draft_season: " << e.what() << '\n';
      // This season's schedule is written before last season is drafted, so it may already be
      // replaced when a later step fails.
      return 1;
    }
    return 0;
  }
  std::cerr << "usage: draft_season DATA_DIR 1994|2026\n";
  return 2;
}
