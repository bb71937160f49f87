/*
 * Checks how a final score settles the bets and picks on a game, first on single records in memory
 * and then on whole files. The first tests pass a record, a week, a team and a game, and get back
 * either the settled record or nothing when the record is not the game's to settle. The file tests
 * write their lists, settle one game and compare the bytes before and after, so that a change
 * outside the result and points shows up. The same final, visitors against hosts in week 5, runs
 * through them.
 */
#include "entry/settle_game.h"

#include <gtest/gtest.h>

#include "season/file_layout.h"
#include "season/season_files.h"
#include "support/season_fixture.h"

namespace tallyhawk {
namespace {

constexpr int VISITORS = 1;
constexpr int HOSTS = 2;
constexpr int WEEK = 5;

// The final of week 5 between the visitors (team 1) and the hosts (team 2).
GameRecord finalScore(int visitorPoints, int hostPoints) {
  GameRecord game;
  game.week = WEEK;
  game.awayTeam = VISITORS;
  game.awayPoints = static_cast<std::int16_t>(visitorPoints);
  game.awayRushYards = 110;
  game.homeTeam = HOSTS;
  game.homePoints = static_cast<std::int16_t>(hostPoints);
  game.homeRushYards = 90;
  // Bets are judged by the line they carry, not by this one: the cases below settle lines such as
  // -35, -30 and 0 against the same game.
  game.homeLine = 35;
  return game;
}

// Lines are in tenths of a point and signed from the bet team's side: -35 gives 3.5 points, 35
// takes them. The bet team comes first and the other team second, each followed by its points, so
// a bet on the hosts swaps the two teams and sets the field before the line to -1.
BetRecord sideBet(int team, int line) {
  bool home = team == HOSTS;
  return {WEEK,
          BET_SIDE,
          BET_OPEN,
          static_cast<std::int16_t>(team),
          0,
          static_cast<std::int16_t>(home ? VISITORS : HOSTS),
          0,
          static_cast<std::int16_t>(home ? -1 : 0),
          static_cast<std::int16_t>(line),
          100,
          100};
}

// The hosts are the bet team here, so a total settled on a 20-17 win of the visitors holds 17
// first and then 20.
BetRecord totalsBet(std::int16_t kind, int line) {
  return {WEEK, kind, BET_OPEN, HOSTS, 0, VISITORS, 0, 1, static_cast<std::int16_t>(line), 50, 100};
}

TEST(SettleGame, BetsAreJudgedFromTheFinalScoreOnEitherSide) {
  struct Case {
    const char* what;
    BetRecord bet;
    int visitorPoints, hostPoints;
    std::int16_t result, betTeamPoints, otherPoints;
  };
  // Over 44.5 stands as won on an earlier 30-30, 60 points. The final of 20-17 makes only 37, so
  // the bet has to turn into a loss although it is no longer open when it is settled.
  BetRecord staleWin = totalsBet(BET_OVER, 445);
  staleWin.result = BET_WON;
  staleWin.betTeamPoints = 30;
  staleWin.otherPoints = 30;
  // In a side bet the line is added to the bet team's points: 20 - 3.5 = 16.5 is below 17 and
  // loses, 21 - 3.5 = 17.5 wins and 20 - 3 = 17 is a push. A total compares 20 + 17 = 37 with the
  // line, so 370 is a push for over and under alike.
  const Case cases[] = {
      {"visitors giving 3.5, winning by 3", sideBet(VISITORS, -35), 20, 17, BET_LOST, 20, 17},
      {"visitors giving 3.5, winning by 4", sideBet(VISITORS, -35), 21, 17, BET_WON, 21, 17},
      {"visitors giving 3, winning by 3", sideBet(VISITORS, -30), 20, 17, BET_PUSH, 20, 17},
      {"hosts taking 3.5, losing by 3", sideBet(HOSTS, 35), 20, 17, BET_WON, 17, 20},
      {"hosts taking 3, losing by 3", sideBet(HOSTS, 30), 20, 17, BET_PUSH, 17, 20},
      {"hosts at pick 'em, losing", sideBet(HOSTS, 0), 20, 17, BET_LOST, 17, 20},
      {"visitors at pick 'em, winning", sideBet(VISITORS, 0), 20, 17, BET_WON, 20, 17},
      {"visitors at pick 'em, a tie", sideBet(VISITORS, 0), 17, 17, BET_PUSH, 17, 17},
      {"under at the combined score", totalsBet(BET_UNDER, 370), 20, 17, BET_PUSH, 17, 20},
      {"over at the combined score", totalsBet(BET_OVER, 370), 20, 17, BET_PUSH, 17, 20},
      {"under 37.5", totalsBet(BET_UNDER, 375), 20, 17, BET_WON, 17, 20},
      {"over 37.5", totalsBet(BET_OVER, 375), 20, 17, BET_LOST, 17, 20},
      {"under 36.5", totalsBet(BET_UNDER, 365), 20, 17, BET_LOST, 17, 20},
      {"over 36.5", totalsBet(BET_OVER, 365), 20, 17, BET_WON, 17, 20},
      {"a stale win recomputed", staleWin, 20, 17, BET_LOST, 17, 20},
  };
  for (const Case& c : cases) {
    GameRecord game = finalScore(c.visitorPoints, c.hostPoints);
    // The same final can be settled from the visitors' or the hosts' block, and the bet has to
    // come out the same from both.
    for (int team : {VISITORS, HOSTS}) {
      std::optional<BetRecord> settled = settledBet(c.bet, WEEK, team, game, TEAM_COUNT);
      ASSERT_TRUE(settled) << c.what;
      BetRecord expected = c.bet;
      expected.result = c.result;
      expected.betTeamPoints = c.betTeamPoints;
      expected.otherPoints = c.otherPoints;
      EXPECT_EQ(*settled, expected) << c.what << ", settled from team " << team << "'s copy";
    }
  }
}

TEST(SettleGame, OnlyTheGamesBetsAreItsToSettle) {
  GameRecord game = finalScore(20, 17);
  BetRecord deleted = sideBet(VISITORS, -35);
  deleted.betKind = BET_DELETED;
  BetRecord otherWeek = sideBet(VISITORS, -35);
  otherWeek.week = WEEK + 1;
  BetRecord otherGame = sideBet(VISITORS, -35);
  otherGame.betTeam = 5;
  otherGame.otherTeam = 6;
  BetRecord unknownKind = totalsBet(3, 370);
  BetRecord teamOutOfRange = sideBet(VISITORS, -35);
  teamOutOfRange.otherTeam = 40;
  for (const BetRecord& bet : {deleted, otherWeek, otherGame, unknownKind, teamOutOfRange}) {
    EXPECT_FALSE(settledBet(bet, WEEK, VISITORS, game, TEAM_COUNT));
  }
  // Week and teams fit the game, so it is the kind alone that keeps this pick from being settled.
  PickRecord withdrawn{WEEK, PICK_WITHDRAWN, VISITORS, HOSTS, -35, 0, -1, 11, 0, 0};
  EXPECT_FALSE(settledPick(withdrawn, WEEK, VISITORS, game));
}

// The bet and pick files around one settlement: the bytes that may change are the
// result and the two points of a bet and the two points of a pick.
struct SettlementFiles : ::testing::Test {
  testing::SeasonFolder folder;
  std::vector<BetRecord> bets;
  std::vector<PickRecord> picks;
  // Seven bytes behind the last record, too few for another bet: a settlement has to leave them in
  // the file as they are.
  const std::vector<std::uint8_t> tail{0xAB, 0xCD, 0xEF, 1, 2, 3, 4};

  void write() {
    std::vector<std::uint8_t> betBytes, pickBytes;
    for (const BetRecord& b : bets) {
      BetBytes bytes = encodeBet(b);
      betBytes.insert(betBytes.end(), bytes.begin(), bytes.end());
    }
    for (const PickRecord& p : picks) {
      PickBytes bytes = encodePick(p);
      pickBytes.insert(pickBytes.end(), bytes.begin(), bytes.end());
    }
    betBytes.insert(betBytes.end(), tail.begin(), tail.end());
    pickBytes.insert(pickBytes.end(), tail.begin(), tail.end());
    folder.writeFile(BETS_FILE, betBytes);
    folder.writeFile(PICKS_FILE, pickBytes);
  }
  void settle(const GameRecord& game, int team) {
    DataFile betFile = openBets(classicLayout());
    DataFile pickFile = openPicks(classicLayout());
    settleGame(betFile, pickFile, WEEK, team, game, TEAM_COUNT);
  }
  // Records are counted from 1, so bet 1 starts at byte 0.
  BetRecord betAt(int n) {
    std::vector<std::uint8_t> bytes = folder.readFile(BETS_FILE);
    return decodeBet(std::span<const std::uint8_t, BET_RECORD_SIZE>(
        bytes.data() + (n - 1) * BET_RECORD_SIZE, BET_RECORD_SIZE));
  }
  PickRecord pickAt(int n) {
    std::vector<std::uint8_t> bytes = folder.readFile(PICKS_FILE);
    return decodePick(std::span<const std::uint8_t, PICK_RECORD_SIZE>(
        bytes.data() + (n - 1) * PICK_RECORD_SIZE, PICK_RECORD_SIZE));
  }
  void expectTailKept(const std::string& file, std::size_t records, int size) {
    std::vector<std::uint8_t> bytes = folder.readFile(file);
    // The size is asserted first because the next line steps 7 bytes back from the end. That 7 is
    // the length of the tail and has to change with it.
    ASSERT_EQ(bytes.size(), records * static_cast<std::size_t>(size) + tail.size()) << file;
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - 7)) << file;
  }
};

TEST_F(SettlementFiles, RewritesTheGamesRecordsInPlaceAndLeavesTheRestByteForByte) {
  BetRecord deleted = sideBet(VISITORS, -35);
  deleted.betKind = BET_DELETED;
  deleted.result = 7;  // whatever it holds stays
  BetRecord otherWeek = sideBet(HOSTS, 35);
  otherWeek.week = 4;
  BetRecord outOfRange = sideBet(VISITORS, -35);
  outOfRange.betTeam = 40;
  bets = {sideBet(VISITORS, -35), deleted, totalsBet(BET_UNDER, 370), otherWeek, outOfRange};
  picks = {{WEEK, PICK_HOME, HOSTS, VISITORS, 35, 0, -1, 11, 0, 0},
           {WEEK, PICK_VISITORS, VISITORS, HOSTS, -35, 0, 0, 8, 0, 0},
           {WEEK, PICK_WITHDRAWN, VISITORS, HOSTS, -35, 0, 0, 8, 0, 0},
           {WEEK, PICK_HOME, 6, 5, -30, 0, 0, 8, 0, 0}};
  write();
  std::vector<std::uint8_t> betsBefore = folder.readFile(BETS_FILE);
  std::vector<std::uint8_t> picksBefore = folder.readFile(PICKS_FILE);

  settle(finalScore(20, 17), HOSTS);

  std::vector<std::uint8_t> betsAfter = folder.readFile(BETS_FILE);
  for (std::size_t i = 0; i < betsAfter.size(); ++i) {
    std::size_t offset = i % BET_RECORD_SIZE;
    // Only the first and third bets are settled. In these, bytes 4-5 hold the result, 8-9 the bet
    // team's points and 12-13 the other team's; the remaining bytes, the tail included, must equal
    // the old ones.
    bool settledField =
        i < 3 * BET_RECORD_SIZE && (i / BET_RECORD_SIZE) != 1 &&
        (offset == 4 || offset == 5 || offset == 8 || offset == 9 || offset == 12 || offset == 13);
    if (!settledField) {
      EXPECT_EQ(betsAfter[i], betsBefore[i]) << "bets byte " << i;
    }
  }
  EXPECT_EQ(betAt(1).result, BET_LOST);
  EXPECT_EQ(betAt(3).result, BET_PUSH);
  EXPECT_EQ(betAt(3).betTeamPoints, 17);
  EXPECT_EQ(betAt(3).otherPoints, 20);
  expectTailKept(BETS_FILE, bets.size(), BET_RECORD_SIZE);

  std::vector<std::uint8_t> picksAfter = folder.readFile(PICKS_FILE);
  for (std::size_t i = 2 * PICK_RECORD_SIZE; i < picksAfter.size(); ++i)
    EXPECT_EQ(picksAfter[i], picksBefore[i]) << "picks byte " << i;
  PickRecord home = pickAt(1), visitors = pickAt(2);
  EXPECT_EQ(home.pickPoints, 17);
  EXPECT_EQ(home.otherPoints, 20);
  EXPECT_EQ(visitors.pickPoints, 20);
  EXPECT_EQ(visitors.otherPoints, 17);
  home.pickPoints = home.otherPoints = 0;
  EXPECT_EQ(home, picks[0]) << "nothing but the points changes";
  expectTailKept(PICKS_FILE, picks.size(), PICK_RECORD_SIZE);
}

TEST_F(SettlementFiles, AGameWithoutStatisticsPutsItsBetsBackToOpen) {
  bets = {sideBet(VISITORS, -35), totalsBet(BET_OVER, 370)};
  picks = {{WEEK, PICK_VISITORS, VISITORS, HOSTS, -35, 0, 0, 8, 0, 0}};
  write();
  settle(finalScore(20, 17), VISITORS);
  // Makes sure the bet really was settled, since otherwise finding it open at the end would prove
  // nothing.
  ASSERT_EQ(betAt(1).result, BET_LOST);
  ASSERT_EQ(pickAt(1).pickPoints, 20);

  GameRecord noData = finalScore(0, 0);
  // finalScore fills in rushing yards even at 0-0, and a game with rushing yards can count as
  // entered, so they are cleared too.
  noData.awayRushYards = noData.homeRushYards = 0;
  settle(noData, VISITORS);
  for (int n : {1, 2}) {
    BetRecord expected = bets[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(betAt(n), expected) << "bet " << n << " is open again";
  }
  EXPECT_EQ(pickAt(1), picks[0]);
  expectTailKept(BETS_FILE, bets.size(), BET_RECORD_SIZE);
}

}  // namespace
}  // namespace tallyhawk
