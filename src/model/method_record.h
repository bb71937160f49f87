// The record of a walked season: won, lost and pushed for each row, the agreed play
// split by its edge, how often the methods agreed, and the figures the record is
// read by: the win percentage of decided plays, the units won risking one unit a
// play at a vigorish charged on losses (at 10 %: a win +1.00, a loss -1.10) and the
// win rate that breaks even at that vigorish. Units are kept in thousandths and
// percentages in hundredths, whole numbers, so a record adds up exactly.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/method_walk.h"

namespace tallyhawk {

struct PlayTally {
  int won = 0;
  int lost = 0;
  int pushed = 0;
  friend bool operator==(const PlayTally&, const PlayTally&) = default;
};

// The agreed play by how far both methods' margins beat the spread.
enum class EdgeBand : std::size_t { Under3, From3To7, Over7 };
inline constexpr std::size_t EDGE_BANDS = 3;
EdgeBand edgeBand(float edge);  // below 3; 3 to 7, both included; above 7

struct MethodRecord {
  std::array<PlayTally, RECORD_ROWS> rows{};
  std::array<PlayTally, EDGE_BANDS> agreedByEdge{};
  int games = 0;        // walked
  int agreedGames = 0;  // of them, those where the methods agreed
  int firstWeek = 0;    // the weeks of the walked games; 0 without any
  int lastWeek = 0;

  const PlayTally& row(RecordRow r) const { return rows[static_cast<std::size_t>(r)]; }
};

MethodRecord tallyWalk(const std::vector<WalkedGame>& walk);

inline constexpr int UNIT_THOUSANDTHS = 1000;
// Won units less lost units and their vigorish (vigTenths: tenths of a percent).
std::int64_t unitsWon(const PlayTally& tally, int vigTenths);
// Won of won and lost, in hundredths of a percent, half up; nothing without either.
std::optional<int> winPercent(const PlayTally& tally);
// (1 + v) / (2 + v) in hundredths of a percent, half up: 5238 at 10 %.
int breakEvenPercent(int vigTenths);

}  // namespace tallyhawk
