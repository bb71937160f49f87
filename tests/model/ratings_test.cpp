/*
 * Checks the two stages of rating a matchup: picking each team's games from the season files and
 * summing them, then turning the two sets of totals into ratings. The file tests fill team blocks
 * in a season folder, set the run state in ctx and compare the result with sums made straight from
 * statsOf or worked out by hand. The RateTotals tests hand made-up totals to rateTotals without
 * any files, so that a single rounding, 16-bit limit or zero divisor decides the result. The local
 * gatherMatchup and rateMatchup reopen the files on each call, so a test may rewrite the folder
 * between calls.
 */
#include "model/ratings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "season/byte_order.h"
#include "season/file_layout.h"
#include "support/season_fixture.h"

namespace tallyhawk {

// GoogleTest finds PrintTo through the namespace of the printed type, so both overloads stand in
// tallyhawk and not in the unnamed namespace below.
void PrintTo(const TeamTotals& t, std::ostream* out) {
  *out << "{games " << t.games << ", for " << t.pointsFor << "/" << t.rushFor << "/" << t.passFor
       << "/" << t.giveaways << ", against " << t.pointsAgainst << "/" << t.rushAgainst << "/"
       << t.passAgainst << "/" << t.takeaways << "}";
}

void PrintTo(const MatchupRating& r, std::ostream* out) {
  *out << "{Pts/Yd " << r.homePtsYd << "-" << r.awayPtsYd << ", Sum/Avg " << r.homeSumAvg << "-"
       << r.awaySumAvg << ", total " << r.predictedTotal << ", games " << r.homeGames << "-"
       << r.awayGames << ", net " << r.homeNetTurnovers << "/" << r.awayNetTurnovers << ", HFA "
       << r.homeField << "}";
}

namespace {

constexpr int HOME = 1;
constexpr int AWAY = 2;

// --- gathering from season files ---

struct SideStats {
  int points, rush, pass, turnovers;
};
// Seen from the team that owns the slot, not as home and visitors; gameOf turns it round when the
// team is away.
struct SlotStats {
  SideStats own, opponent;
};

// Figures that differ by team, season and slot, so a wrong choice of games shows.
SlotStats statsOf(int team, bool lastSeason, int slot) {
  // Team 1 has a base of 3 this season and 53 last season. Its slot 2 gives 10 + 2 + 3 = 15
  // points, 107 rushing and 179 passing yards this season, but 65 points last season.
  int base = (lastSeason ? 50 : 0) + 3 * team;
  return {{10 + slot + base, 90 + 7 * slot + base, 150 + 13 * slot + base, slot % 3},
          {7 + 2 * slot + base, 80 + 5 * slot + base, 170 + 11 * slot + base, (slot + 1) % 4}};
}

// The team is at home in even slots and away in odd ones.
GameRecord gameOf(int team, int week, const SlotStats& s, bool atHome) {
  // Opponents are teams 11 to 27 over weeks 1 to 17, so they never coincide with HOME or AWAY.
  int opponent = 10 + week;
  const SideStats& home = atHome ? s.own : s.opponent;
  const SideStats& away = atHome ? s.opponent : s.own;
  GameRecord g;
  g.week = static_cast<std::int16_t>(week);
  g.homeTeam = static_cast<std::int16_t>(atHome ? team : opponent);
  g.awayTeam = static_cast<std::int16_t>(atHome ? opponent : team);
  g.homePoints = static_cast<std::int16_t>(home.points);
  g.homeRushYards = static_cast<std::int16_t>(home.rush);
  g.homePassYards = static_cast<std::int16_t>(home.pass);
  g.homeTurnovers = static_cast<std::int16_t>(home.turnovers);
  g.awayPoints = static_cast<std::int16_t>(away.points);
  g.awayRushYards = static_cast<std::int16_t>(away.rush);
  g.awayPassYards = static_cast<std::int16_t>(away.pass);
  g.awayTurnovers = static_cast<std::int16_t>(away.turnovers);
  return g;
}

// Sixteen games in week order around the bye, every one with statistics entered.
void writeBlock(testing::SeasonFolder& folder, int team, int byeWeek, bool lastSeason) {
  for (int slot = 0; slot < SLOTS_PER_TEAM; ++slot) {
    // With a bye in week 9, slots 0-7 hold weeks 1-8 and slot 8 jumps to week 10, so slot 15 is
    // week 17. A bye of 18 is never reached and gives weeks 1-16 without a gap.
    int week = slot + 1 < byeWeek ? slot + 1 : slot + 2;
    folder.setSlot(team, slot, gameOf(team, week, statsOf(team, lastSeason, slot), slot % 2 == 0),
                   lastSeason);
  }
}

void setHomeField(testing::SeasonFolder& folder, int team, int points) {
  // The whole file is read, two bytes are changed and all of it is written back, so games already
  // set in the schedule stay.
  std::vector<std::uint8_t> bytes = folder.readFile(SCHEDULE_FILE);
  putInt16(bytes.data() + homeFieldOffset(team), static_cast<std::int16_t>(points));
  folder.writeFile(SCHEDULE_FILE, bytes);
}

// Both ends are included: slotsDown(15, 5) is eleven slots. It is empty when `from` is below `to`.
std::vector<int> slotsDown(int from, int to) {
  std::vector<int> slots;
  for (int s = from; s >= to; --s) slots.push_back(s);
  return slots;
}

// The totals the named games add up to, summed straight from their figures.
TeamTotals expectedTotals(int team, const std::vector<int>& thisSeason,
                          const std::vector<int>& lastSeason) {
  TeamTotals t;
  auto sum = [](std::int16_t& total, int figure) {  // wraps, as the program's sums do
    total = static_cast<std::int16_t>(total + figure);
  };
  auto add = [&](const SlotStats& s) {
    ++t.games;
    sum(t.pointsFor, s.own.points), sum(t.rushFor, s.own.rush), sum(t.passFor, s.own.pass);
    sum(t.giveaways, s.own.turnovers);
    sum(t.pointsAgainst, s.opponent.points), sum(t.rushAgainst, s.opponent.rush);
    sum(t.passAgainst, s.opponent.pass), sum(t.takeaways, s.opponent.turnovers);
  };
  // The order of the slots does not matter, as wrapped sums come out the same in any order; only
  // the choice of games does.
  for (int slot : thisSeason) add(statsOf(team, false, slot));
  for (int slot : lastSeason) add(statsOf(team, true, slot));
  return t;
}

// The run state's three values a rating reads, and the files opened as a command would.
struct RatingRun {
  int currentWeek = 1;
  int previousGamesUsed = 11;
  bool lastYearStats = false;
  // Built anew on each call, so a test can change the fields between two ratings. The neutral week
  // comes from the classic season shape.
  RatingOptions options() const {
    return {currentWeek, previousGamesUsed, lastYearStats, neutralWeek(classicShape())};
  }
};

// Shares its name with the function under test and is told apart by the RatingRun argument.
// lastSeason is passed in empty, so last season's file is touched only if the gathering asks for
// it; the cases that remove that file depend on this.
MatchupTotals gatherMatchup(const RatingRun& run, int home, int away) {
  SeasonFile schedule = openSeason(classicLayout(), Season::This);
  std::optional<SeasonFile> lastSeason;
  return gatherMatchup(schedule, lastSeason, run.options(), home, away);
}

MatchupRating rateMatchup(const RatingRun& run, int home, int away) {
  SeasonFile schedule = openSeason(classicLayout(), Season::This);
  std::optional<SeasonFile> lastSeason;
  return rateMatchup(schedule, lastSeason, run.options(), home, away);
}

struct RatingsFiles : ::testing::Test {
  testing::SeasonFolder folder;
  RatingRun ctx;
  void SetUp() override { folder.writeMinimalSeason(); }
  void setBlocks(int homeBye, int awayBye) {
    writeBlock(folder, HOME, homeBye, false);
    writeBlock(folder, AWAY, awayBye, false);
    // Last season has no bye inside its sixteen games, so its slots 0-15 are simply weeks 1-16.
    writeBlock(folder, HOME, 18, true);
    writeBlock(folder, AWAY, 18, true);
  }
};

TEST_F(RatingsFiles, GathersTheMostRecentGamesBeforeTheCurrentWeek) {
  struct Case {
    const char* name;
    int week, gamesUsed;
    bool lastYear;
    int homeBye, awayBye;
    std::vector<int> homeThis, homeLast, awayThis, awayLast;
    // Defaulted, so the rows that need last season's file can leave it out.
    bool lastSeasonFileRemoved = false;  // proves it is not read
  };
  // In week 7 the home team, with its bye in week 12, has played weeks 1-6 in slots 0-5 and needs
  // 11 - 6 = 5 more, slots 15-11 of last season. The visitors had their bye in week 3, so week 6
  // is slot 4: five games, and six from last season. In week 15 the home team's bye in week 5 puts
  // week 14 in slot 12, and slots 12-2 already make eleven; the visitors' bye is still ahead, so
  // theirs are slots 13-3.
  const std::vector<Case> cases = {
      {"week 1: last season's final eleven",
       1,
       11,
       true,
       9,
       9,
       {},
       slotsDown(15, 5),
       {},
       slotsDown(15, 5)},
      {"week 7: six games and five from last season; the current week's game is entered but "
       "unused",
       7, 11, true, 12, 3, slotsDown(5, 0), slotsDown(15, 11), slotsDown(4, 0), slotsDown(15, 10)},
      {"switch off: only this season's games",
       7,
       11,
       false,
       12,
       3,
       slotsDown(5, 0),
       {},
       slotsDown(4, 0),
       {},
       true},
      {"a bye before the current week is no gap; complete teams read nothing more",
       15,
       11,
       true,
       5,
       16,
       slotsDown(12, 2),
       {},
       slotsDown(13, 3),
       {},
       true},
      {"four games used", 10, 4, true, 4, 11, slotsDown(7, 4), {}, slotsDown(8, 5), {}, true},
      {"post-season: the regular season's last games",
       18,
       11,
       true,
       9,
       9,
       slotsDown(15, 5),
       {},
       slotsDown(15, 5),
       {}},
  };
  for (const Case& c : cases) {
    setBlocks(c.homeBye, c.awayBye);
    // Must follow setBlocks, which writes last season's slots into this file.
    if (c.lastSeasonFileRemoved) folder.remove(LAST_SEASON_FILE);
    ctx.currentWeek = c.week;
    ctx.previousGamesUsed = c.gamesUsed;
    ctx.lastYearStats = c.lastYear;
    MatchupTotals got = gatherMatchup(ctx, HOME, AWAY);
    EXPECT_EQ(got.home, expectedTotals(HOME, c.homeThis, c.homeLast)) << c.name;
    EXPECT_EQ(got.away, expectedTotals(AWAY, c.awayThis, c.awayLast)) << c.name;
    // Brings back the removed file, so the next case can write its blocks.
    folder.writeMinimalSeason();
  }
}

TEST_F(RatingsFiles, SumsWrapAsSixteenBitIntegers) {
  for (int slot = 0; slot < SLOTS_PER_TEAM; ++slot) {
    GameRecord g;
    g.week = static_cast<std::int16_t>(slot + 1);
    g.homeTeam = HOME;
    g.awayTeam = AWAY;
    // Only slots 14 and 15 carry yards, and both fall in the last eleven games: 20000 + 20000 -
    // 65536 = -25536.
    g.homePassYards = slot >= 14 ? 20000 : 0;
    folder.setSlot(HOME, slot, g);
  }
  ctx.currentWeek = 18;
  EXPECT_EQ(gatherMatchup(ctx, HOME, AWAY).home.passFor, -25536);
}

TEST_F(RatingsFiles, TheFinalIsOnNeutralGround) {
  setHomeField(folder, HOME, 3);
  // The visitors' value differs, so a rating that read the wrong team would show 7.
  setHomeField(folder, AWAY, 7);
  // The first pair names its type so that the plain braces after it can convert. Weeks 18 and 20
  // are post-season too but keep the home field; only week 21 is neutral.
  for (auto [week, expected] : {std::pair{17, 3}, {18, 3}, {20, 3}, {21, 0}}) {
    ctx.currentWeek = week;
    EXPECT_EQ(gatherMatchup(ctx, HOME, AWAY).homeField, expected) << week;
    EXPECT_EQ(rateMatchup(ctx, HOME, AWAY).homeField, expected) << week;
  }
}

TEST_F(RatingsFiles, ElevenGamesEachFromTheSeasonFiles) {
  writeBlock(folder, HOME, 9, false);
  writeBlock(folder, AWAY, 9, false);
  for (int team : {HOME, AWAY}) {
    for (int slot = 0; slot < SLOTS_PER_TEAM; ++slot) {
      // Records without figures still count as games: both teams are expected to show 11, though
      // only slot 15 will hold statistics.
      GameRecord g;
      g.week = static_cast<std::int16_t>(slot < 8 ? slot + 1 : slot + 2);
      g.homeTeam = static_cast<std::int16_t>(team);
      g.awayTeam = 20;
      folder.setSlot(team, slot, g);
    }
  }
  GameRecord home;  // all the home team's figures in its last game
  home.week = 17, home.homeTeam = HOME, home.awayTeam = 20;
  home.homePoints = 250, home.homeRushYards = 1300, home.homePassYards = 2200;
  home.homeTurnovers = 22, home.awayTurnovers = 11;  // one takeaway and two giveaways a game
  folder.setSlot(HOME, 15, home);
  GameRecord away;  // the visitors allowed 1100 + 2300 yards
  away.week = 17, away.homeTeam = 20, away.awayTeam = AWAY;
  away.homeRushYards = 1100, away.homePassYards = 2300;
  folder.setSlot(AWAY, 15, away);
  setHomeField(folder, HOME, 3);
  ctx.currentWeek = 18;
  // The same figures as the first RateTotals case, this time from files. (3500 + 3400) / 22 =
  // 313.6 rounds to 314 yards, and 314 x 250 / 3500 + .5 = 22.9 rounds to 23. The home field adds
  // 3, and one takeaway less two giveaways a game, times 4, takes off 4, which leaves 22.
  MatchupRating r = rateMatchup(ctx, HOME, AWAY);
  EXPECT_EQ(r.homePtsYd, 22);
  EXPECT_EQ(r.homeGames, 11);
  EXPECT_EQ(r.awayGames, 11);
  EXPECT_EQ(r.homeNetTurnovers, -11);
  EXPECT_EQ(r.homeField, 3);
}

// --- the arithmetic ---

TeamTotals totals(int games) {
  TeamTotals t;
  t.games = static_cast<std::int16_t>(games);
  return t;
}

TEST(RateTotals, FiguresToTheLastRounding) {
  struct Case {
    const char* name;
    TeamTotals home, away;
    int homeField;
    // Points at the one rating field a case is about, so a single table serves both methods and
    // both sides.
    std::int16_t MatchupRating::*field;
    int expected;
  };
  // Edits its own copy and returns it, so a case can be built in one expression.
  auto with = [](TeamTotals t, auto edit) {
    edit(t);
    return t;
  };
  // Eleven games each: yH = 314, 314 x 250 / 3500 + .5 rounds to 23; + 3 - 4.
  TeamTotals elevenHome = with(totals(11), [](TeamTotals& t) {
    t.rushFor = 1300, t.passFor = 2200, t.pointsFor = 250, t.takeaways = 11, t.giveaways = 22;
  });
  TeamTotals elevenAway =
      with(totals(11), [](TeamTotals& t) { t.rushAgainst = 1100, t.passAgainst = 2300; });
  // Without yards gained, one point makes Pts/Yd the expected yards themselves.
  auto noYardsHome = with(totals(1), [](TeamTotals& t) { t.pointsFor = 1; });
  auto allowing = [&](int rush, int pass, int games) {
    return with(totals(games), [=](TeamTotals& t) {
      t.rushAgainst = static_cast<std::int16_t>(rush),
      t.passAgainst = static_cast<std::int16_t>(pass);
    });
  };
  // 200 expected yards of 200 gained: Pts/Yd is the points + .5, rounded.
  auto gaining = [&](int points) {
    return with(totals(1), [=](TeamTotals& t) {
      t.rushFor = 100, t.passFor = 100, t.pointsFor = static_cast<std::int16_t>(points);
    });
  };
  // A ratio of exactly 1 and (25 + 25) / 4 = 12.5 before the home-field advantage.
  auto evenSide = with(totals(2), [](TeamTotals& t) {
    t.rushFor = t.rushAgainst = 100, t.passFor = t.passAgainst = 100;
    t.pointsFor = t.pointsAgainst = 25;
  });
  // Totals where the single-precision ratio gives 23 where exact arithmetic gives 24.
  auto ratioAway = with(
      totals(11), [](TeamTotals& t) { t.rushFor = 1509, t.passFor = 2645, t.pointsFor = 240; });
  auto ratioHome = with(totals(11), [](TeamTotals& t) {
    t.rushAgainst = 1476, t.passAgainst = 2427, t.pointsAgainst = 285;
  });
  auto noYardsScoring = [&](int points, int games) {
    return with(totals(games),
                [=](TeamTotals& t) { t.pointsFor = static_cast<std::int16_t>(points); });
  };

  // Halves go to the even number: 625 / 2 = 312.5 gives 312 and 627 / 2 = 313.5 gives 314. The
  // order of steps shows in the home field: Pts/Yd rounds 41.5 to 42 and then adds 3, while
  // Sum/Avg rounds 12.5 + 3 = 15.5 to 16, where rounding first would give 15. For G, 1100 / (6 +
  // 5) = 100. The last rows expect 3630 / 22 = 165 yards: 3 points give 495, but 220 give 36300,
  // which is held at 32767 and must not wrap when the home field is added.
  const std::vector<Case> cases = {
      {"eleven games each", elevenHome, elevenAway, 3, &MatchupRating::homePtsYd, 22},
      {"expected yards 312.5 round to 312", noYardsHome, allowing(300, 325, 1), 0,
       &MatchupRating::homePtsYd, 312},
      {"expected yards 313.5 round to 314", noYardsHome, allowing(300, 327, 1), 0,
       &MatchupRating::homePtsYd, 314},
      {"20.0 + .5 rounds to 20", allowing(100, 100, 1), gaining(20), 0, &MatchupRating::awayPtsYd,
       20},
      {"21.0 + .5 rounds to 22", allowing(100, 100, 1), gaining(21), 0, &MatchupRating::awayPtsYd,
       22},
      {"home field after the Pts/Yd rounding: 41.5 rounds to 42", gaining(41),
       allowing(100, 100, 1), 3, &MatchupRating::homePtsYd, 45},
      {"home field inside the Sum/Avg rounding", evenSide, evenSide, 3, &MatchupRating::homeSumAvg,
       16},
      {"single-precision ratio, visitors", ratioHome, ratioAway, 0, &MatchupRating::awaySumAvg, 23},
      {"single-precision ratio, home (the roles exchanged)", ratioAway, ratioHome, 0,
       &MatchupRating::homeSumAvg, 23},
      {"G is the sum of the actual counts", allowing(1100, 0, 6), noYardsScoring(1, 5), 0,
       &MatchupRating::awayPtsYd, 100},
      {"no yards gained: points times expected yards", allowing(1815, 1815, 11),
       noYardsScoring(3, 11), 0, &MatchupRating::awayPtsYd, 495},
      {"no yards gained, 220 x 165 held to 16 bits", allowing(1815, 1815, 11),
       noYardsScoring(220, 11), 0, &MatchupRating::awayPtsYd, 32767},
      {"no yards gained at home, held to 16 bits with the home field", noYardsScoring(220, 11),
       allowing(1815, 1815, 11), 3, &MatchupRating::homePtsYd, 32767},
  };
  for (const Case& c : cases) {
    // The 11 is the games-used setting. The divisors come from the games in the totals, which may
    // be fewer.
    EXPECT_EQ(rateTotals(c.home, c.away, 11, c.homeField).*c.field, c.expected) << c.name;
  }
}

TEST(RateTotals, TurnoverEdgeRaisesTheTotalWhicheverSideItFavours) {
  // 61 points over G = 2, with an edge of 4 x the difference of the averages.
  auto game = [](int takeaways, int giveaways) {
    TeamTotals home = totals(1);
    home.pointsFor = 20, home.pointsAgainst = 10;
    home.takeaways = static_cast<std::int16_t>(takeaways);
    home.giveaways = static_cast<std::int16_t>(giveaways);
    TeamTotals away = totals(1);
    away.pointsFor = 14, away.pointsAgainst = 17;
    return rateTotals(home, away, 11, 0);
  };
  struct Case {
    int takeaways, giveaways, total, homeSumAvgShift;
  };
  // The home team's Sum/Avg with no turnovers, taken as the base so that the shift below is the
  // turnover edge alone.
  int neutral = game(0, 0).homeSumAvg;
  for (Case c : {Case{2, 0, 74, 8},       // (8 x 11 + 61) / 2 = 74.5
                 Case{0, 2, 74, -8},      // the same edge against the home team
                 Case{2, 2, 30, 0},       // E = 0: the weight adds nothing; 30.5
                 Case{9, 0, 426, 36}}) {  // averages of 9: weight 2 x 11; (36 x 22 + 61) / 2
    MatchupRating r = game(c.takeaways, c.giveaways);
    // The size of the edge counts here and not its sign: 2/0 and 0/2 both give 74, while the home
    // team's Sum/Avg moves up 8 in one and down 8 in the other. Halves again go to the even
    // number, 74.5 to 74 and 30.5 to 30.
    EXPECT_EQ(r.predictedTotal, c.total) << c.takeaways << "/" << c.giveaways;
    EXPECT_EQ(r.homeSumAvg - neutral, c.homeSumAvgShift) << c.takeaways << "/" << c.giveaways;
    EXPECT_EQ(r.homeNetTurnovers, c.takeaways - c.giveaways);
  }
}

TEST(RateTotals, ATeamWithoutGamesDividesByNothing) {
  // Both teams have 0 games, so G is 0 as well. What remains is the home field, added to the home
  // side's figures only.
  MatchupRating none = rateTotals({}, {}, 11, 3);
  MatchupRating expectedNone;
  expectedNone.homePtsYd = 3, expectedNone.homeSumAvg = 3, expectedNone.homeField = 3;
  EXPECT_EQ(none, expectedNone) << "every quotient and average counts as 0";

  // Only the visitors have games, so G is 5. They average 2 takeaways and 1 giveaway, and the home
  // team 0 of each, which makes E = 4 x (0 - 1) = -4.
  TeamTotals away = totals(5);
  away.pointsFor = 100, away.rushFor = 500, away.passFor = 1000, away.pointsAgainst = 80;
  away.rushAgainst = 400, away.passAgainst = 900, away.takeaways = 10, away.giveaways = 5;
  // E goes into the home side's figures alone; the visitors' 20 and 10667 carry no turnover term.
  // In the total it counts as +4: 224 / 5 = 44.8 rounds to 45.
  MatchupRating expected;
  expected.awayPtsYd = 20;       // yV 300: 300 x 100 / 1500 + .5
  expected.homePtsYd = -4;       // no yards gained: 0 x 260, E = -4
  expected.awaySumAvg = 10667;   // (0 + 100) / 5 x (100 + 1000 + 500) / 3: divisors 0
  expected.homeSumAvg = -4;      // a ratio of 0, then E
  expected.predictedTotal = 45;  // (4 x 11 + 180) / 5
  expected.awayGames = 5;
  expected.awayNetTurnovers = 5;
  EXPECT_EQ(rateTotals({}, away, 11, 0), expected);
}

}  // namespace
}  // namespace tallyhawk
