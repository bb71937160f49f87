#include "exchange/import_plan.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "exchange/csv_out.h"
#include "model/settlement.h"

namespace tallyhawk {
namespace {

// The post-season rounds the public file names, WC to SB, are the season's last four.
constexpr int PUBLIC_ROUNDS = 4;

std::int16_t int16(int value) {
  return static_cast<std::int16_t>(value);
}

// A game once in the whole import: a regular game by its week and teams, a
// post-season game by its number.
using GameKey = std::tuple<int, int, int>;

// One row's game found in the season: the copies the row writes (two for a regular
// game, one for a post-season game) and how to name it in a fault.
struct Target {
  int week = 0;
  GameKey key;
  std::vector<GameRecord*> copies;  // the visitors' copy first
  std::vector<SlotPlace> slots;     // of the copies, in a regular week
  int postGame = 0;
  std::string name;  // "week 3's game Ashby Forge at Ironvale"
};

void setFigures(GameRecord& game, const GameFigures& f) {
  game.awayPoints = int16(f.away.points);
  game.awayRushYards = int16(f.away.rush);
  game.awayPassYards = int16(f.away.pass);
  game.awayTurnovers = int16(f.away.turnovers);
  game.homePoints = int16(f.home.points);
  game.homeRushYards = int16(f.home.rush);
  game.homePassYards = int16(f.home.pass);
  game.homeTurnovers = int16(f.home.turnovers);
}

// Points only: the yards and turnovers of `held` stay.
GameFigures withHeldYards(GameFigures f, const GameRecord& held) {
  f.away = {f.away.points, held.awayRushYards, held.awayPassYards, held.awayTurnovers};
  f.home = {f.home.points, held.homeRushYards, held.homePassYards, held.homeTurnovers};
  return f;
}

struct Planner {
  const SeasonShape& shape;
  bool storesTotals;
  const std::string& file;
  ImportRecords& records;
  ImportPlan plan;
  std::map<GameKey, int> seen;  // the line each game was first on
  std::set<std::pair<int, int>> changedSlots;
  std::set<int> changedPost;
  std::set<std::size_t> settledBets, settledPicks;

  int teams() const { return static_cast<int>(shape.teams.size()); }

  std::string teamText(int team) const {
    return isLeagueTeam(shape, team)
               ? utf8Text(shape.teams[static_cast<std::size_t>(team - 1)].name)
               : "team " + std::to_string(team);
  }
  std::string gameText(int away, int home) const {
    return teamText(away) + " at " + teamText(home);
  }

  void fault(const ImportRow& row, std::string what) {
    plan.errors.push_back({file, row.line, "", std::move(what)});
  }

  GameRecord& slotAt(int team, int slot) {
    return records.games.slots[static_cast<std::size_t>(team - 1)][static_cast<std::size_t>(slot)];
  }

  std::optional<Target> regularGame(const ImportRow& row) {
    const int week = row.week;
    std::string weekText = "week " + std::to_string(week);
    std::optional<int> awaySlot = teamGameSlot(shape, records.games, row.away, week);
    const GameRecord* found = awaySlot ? &slotAt(row.away, *awaySlot) : nullptr;
    if (found == nullptr || found->awayTeam != row.away || found->homeTeam != row.home) {
      std::string what = weekText + " has no game of " + gameText(row.away, row.home);
      if (found != nullptr && found->awayTeam == row.home && found->homeTeam == row.away)
        what += ", only " + gameText(row.home, row.away);
      fault(row, what);
      return std::nullopt;
    }
    Target target{week, {week, row.away, row.home},
                  {},   {},
                  0,    weekText + "'s game " + gameText(row.away, row.home)};
    std::optional<int> homeSlot = teamGameSlot(shape, records.games, row.home, week);
    if (!homeSlot || slotAt(row.home, *homeSlot).awayTeam != row.away ||
        slotAt(row.home, *homeSlot).homeTeam != row.home) {
      fault(row, target.name + " is missing from " + teamText(row.home) + "'s games");
      return std::nullopt;
    }
    target.copies = {&slotAt(row.away, *awaySlot), &slotAt(row.home, *homeSlot)};
    target.slots = {{row.away, *awaySlot}, {row.home, *homeSlot}};
    return target;
  }

  GameRecord& postRecord(int game) {
    return records.games.post[static_cast<std::size_t>(game - 1)];
  }

  // The round's game of these teams, or else its first game without teams, which
  // takes them with no line yet, as the match-up entry leaves it; 0 when there is
  // none, with the fault added: a team plays in another of the round's games, or
  // every game is taken.
  int roundGame(const ImportRow& row, int first, int last, const std::string& roundText) {
    for (int g = first; g <= last; ++g) {
      if (postRecord(g).awayTeam == row.away && postRecord(g).homeTeam == row.home) return g;
    }
    for (int g = first; g <= last; ++g) {
      const GameRecord& game = postRecord(g);
      for (int team : {row.away, row.home}) {
        if (game.awayTeam == 0 || (game.awayTeam != team && game.homeTeam != team)) continue;
        fault(row, teamText(team) + " plays in " + roundText +
                       " already: " + gameText(game.awayTeam, game.homeTeam));
        return 0;
      }
    }
    for (int g = first; g <= last; ++g) {
      GameRecord& game = postRecord(g);
      if (game.awayTeam != 0) continue;
      game.awayTeam = int16(row.away);
      game.homeTeam = int16(row.home);
      game.homeLine = NO_LINE;
      ++plan.counts.matchups;
      markPost(g);
      return g;
    }
    fault(row, roundText + " has no game left for " + gameText(row.away, row.home));
    return 0;
  }

  std::optional<Target> postGame(const ImportRow& row, const PostSeasonRound& round) {
    int first = firstPostGame(shape, round.week);
    int last = first + static_cast<int>(round.gameTitles.size()) - 1;
    std::string roundText = "the " + utf8Text(round.name) + " round";
    int game = roundGame(row, first, last, roundText);
    if (game == 0) return std::nullopt;
    return Target{round.week,
                  {round.week, -game, 0},
                  {&postRecord(game)},
                  {},
                  game,
                  roundText + "'s game " + gameText(row.away, row.home)};
  }

  const PostSeasonRound* publicRound(int round) const {
    int index = static_cast<int>(shape.rounds.size()) - PUBLIC_ROUNDS - 1 + round;
    if (index < 0) return nullptr;
    return &shape.rounds[static_cast<std::size_t>(index)];
  }

  // The public file names its post-season rounds by their game type, so its weeks are
  // regular ones; Tallyhawk's own columns name a round by its week.
  std::optional<Target> findGame(const ImportRow& row) {
    int regularWeeks = shape.thisSeason.regularWeeks;
    if (row.round != REGULAR_ROUND) {
      if (const PostSeasonRound* round = publicRound(row.round)) return postGame(row, *round);
      fault(row, "the season has no post-season round for this row's game type");
      return std::nullopt;
    }
    if (row.week <= regularWeeks) return regularGame(row);
    if (const PostSeasonRound* round = roundOf(shape, row.week); round && !row.pointsOnly)
      return postGame(row, *round);
    std::string weeks =
        row.pointsOnly ? "a regular week of the season (1-" : "a week of the season (1-";
    int last = row.pointsOnly ? regularWeeks : weekCount(shape);
    fault(row,
          "week " + std::to_string(row.week) + " is not " + weeks + std::to_string(last) + ")");
    return std::nullopt;
  }

  void markPost(int game) {
    if (changedPost.insert(game).second) plan.postGames.push_back(game);
  }
  void markChanged(const Target& target) {
    for (const SlotPlace& place : target.slots) {
      if (changedSlots.insert({place.team, place.slot}).second) plan.slots.push_back(place);
    }
    if (target.postGame != 0) markPost(target.postGame);
  }

  static bool played(const Target& target) {
    return std::any_of(target.copies.begin(), target.copies.end(),
                       [](const GameRecord* copy) { return hasStatistics(*copy); });
  }

  void settle(int week, int team, const GameRecord& game) {
    for (std::size_t i : settleBets(records.bets, week, team, game, teams())) settledBets.insert(i);
    for (std::size_t i : settlePicks(records.picks, week, team, game)) settledPicks.insert(i);
  }

  // Both teams confirm the figures in turn, the visitors first: the first
  // confirmation settles from the other copy still as it was when the new one holds
  // no final, as data entry does.
  void enterFigures(const ImportRow& row, const Target& target) {
    GameFigures figures = *row.figures;
    if (row.pointsOnly)
      figures = withHeldYards(figures, settlingCopy(*target.copies.back(), *target.copies.front()));
    GameRecord otherBefore = *target.copies.back();
    for (GameRecord* copy : target.copies) setFigures(*copy, figures);
    settle(target.week, row.away, settlingCopy(*target.copies.front(), otherBefore));
    settle(target.week, row.home, settlingCopy(*target.copies.back(), *target.copies.front()));
    ++plan.counts.figures;
  }

  void setLines(const ImportRow& row, const Target& target) {
    bool stored = false;
    for (GameRecord* copy : target.copies) {
      if (row.homeLineTenths) {
        copy->homeLine = int16(*row.homeLineTenths);
        stored = true;
      }
      if (row.totalTenths && storesTotals) {
        copy->totalLine = int16(*row.totalTenths);
        stored = true;
      }
    }
    if (row.totalTenths && !storesTotals) ++plan.counts.totalsNotStored;
    if (stored) ++plan.counts.lines;
  }

  void enter(const ImportRow& row, const Target& target) {
    bool lines = row.homeLineTenths || row.totalTenths;
    if (!row.figures && lines && played(target)) {
      ++plan.counts.playedLinesKept;
      return;
    }
    if (row.figures || lines) markChanged(target);
    if (lines) setLines(row, target);
    if (row.figures) enterFigures(row, target);
  }

  void check(const ImportRow& row) {
    std::optional<Target> target = findGame(row);
    if (!target) return;
    auto [at, first] = seen.emplace(target->key, row.line);
    if (!first) {
      fault(row, target->name + " is on line " + std::to_string(at->second) + " already");
      return;
    }
    enter(row, *target);
  }
};

}  // namespace

ImportPlan planImport(const SeasonShape& shape, bool storesTotals, const ImportRows& rows,
                      const std::string& file, ImportRecords& records) {
  Planner planner{shape, storesTotals, file, records, {}, {}, {}, {}, {}, {}};
  for (const ImportRow& row : rows.rows) planner.check(row);
  ImportPlan& plan = planner.plan;
  plan.errors.insert(plan.errors.begin(), rows.errors.begin(), rows.errors.end());
  std::stable_sort(plan.errors.begin(), plan.errors.end(),
                   [](const CsvError& a, const CsvError& b) { return a.line < b.line; });
  plan.bets.assign(planner.settledBets.begin(), planner.settledBets.end());
  plan.picks.assign(planner.settledPicks.begin(), planner.settledPicks.end());
  plan.counts.betsSettled = static_cast<int>(plan.bets.size());
  plan.counts.picksSettled = static_cast<int>(plan.picks.size());
  plan.counts.pointsOnly = rows.format == ImportFormat::PublicSchedule && plan.counts.figures > 0;
  plan.counts.otherSeasonRows = rows.otherSeasonRows;
  return plan;
}

}  // namespace tallyhawk
