// The reports' season for one test: a temporary folder with eight named teams, the
// current week 5 dated 941002, and bets and picks files written record by record;
// the run state set up as start-up and the report choice leave it (scheme 3).
#pragma once

#include <string>
#include <vector>

#include "season/records.h"
#include "session/context.h"
#include "support/season_fixture.h"

namespace tallyhawk::testing {

inline constexpr int REPORT_WEEK = 5;
inline constexpr std::int32_t REPORT_WEEK_DATE = 941002;

// Bets 1-9 and picks 1-6 of the fixture.
std::vector<BetRecord> fixtureBets();
std::vector<PickRecord> fixturePicks();
// A pick as (week, pickKind, pickTeam, otherTeam, lineTenths, pickPoints, otherPoints).
PickRecord pick(std::int16_t week, std::int16_t kind, std::int16_t team, std::int16_t other,
                std::int16_t lineTenths, std::int16_t points, std::int16_t otherPoints);

struct ReportSeason {
  SeasonFolder folder;

  explicit ReportSeason(Context& ctx);
  // Another run over the same folder, set up alike.
  void prepare(Context& ctx) const;
  void writeBets(const std::vector<BetRecord>& bets);
  void writePicks(const std::vector<PickRecord>& picks);
  std::vector<std::uint8_t> betBytes() const { return folder.readFile("BETS94P.DAT"); }
};

}  // namespace tallyhawk::testing
