// SEASON.DAT as any bytes, through its readers: the decoding of the shape, which
// either names what is wrong or gives a shape every check accepts and that its file
// holds again unchanged; the folder reading, which with game files made for that
// shape gives the same shape; and the shape's weeks, rounds and divisions.
#include <numeric>

#include "fuzz/fuzz_support.h"
#include "season/season_records.h"
#include "season/shape_file.h"

namespace tallyhawk::fuzz {
namespace {

void checkWeeks(const SeasonShape& shape) {
  int weeks = weekCount(shape);
  int games = postGameCount(shape);
  promise(weeks == static_cast<int>(shape.thisSeason.weekDates.size()), "a date for every week");
  for (int w = -1; w <= weeks + 2; ++w) {
    const PostSeasonRound* round = roundOf(shape, w);
    int first = firstPostGame(shape, w);
    promise((round != nullptr) == (w > shape.thisSeason.regularWeeks && w <= weeks),
            "a round in the weeks after the regular ones only");
    promise(round == nullptr || round->week == w, "a week's round is played in it");
    promise(round == nullptr
                ? first == 0
                : first >= 1 && first + static_cast<int>(round->gameTitles.size()) - 1 <= games,
            "a round's games are among the post-season's");
    promise(weekDate(shape, w) == 0 || (w >= 1 && w <= weeks), "no date outside the season");
  }
  for (std::int32_t today : {0, 19000101, 20260913, 99991231}) {
    int week = currentWeekFor(shape, today);
    promise(week >= 1 && week <= weeks, "the current week is one of the season's");
  }
}

void checkDivisions(const SeasonShape& shape) {
  std::size_t teams = 0;
  for (int d = 1; d <= static_cast<int>(shape.divisions.size()); ++d) {
    std::size_t size = divisionTeams(shape, d).size();
    promise(size >= 1, "every division has teams");
    teams += size;
  }
  promise(teams == shape.teams.size(), "every team is in one division");
}

void checkFolder(const SeasonShape& shape) {
  SeasonLayout layout = shapedLayout(countsOf(shape));
  for (Season season : {Season::This, Season::Last})
    writeInput(seasonFileName(layout, season), newSeasonFileImage(layout, season));
  FolderShape read = readSeasonShape(".");
  promise(!read.problem && read.format == SeasonFormat::Shaped && read.shape == shape,
          "a sound shape's folder is read as that shape");
}

}  // namespace
}  // namespace tallyhawk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyhawk;
  using namespace tallyhawk::fuzz;
  Bytes input(data, size);
  folder();  // the minimal season, the current directory
  writeInput(SHAPE_FILE, input);
  ShapeDecoding decoded = decodeShapeFile(input);
  if (decoded.problem) {
    promise(!decoded.problem->empty(), "a problem is said in words");
    FolderShape read = readSeasonShape(".");
    promise(read.problem && read.problem->starts_with("File < SEASON.DAT > "),
            "a damaged shape file is named in its folder's problem");
    return 0;
  }
  const SeasonShape& shape = decoded.shape;
  promise(!shapeProblem(shape), "a decoded shape passes every check");
  promise(encodeShapeFile(shape).size() == size, "the shape's file has the input's length");
  promise(decodeShapeFile(encodeShapeFile(shape)).shape == shape,
          "the shape's file holds it again");
  checkWeeks(shape);
  checkDivisions(shape);
  checkFolder(shape);
  return 0;
}
