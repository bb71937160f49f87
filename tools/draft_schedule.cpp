#include "draft_schedule.h"

#include <algorithm>
#include <optional>
#include <set>
#include <span>

namespace tallyhawk::sample {
namespace {

constexpr int GAMES_TAKEN_PER_DONOR = 2;
constexpr int TEAMS_RESTING_IN_BYE_WEEK = 4;
constexpr int DIVISION_SCORE = 3;
constexpr int CONFERENCE_SCORE = 1;

// The rounds that give up games to a bye week: each gives two, on four teams.
int donorsPerByeWeek(const League& league) {
  return (static_cast<int>(league.size()) - TEAMS_RESTING_IN_BYE_WEEK) /
         (2 * GAMES_TAKEN_PER_DONOR);
}

// The divisions of the first conference: the first half.
int conferenceDivisions(const League& league) {
  int divisions = 0;
  for (const LeagueTeam& team : league) divisions = std::max(divisions, team.division);
  return divisions / 2;
}

struct Pairing {
  int a = 0;
  int b = 0;
};
using Round = std::vector<Pairing>;

// The circle method: one team stays put, the others turn one place a round.
std::vector<Round> roundRobin(const std::vector<int>& teams) {
  int turning = static_cast<int>(teams.size()) - 1;
  auto team = [&](int position) { return teams[static_cast<std::size_t>(position)]; };
  std::vector<Round> rounds;
  for (int r = 0; r < turning; ++r) {
    Round round{{teams.back(), team(r)}};
    for (int k = 1; k <= turning / 2; ++k) {
      round.push_back({team((r + k) % turning), team((r - k + turning) % turning)});
    }
    rounds.push_back(round);
  }
  return rounds;
}

int roundScore(const Round& round, const League& league) {
  auto division = [&](int t) { return league[static_cast<std::size_t>(t - 1)].division; };
  int score = 0;
  int conference = conferenceDivisions(league);
  for (const Pairing& game : round) {
    int da = division(game.a), db = division(game.b);
    if (da == db) score += DIVISION_SCORE;
    if ((da <= conference) == (db <= conference)) score += CONFERENCE_SCORE;
  }
  return score;
}

std::vector<Round> chooseRounds(std::vector<Round> rounds, const League& league, int games) {
  std::stable_sort(rounds.begin(), rounds.end(), [&](const Round& x, const Round& y) {
    return roundScore(x, league) > roundScore(y, league);
  });
  rounds.resize(static_cast<std::size_t>(games));
  return rounds;
}

// Moves two games of a donor round, on teams not yet in the new week, into it;
// false when the donor has no such games left.
bool takeGames(Round& donor, Round& week, std::set<int>& busy, DraftRandom& random) {
  for (int taken = 0; taken < GAMES_TAKEN_PER_DONOR; ++taken) {
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < donor.size(); ++i) {
      if (!busy.contains(donor[i].a) && !busy.contains(donor[i].b)) free.push_back(i);
    }
    if (free.empty()) return false;
    std::size_t pick = free[static_cast<std::size_t>(random.below(static_cast<int>(free.size())))];
    busy.insert({donor[pick].a, donor[pick].b});
    week.push_back(donor[pick]);
    donor.erase(donor.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return true;
}

// A week of games taken from the donor rounds, two each. The last donors may have
// no game left on free teams; then the draw starts again from the donors as
// they were.
Round byeWeek(std::span<Round> donors, DraftRandom& random) {
  for (;;) {
    std::vector<Round> trial(donors.begin(), donors.end());
    Round week;
    std::set<int> busy;
    bool complete = std::all_of(trial.begin(), trial.end(),
                                [&](Round& donor) { return takeGames(donor, week, busy, random); });
    if (complete) {
      std::copy(trial.begin(), trial.end(), donors.begin());
      return week;
    }
  }
}

// The rounds become games + byeWeeks weeks, the weeks with byes from firstRestWeek on.
std::vector<Round> layOutWeeks(std::vector<Round> rounds, const SchedulePlan& plan, int donorCount,
                               DraftRandom& random) {
  std::vector<Round> resting;
  auto donorsOf = static_cast<std::size_t>(donorCount);
  for (int b = 0; b < plan.byeWeeks; ++b) {
    std::span<Round> donors(rounds.data() + b * donorCount, donorsOf);
    resting.push_back(byeWeek(donors, random));
  }
  auto firstFull = rounds.begin() + plan.byeWeeks * donorCount;
  resting.insert(resting.end(), rounds.begin(), firstFull);
  std::vector<Round> full(firstFull, rounds.end());
  random.shuffle(resting);
  random.shuffle(full);
  auto restAt = full.begin() + std::min<std::ptrdiff_t>(plan.firstRestWeek - 1,
                                                        static_cast<std::ptrdiff_t>(full.size()));
  full.insert(restAt, resting.begin(), resting.end());
  return full;
}

// Where each team has played so far: its side in each week once decided.
class Sides {
 public:
  enum Side { Open, Home, Away };
  Sides(int teams, int weeks)
      : side_(static_cast<std::size_t>(teams) + 1,
              std::vector<Side>(static_cast<std::size_t>(weeks) + 2, Open)) {}
  void set(int team, int week, Side side) { at(team, week) = side; }
  // How well playing this side in this week breaks up runs: +1 for each
  // neighbouring week played on the other side, -1 for each on the same side.
  int fit(int team, int week, Side side) {
    int score = 0;
    for (int neighbour : {week - 1, week + 1}) {
      Side there = at(team, neighbour);
      if (there != Open) score += there == side ? -1 : 1;
    }
    return score;
  }

 private:
  Side& at(int team, int week) {
    return side_[static_cast<std::size_t>(team)][static_cast<std::size_t>(week)];
  }
  std::vector<std::vector<Side>> side_;
};

std::vector<Fixture> unhostedGames(const std::vector<Round>& weeks) {
  std::vector<Fixture> games;
  for (std::size_t w = 0; w < weeks.size(); ++w) {
    for (const Pairing& p : weeks[w]) games.push_back({static_cast<int>(w) + 1, p.a, p.b});
  }
  return games;
}

// The games while their hosts are being decided.
class Hosting {
 public:
  Hosting(std::vector<Fixture> games, int teams, int weeks, DraftRandom& random)
      : games_(std::move(games)),
        gamesOf_(static_cast<std::size_t>(teams) + 1),
        hosted_(games_.size(), false),
        sides_(teams, weeks),
        random_(random) {
    for (std::size_t g = 0; g < games_.size(); ++g) {
      gamesOf_[static_cast<std::size_t>(games_[g].away)].push_back(g);
      gamesOf_[static_cast<std::size_t>(games_[g].home)].push_back(g);
    }
  }

  // Of the team's games without a host, one that best breaks up runs of home or
  // away games for both teams if the team visits; nothing when none is left.
  std::optional<std::size_t> bestOpen(int team) {
    std::vector<std::size_t> best;
    int bestFit = 0;
    for (std::size_t g : gamesOf_[static_cast<std::size_t>(team)]) {
      if (hosted_[g]) continue;
      const Fixture& game = games_[g];
      int fit = sides_.fit(team, game.week, Sides::Away) +
                sides_.fit(opponent(game, team), game.week, Sides::Home);
      if (best.empty() || fit > bestFit) {
        best.clear();
        bestFit = fit;
      }
      if (fit == bestFit) best.push_back(g);
    }
    if (best.empty()) return std::nullopt;
    return best[static_cast<std::size_t>(random_.below(static_cast<int>(best.size())))];
  }

  // The team visits; the host, where the trail goes on, is returned.
  int visit(std::size_t g, int team) {
    Fixture& game = games_[g];
    int host = opponent(game, team);
    game = {game.week, team, host};
    sides_.set(team, game.week, Sides::Away);
    sides_.set(host, game.week, Sides::Home);
    hosted_[g] = true;
    return host;
  }

  const std::vector<Fixture>& games() const { return games_; }

 private:
  static int opponent(const Fixture& game, int team) { return game.away + game.home - team; }

  std::vector<Fixture> games_;
  std::vector<std::vector<std::size_t>> gamesOf_;
  std::vector<bool> hosted_;
  Sides sides_;
  DraftRandom& random_;
};

// With an even number of games a team, a trail of games without hosts that leaves a
// team always comes back to where it started, and each team it passes visits for
// one game and hosts the next; with an odd number a trail ends at another team,
// which is one game from even.
std::vector<Fixture> hostGames(const std::vector<Round>& weeks, int teams, DraftRandom& random) {
  Hosting hosting(unhostedGames(weeks), teams, static_cast<int>(weeks.size()), random);
  for (int start = 1; start <= teams; ++start) {
    int team = start;
    while (std::optional<std::size_t> g = hosting.bestOpen(team)) team = hosting.visit(*g, team);
  }
  std::vector<Fixture> games = hosting.games();
  std::stable_sort(games.begin(), games.end(), [](const Fixture& x, const Fixture& y) {
    return x.week != y.week ? x.week < y.week : x.away < y.away;
  });
  return games;
}

}  // namespace

std::vector<Fixture> draftSchedule(const League& league, const SchedulePlan& plan,
                                   DraftRandom& random) {
  std::vector<int> teams;
  for (const LeagueTeam& team : league) teams.push_back(team.number);
  random.shuffle(teams);
  std::vector<Round> rounds = chooseRounds(roundRobin(teams), league, plan.games);
  random.shuffle(rounds);
  return hostGames(layOutWeeks(rounds, plan, donorsPerByeWeek(league), random),
                   static_cast<int>(league.size()), random);
}

}  // namespace tallyhawk::sample
