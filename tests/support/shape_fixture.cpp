/*
 * Completes season shapes and writes their files for tests. A caller sets the years, the teams and
 * the number of weeks; filledShape supplies names, codes, divisions and dates, and
 * writeShapedSeason stores the result with blank game files.
 */
#include "support/shape_fixture.h"

#include <fstream>
#include <stdexcept>

#include "season/season_records.h"
#include "season/shape_file.h"
#include "text/dates.h"

namespace tallyhawk::testing {
namespace {

constexpr int DAYS_A_WEEK = 7;
constexpr int SEPTEMBER = 9;
constexpr int FIRST_DAY = 7;

std::vector<std::int32_t> weeklyDates(int year, std::size_t weeks) {
  std::vector<std::int32_t> dates;
  // Four weeks of 1994 give 19940907, 19940914, 19940921 and 19940928; a fifth would be 19941005.
  for (std::int32_t date = packYyyymmdd({year, SEPTEMBER, FIRST_DAY}); dates.size() < weeks;
       date = weekAfter(date))
    dates.push_back(date);
  return dates;
}

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::int32_t weekAfter(std::int32_t yyyymmdd) {
  CalendarDate d = unpackYyyymmdd(yyyymmdd);
  d.day += DAYS_A_WEEK;
  if (d.day > daysInMonth(d.year, d.month)) {
    // The old month's length must come off before the month moves on. One step is enough, as seven
    // days are shorter than a month: 29 December 2026 becomes day 36, then 5 January 2027.
    d.day -= daysInMonth(d.year, d.month);
    if (++d.month > 12) d.month = 1, ++d.year;
  }
  return packYyyymmdd(d);
}

SeasonShape filledShape(SeasonShape shape) {
  int divisions = static_cast<int>(shape.divisions.size());
  for (LeagueTeam& team : shape.teams) {
    team.name = "Team " + std::to_string(team.number);
    team.code = "T" + std::to_string(team.number);
    // Zero means not yet placed; a division already set is kept. With four divisions, team 5 goes
    // to division 1.
    if (team.division == 0) team.division = (team.number - 1) % divisions + 1;
  }
  shape.thisSeason.weekDates =
      weeklyDates(shape.thisSeason.year, shape.thisSeason.weekDates.size());
  shape.lastSeason.weekDates =
      weeklyDates(shape.lastSeason.year, shape.lastSeason.weekDates.size());
  return shape;
}

void writeShapedSeason(const std::filesystem::path& folder, const SeasonShape& shape) {
  // A refused shape throws before either game file is written.
  if (auto problem = writeSeasonShape(folder, shape)) throw std::invalid_argument(*problem);
  SeasonLayout layout = shapedLayout(countsOf(shape));
  for (Season season : {Season::This, Season::Last})
    writeBytes(folder / seasonFileName(layout, season), newSeasonFileImage(layout, season));
}

}  // namespace tallyhawk::testing
