// Writes the seeds of the fuzz targets of the shaped files, which the sample season
// has none of: shape files of the classic, the 32-team and a six-team league and a
// bare header; game files empty, with a few games, with the reserved header bytes
// choosing week 5 and team 9, and cut after the header. make_seeds.sh runs it:
//   fuzz_shape_seeds CORPUS-FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "season/season_records.h"
#include "season/shape_file.h"
#include "support/shape_fixture.h"

namespace {

using namespace tallyhawk;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

void writeSeed(const fs::path& folder, const char* name, const Bytes& bytes) {
  fs::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

SeasonShape sixTeams() {
  SeasonShape shape = classicShape();
  shape.teams.resize(6);
  shape.divisions.resize(2);
  shape.thisSeason = {2027, 5, 4, std::vector<std::int32_t>(6)};
  shape.rounds = {{"Final", "Final", 6, {"The Final"}}};
  shape.lastSeason = {2026, 0, 0, {}};
  return testing::filledShape(shape);
}

void putGame(Bytes& bytes, std::optional<RecordPlace> place, const GameRecord& game) {
  ShapedGameBytes image = encodeShapedGame(game);
  std::copy(image.begin(), image.end(), bytes.begin() + place->offset);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_shape_seeds CORPUS-FOLDER\n");
    return 2;
  }
  fs::path corpus = argv[1];
  SeasonShape today = testing::filledShape(thirtyTwoTeamShape());
  fs::path shapes = corpus / "season_shape";
  writeSeed(shapes, "thirty-two", encodeShapeFile(today));
  writeSeed(shapes, "classic", encodeShapeFile(testing::filledShape(classicShape())));
  writeSeed(shapes, "six-teams", encodeShapeFile(sixTeams()));
  Bytes header = encodeShapeFile(today);
  header.resize(SHAPE_HEADER_SIZE);
  writeSeed(shapes, "header-only", header);

  SeasonLayout layout = layoutFor(today, SeasonFormat::Shaped);
  fs::path games = corpus / "shaped_games";
  Bytes empty = newSeasonFileImage(layout, Season::This);
  writeSeed(games, "empty", empty);
  Bytes played = empty;
  GameRecord game{1, 2, 17, 88, 201, 1, 1, 24, 130, 255, 2, -35, 445, 20260910};
  putGame(played, slotPlace(layout, Season::This, 1, 0), game);
  putGame(played, slotPlace(layout, Season::This, 2, 0), game);
  putGame(played, postGamePlace(layout, 1), {0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1000});
  played[homeFieldPlace(layout, 1)->offset] = 3;
  writeSeed(games, "two-games", played);
  Bytes chosen = played;
  chosen[16] = 4;  // week 5
  chosen[17] = 8;  // team 9
  writeSeed(games, "week-5-team-9", chosen);
  Bytes cut = empty;
  cut.resize(GAMES_HEADER_SIZE);
  writeSeed(games, "header-only", cut);
  writeSeed(games, "last-season", newSeasonFileImage(layout, Season::Last));
  return 0;
}
