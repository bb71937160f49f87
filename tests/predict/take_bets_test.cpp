/*
 * Plays whole betting dialogues on the game board and checks the prompt, the bet lines, the week's
 * total and the stored records. The helpers only queue keys; nothing happens until
 * waits(runGameBoard) plays them and stops where the board wants another key, so the checks see
 * that moment. Keys must therefore be queued in the order of the prompts: game, figures,
 * confirmation, then bets. The bets file outlives fresh(), which lets a second round start from
 * stored bets but makes loops clear it themselves.
 */
#include "predict/take_bets.h"

#include "predict/board_fixture.h"
#include "predict/game_board.h"
#include "season/file_layout.h"

namespace tallyhawk {
namespace {

using testing::Bytes;
using testing::fieldBytes;

// The 34 blanks bring the 19-character question to 53 cells, which proves that a longer prompt
// shown earlier on this row has been wiped.
const std::string PLACE_A = "Place A Bet?  (Y/N)" + std::string(34, ' ');
const std::string ANOTHER = "Another Bet?  (Y/N)" + std::string(34, ' ');

// Team 4 at team 2, confirmed at -3.5 with a totals line of 41.5 (or none) and the
// vigorish typed as 5 %; the bets follow.
struct TakeBetsTest : testing::BoardTest {
  // With the automatic vigorish off the board asks for it, and confirmGame answers that prompt;
  // left on, the typed 5 would land in a later one.
  TakeBetsTest() {
    addGame(6, 4, 2, NO_LINE);
    ctx.settings.autoVigorish = FLAG_OFF;
  }
  // A figure ending in a point means a half: "-3." becomes -3.5 and "41." becomes 41.5. An empty
  // totals text leaves the game without a totals line, which changes the prompts that follow.
  void confirmGame(const std::string& totals = "41.") {
    run.console.key(keys::Enter);
    type("-3.");
    type(totals);
    type("5");
    run.console.keys("Y");
  }
  // The choice starts with Y to the offer. With a totals line the next key is the kind (1 side, 2
  // under, 3 over), and a side bet needs a team key after it (1 home, 2 visitors). Without a
  // totals line the kind is not asked, so "Y2" is an under bet in one game and a bet on the
  // visitors in the other.
  void bet(const std::string& choice, const std::string& amount, const std::string& answer) {
    run.console.keys(choice);
    type(amount);
    run.console.keys(answer);
  }
  std::string prompt(std::size_t length) const { return picture(23, 8, static_cast<int>(length)); }
  std::string row(int r) const { return picture(r, 8, 66); }
  // Only row 10, the first bet's, carries the label; later bets have blanks there.
  static std::string betLine(int row, const std::string& text) {
    return placed(8, 66, {{8, row == 10 ? "  Bet(s):" : ""}, {19, text}});
  }
  std::string betsTotal(const std::string& shown) const {
    return picture(9, 50, static_cast<int>(shown.size()));
  }
};

TEST_F(TakeBetsTest, EachKindOfBetIsShownAndAppendedWithTheGamesLineAndVigorish) {
  struct Case {
    const char* choice;
    const char* amount;
    const char* shown;
    Bytes record;
  };
  // Each record runs week, kind, result, team and points, other team and points, side, line in
  // tenths, amount, vigorish in tenths of a percent. A bet on the visitors puts team 4 first and
  // turns the line to +35. Totals bets keep the home team first and store 415. The amount 32750
  // lies just under 32767, the top of a signed 16-bit number.
  for (const Case& c : {
           Case{"Y11", "100", "$ 100   TEAM 2 ∅-3.5",
                fieldBytes({6, -1, 0, 2, 0, 4, 0, -1, -35, 100, 50})},
           Case{"Y12", "100", "$ 100   Team 4 + 3.5",
                fieldBytes({6, -1, 0, 4, 0, 2, 0, 0, 35, 100, 50})},
           Case{"Y2", "50", "$ 50   Under 41.5", fieldBytes({6, 1, 0, 2, 0, 4, 0, 1, 415, 50, 50})},
           Case{"Y3", "32750", "$ 32750   Over 41.5",
                fieldBytes({6, 2, 0, 2, 0, 4, 0, 1, 415, 32750, 50})},
       }) {
    // A bet left by the previous case would be added to the week's total and to the file compared
    // below.
    folder.remove(BETS_FILE);
    fresh();
    confirmGame();
    bet(c.choice, c.amount, "Y");
    ASSERT_TRUE(waits(runGameBoard));
    EXPECT_EQ(folder.readFile(BETS_FILE), c.record) << c.choice;
    EXPECT_EQ(row(10), betLine(10, c.shown)) << c.choice;
    std::string total = "BTW:  $ " + std::string(c.amount);
    EXPECT_EQ(betsTotal(total), total) << c.choice;
    EXPECT_EQ(prompt(ANOTHER.size()), ANOTHER);
  }
}

TEST_F(TakeBetsTest, TwoBetsWithATotalsLineThenTheGameEnds) {
  confirmGame();
  bet("Y11", "100", "Y");
  bet("Y11", "25", "Y");  // two side bets on the same team are allowed
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_TRUE(ctx.ui.windows.empty()) << "the game window has closed";
  EXPECT_EQ(picture(3, 31, 1), "╔") << "the list is back";
  std::vector<BetRecord> placed = bets();
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[1].amount, 25);
}

TEST_F(TakeBetsTest, WithoutATotalsLineOneSideBetIsOfferedWithoutAKindPrompt) {
  confirmGame("");
  // This single Y accepts the offer, and the next prompt is already the team's.
  run.console.keys("Y");
  ASSERT_TRUE(waits(runGameBoard));
  std::string teams = "Select Your Team:  1=TEAM 2  2=Team 4       ";
  EXPECT_EQ(prompt(teams.size() + 9), teams + std::string(9, ' '));

  fresh();
  confirmGame("");
  bet("Y2", "10", "Y");
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_TRUE(ctx.ui.windows.empty()) << "one bet and the game ends";
  EXPECT_EQ(folder.readFile(BETS_FILE), fieldBytes({6, -1, 0, 4, 0, 2, 0, 0, 35, 10, 50}));
}

TEST_F(TakeBetsTest, ADeclinedBetIsWipedAndOfferedAgain) {
  confirmGame();
  // Declining the first bet brings back "Place A Bet?", since nothing is stored yet; after a
  // stored bet the question is "Another Bet?".
  bet("Y11", "100", "N");
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(prompt(PLACE_A.size()), PLACE_A) << "no bet placed yet";
  EXPECT_EQ(row(10), betLine(10, ""));
  EXPECT_EQ(bets().size(), 0u);

  fresh();
  confirmGame();
  bet("Y2", "50", "Y");
  bet("Y3", "20", "N");
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(prompt(ANOTHER.size()), ANOTHER);
  EXPECT_EQ(row(10), betLine(10, "$ 50   Under 41.5"));
  EXPECT_EQ(row(11), betLine(11, "")) << "the declined second bet is gone";
  EXPECT_EQ(bets().size(), 1u);
}

TEST_F(TakeBetsTest, TooLargeAnAmountIsAskedForAgainAndEscGoesBackToTheBetQuestion) {
  const std::string amountPrompt = "Enter Amount Bet On TEAM 2 ∅-3.5:  $";
  confirmGame();
  bet("Y11", "40000", "");
  ASSERT_TRUE(waits(runGameBoard));
  // The length is counted by hand as 53 cells: the ∅ sign fills one cell but several bytes in
  // UTF-8, so size() would be too large.
  EXPECT_EQ(prompt(12 + 36 + 5), amountPrompt + std::string(12 + 5, ' ')) << "an empty field";

  fresh();
  confirmGame();
  // Each Esc returns to the bet question, which is why every following line starts with Y again.
  // The last one leaves the amount prompt after 40000 has been refused.
  run.console.keys("Y").key(keys::Esc);                                   // at the kind
  run.console.keys("Y1").key(keys::Esc);                                  // at the team
  run.console.keys("Y11").keys("40000").key(keys::Enter).key(keys::Esc);  // at the amount
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(prompt(PLACE_A.size()), PLACE_A);
  EXPECT_EQ(bets().size(), 0u);
}

TEST_F(TakeBetsTest, AnEmptyAmountIsABetOfNoDollars) {
  confirmGame();
  bet("Y11", "", "Y");
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(row(10), betLine(10, "$ 0   TEAM 2 ∅-3.5"));
  EXPECT_EQ(folder.readFile(BETS_FILE), fieldBytes({6, -1, 0, 2, 0, 4, 0, -1, -35, 0, 50}));
}

TEST_F(TakeBetsTest, BetsThisWeekCountDeletedBetsOfTheWeekButNoOtherWeeks) {
  // The deleted 30 and the already won 20 on another game make 50; the 500 belongs to week 5 and
  // stays out. The second round adds 100 to the same file and shows 150.
  writeBets({{6, BET_DELETED, 0, 2, 0, 4, 0, -1, -35, 30, 100},
             {5, BET_SIDE, 0, 2, 0, 4, 0, -1, -35, 500, 100},
             {6, BET_UNDER, BET_WON, 9, 20, 1, 7, 1, 415, 20, 100}});
  confirmGame();
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(betsTotal("BTW:  $ 50"), "BTW:  $ 50");

  fresh();
  confirmGame();
  bet("Y2", "100", "Y");
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(row(9), placed(8, 66, {{8, "U/O Line:"}, {18, " 41.5"}, {50, "BTW:  $ 150"}}));
}

// Team 4 at team 2 already entered, 20-24 (or 20-17 in a copy that disagrees): a bet
// or pick made now is settled from the game's final at once.
TEST_F(TakeBetsTest, ABetAndAPickOnAGameAlreadyEnteredAreSettledAtOnce) {
  // Weeks count from 0 in the slot, so index 5 is week 6.
  GameRecord unplayed = slot(2, 5);
  auto final = [&](int homePoints) {
    GameRecord g = unplayed;
    g.awayPoints = 20;
    g.awayRushYards = 100;
    g.homePoints = static_cast<std::int16_t>(homePoints);
    g.homeRushYards = 120;
    return g;
  };
  // The home team at -3.5 wins its bet with 24 to 20, as 24 - 3.5 = 20.5. With 17 it would lose,
  // so the row with differing copies shows which copy was used.
  const Bytes won = fieldBytes({6, -1, BET_WON, 2, 24, 4, 20, -1, -35, 100, 50});
  struct Case {
    const char* what;
    GameRecord homeCopy, visitorsCopy;
    Bytes record;
    int homePoints;  // what the pick gets for the home team (0: nothing yet)
  };
  const Case cases[] = {
      {"both copies in", final(24), final(24), won, 24},
      {"the home team's copy alone", final(24), unplayed, won, 24},
      {"the visitors' copy alone", unplayed, final(24), won, 24},
      {"copies that differ: the home team's", final(24), final(17), won, 24},
      {"neither copy", unplayed, unplayed, fieldBytes({6, -1, 0, 2, 0, 4, 0, -1, -35, 100, 50}), 0},
  };
  for (const Case& c : cases) {
    folder.setSlot(2, 5, c.homeCopy);
    folder.setSlot(4, 5, c.visitorsCopy);
    folder.writeFile(BETS_FILE, {});
    folder.writeFile(PICKS_FILE, {});
    fresh();
    confirmGame();
    bet("Y11", "100", "Y");
    ASSERT_TRUE(waits(runGameBoard));
    EXPECT_EQ(folder.readFile(BETS_FILE), c.record) << c.what;
    std::vector<PickRecord> made = picks();
    ASSERT_EQ(made.size(), 1u) << c.what;
    // The pick may fall on either team, so the expected points are arranged by the side it took.
    bool onHome = made[0].pickKind == PICK_HOME;
    int awayPoints = c.homePoints == 0 ? 0 : 20;
    EXPECT_EQ(made[0].pickPoints, onHome ? c.homePoints : awayPoints) << c.what;
    EXPECT_EQ(made[0].otherPoints, onHome ? awayPoints : c.homePoints) << c.what;
  }
}

}  // namespace
}  // namespace tallyhawk
