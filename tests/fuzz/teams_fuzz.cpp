// TEAMS.DAT as any bytes, through its readers: the team names, which are put in
// columns and so must stay 13 cells each, the divisions, and the turnover standings
// that group the teams by them, on a headless screen. Bytes 56-77, which no reader
// uses, choose the division shown.
#include "entry/turnover_standings.h"
#include "fuzz/fuzz_support.h"
#include "season/byte_order.h"
#include "season/season_files.h"
#include "season/shape_file.h"
#include "support/test_run.h"
#include "ui/colour_scheme.h"

namespace tallyhawk::fuzz {
namespace {

constexpr long DIVISION_CHOICE = 56;  // in the unused bytes 56-77

void checkNames(Bytes input) {
  FolderShape folder = readSeasonShape(".");
  promise(!folder.problem, "a classic folder is never refused for its records");
  TeamNames names = teamNamesOf(folder.shape);
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    std::vector<std::uint8_t> bytes = bytesAt(input, teamNameOffset(t), TEAM_NAME_SIZE);
    std::replace(bytes.begin(), bytes.end(), std::uint8_t{0}, std::uint8_t{' '});
    const std::string& name = names[static_cast<std::size_t>(t - 1)];
    promise(name == std::string(bytes.begin(), bytes.end()), "a name is its 13 bytes");
    promise(name.find('\0') == std::string::npos, "a name shows no code-0 cell");
  }
  for (int t : {-1, 0, 1, 28, 29, 32767}) {
    promise(teamName(names, t).size() == TEAM_NAME_SIZE, "every team name is 13 cells");
  }
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    std::vector<std::uint8_t> bytes = bytesAt(input, divisionOffset(t), 2);
    promise(folder.shape.teams[static_cast<std::size_t>(t - 1)].division == getInt16(bytes.data()),
            "a division is its two bytes");
  }
}

void showStandings(int division) {
  testing::TestRun run;
  run.ctx.colours = *schemeColours(3);
  FolderShape folder = readSeasonShape(".");
  followSeason(run.ctx, folder.shape, folder.format);
  for (int i = 0; i < division; ++i) run.console.key(keys::Down);
  run.console.key(keys::Enter);
  promise(run.runUntilWaiting([&] { turnoversCommand(run.ctx); }), "the standings wait");
}

}  // namespace
}  // namespace tallyhawk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tallyhawk;
  using namespace tallyhawk::fuzz;
  Bytes input(data, size);
  writeInput(TEAMS_FILE, input);
  checkNames(input);
  showStandings(choiceByte(input, DIVISION_CHOICE) % DIVISION_COUNT);
  return 0;
}
