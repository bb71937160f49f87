/*
 * Keeps one season folder for the whole run and lets a target put its input there, work out the
 * bytes a reader should return and stop on a mismatch. The first call that needs the folder makes
 * it, so a target writes its input before it opens a file by name. A file written for one input
 * stays until a later one replaces it.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "season/shape_file.h"
#include "text/dates.h"

namespace tallyhawk::fuzz {

testing::SeasonFolder& folder() {
  // Destroyed at exit, which takes the folder away.
  static std::unique_ptr<testing::SeasonFolder> made = [] {
    auto f = std::make_unique<testing::SeasonFolder>();
    f->writeMinimalSeason();
    return f;
  }();
  return *made;
}

void writeInput(const std::string& name, Bytes input) {
  folder().writeFile(name, {input.begin(), input.end()});
}

std::vector<std::uint8_t> bytesAt(Bytes input, long offset, std::size_t length) {
  std::vector<std::uint8_t> bytes(length, 0);
  for (std::size_t i = 0; i < length; ++i) {
    std::size_t at = static_cast<std::size_t>(offset) + i;
    // A negative offset becomes a huge unsigned number that can wrap back into the input: from -5,
    // i = 5 gives 0. The sign test keeps those bytes zero.
    if (offset >= 0 && at < input.size()) bytes[i] = input[at];
  }
  return bytes;
}

int choiceByte(Bytes input, long offset) {
  std::size_t at = static_cast<std::size_t>(offset);
  // With 300 bytes and an offset of 400 the result is 300 % 256 = 44.
  return at < input.size() ? input[at] : static_cast<int>(input.size() % 256);
}

void promise(bool kept, const char* what) {
  if (kept) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

void checkClassicDates(Season season, std::size_t weeks) {
  constexpr std::int32_t LARGEST_DATE = 999999;  // six digits
  FolderShape folder = readSeasonShape(".");
  promise(!folder.problem, "a classic folder is never refused for its records");
  const std::vector<std::int32_t>& dates = weeksOf(folder.shape, season).weekDates;
  promise(dates.size() == weeks, "every week of the season dated");
  for (std::int32_t date : dates) {
    promise(sixDigitDate(date) >= 0 && sixDigitDate(date) <= LARGEST_DATE, "a six-digit date");
    // The round trip shows that six digits lose nothing of the date.
    promise(fullDate(sixDigitDate(date)) == date, "a whole date of six digits");
  }
}

const TeamNames& minimalTeamNames() {
  static const TeamNames names = [] {
    TeamNames made;
    for (int t = 1; t <= TEAM_COUNT; ++t) {
      std::string name = "Team " + std::to_string(t);
      name.resize(13, ' ');
      made.push_back(name);
    }
    return made;
  }();
  return names;
}

}  // namespace tallyhawk::fuzz
