#include "reports/report_fixture.h"

#include "season/byte_order.h"
#include "season/file_layout.h"
#include "season/season_files.h"
#include "support/folder_season.h"

namespace tallyhawk::testing {
namespace {

const char* const NAMES[] = {"Alder Owls", "Birch Elks",    "Cedar Moles", "Dover Wasps",
                             "Elm Otters", "Fenwick Crows", "Glen Herons", "Hale Lynxes"};

std::vector<std::uint8_t> teamsFile() {
  std::vector<std::uint8_t> teams(442, ' ');
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    putInt16(teams.data() + divisionOffset(t), static_cast<std::int16_t>(1 + (t - 1) % 6));
    std::string name = t <= 8 ? NAMES[t - 1] : "Team " + std::to_string(t);
    std::copy(name.begin(), name.end(), teams.begin() + teamNameOffset(t));
  }
  return teams;
}

}  // namespace

std::vector<BetRecord> fixtureBets() {
  return {
      {5, -1, -1, 1, 24, 2, 17, -1, -35, 110, 100}, {5, -1, 1, 3, 10, 4, 21, 0, 70, 250, 100},
      {5, 1, -1, 1, 24, 2, 17, 1, 415, 100, 45},    {5, 2, 2, 1, 24, 2, 17, 1, 410, 200, 100},
      {4, -1, -1, 5, 20, 6, 21, 0, 30, 1000, 100},  {5, 0, 0, 5, 0, 6, 0, 0, 0, 999, 100},
      {5, -1, 0, 5, 0, 6, 0, 0, 0, 32750, 100},     {3, 1, 1, 2, 20, 1, 24, 1, 450, 100, 45},
      {5, 2, 0, 6, 0, 5, 0, 1, 445, 75, 100},
  };
}

PickRecord pick(std::int16_t week, std::int16_t kind, std::int16_t team, std::int16_t other,
                std::int16_t lineTenths, std::int16_t points, std::int16_t otherPoints) {
  return {week, kind, team, other, lineTenths, 0, -1, 11, points, otherPoints};
}

std::vector<PickRecord> fixturePicks() {
  return {pick(5, -1, 1, 2, -35, 24, 17), pick(5, 0, 3, 4, 70, 10, 21),
          pick(5, 1, 6, 5, 0, 0, 0),      pick(5, 0, 5, 6, 30, 0, 0),
          pick(4, -1, 2, 1, -30, 0, 0),   pick(5, -1, 8, 7, -30, 20, 17)};
}

ReportSeason::ReportSeason(Context& ctx) {
  folder.writeFile(TEAMS_FILE, teamsFile());
  prepare(ctx);
}

void ReportSeason::prepare(Context& ctx) const {
  ctx.teamNames = classicTeamNames();
  ctx.colours = *schemeColours(3);
  ctx.currentWeek = REPORT_WEEK;
  setSixDigitWeekDate(ctx, REPORT_WEEK, REPORT_WEEK_DATE);
  ctx.helpTopic = 245;
}

void ReportSeason::writeBets(const std::vector<BetRecord>& bets) {
  std::vector<std::uint8_t> bytes;
  for (const BetRecord& bet : bets) {
    BetBytes record = encodeBet(bet);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  folder.writeFile(BETS_FILE, bytes);
}

void ReportSeason::writePicks(const std::vector<PickRecord>& picks) {
  std::vector<std::uint8_t> bytes;
  for (const PickRecord& p : picks) {
    PickBytes record = encodePick(p);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  folder.writeFile(PICKS_FILE, bytes);
}

}  // namespace tallyhawk::testing
