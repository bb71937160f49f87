// What the game board stores for figures typed as they are written: the spread,
// the totals line, the vigorish and a bet's amount, each from the same keys.
#include <gtest/gtest.h>

#include "predict/board_fixture.h"
#include "predict/game_board.h"

namespace tallyhawk {
namespace {

const std::string REFUSED = "asked again";
const std::string NO_TOTALS_BET = "no totals bet";

// Team 4 at team 2 in week 6, no line yet; each figure typed into a fresh board.
struct TypedFiguresTest : testing::BoardTest {
  void start() {
    addGame(6, 4, 2, NO_LINE);
    folder.writeFile(BETS_FILE, {});
    fresh();
    run.console.key(keys::Enter);
  }
  // The one bet placed after the figures: the keys that choose it, then $10.
  BetRecord betAfter(const std::string& choice) {
    run.console.keys("YY" + choice);
    type("10");
    run.console.keys("Y");
    EXPECT_TRUE(waits(runGameBoard));
    std::vector<BetRecord> placed = bets();
    return placed.empty() ? BetRecord{} : placed[0];
  }

  std::string spread(const std::string& keys) {
    start();
    type(keys);
    type("");
    run.console.keys("YN");
    EXPECT_TRUE(waits(runGameBoard));
    std::int16_t tenths = slot(2, 5).homeLine;
    return tenths == NO_LINE ? REFUSED : std::to_string(tenths);
  }
  // An under bet where the line allows it; a side bet on the visitors otherwise.
  std::string totals(const std::string& keys) {
    start();
    type("");
    type(keys);
    BetRecord bet = betAfter("2");
    return bet.betKind == BET_UNDER ? std::to_string(bet.lineTenths) : NO_TOTALS_BET;
  }
  std::string vigorish(const std::string& keys) {
    ctx.settings.autoVigorish = FLAG_OFF;
    start();
    type("");
    type("");
    type(keys);
    std::string stored = std::to_string(betAfter("1").vigTenths);
    ctx.settings.autoVigorish = FLAG_ON;
    return stored;
  }
  std::string amount(const std::string& keys) {
    start();
    type("");
    type("");
    run.console.keys("YY1");
    type(keys);
    run.console.keys("Y");
    EXPECT_TRUE(waits(runGameBoard));
    std::vector<BetRecord> placed = bets();
    return placed.empty() ? REFUSED : std::to_string(placed[0].amount);
  }
};

TEST_F(TypedFiguresTest, EachFigureStoresTheNumberTyped) {
  struct Case {
    const char* keys;
    std::string spread;    // tenths, in both copies of the game
    std::string totals;    // tenths, in the under bet
    std::string vigorish;  // tenths of a percent, in the bet
    std::string amount;    // dollars
  };
  const Case cases[] = {
      {"-3.5", "-35", NO_TOTALS_BET, "30", "3"},
      {"41.5", "415", "415", "410", "41"},
      {"7.0", "70", "70", "70", "7"},
      {"100.50", REFUSED, "1005", "0", "100"},  // a 2-cell vigorish is full at "10"
      {"4.5", "45", "45", "40", "4"},
      {".", "5", NO_TOTALS_BET, "0", "0"},
      {"-.", "-5", NO_TOTALS_BET, "0", "0"},
      {"12.", "125", "125", "120", "12"},
      {"0", "0", NO_TOTALS_BET, "0", "0"},
      {"-", "0", NO_TOTALS_BET, "0", "0"},
      {"-41.5", "-415", NO_TOTALS_BET, "410", "41"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(spread(c.keys), c.spread) << "spread " << c.keys;
    EXPECT_EQ(totals(c.keys), c.totals) << "totals line " << c.keys;
    EXPECT_EQ(vigorish(c.keys), c.vigorish) << "vigorish " << c.keys;
    EXPECT_EQ(amount(c.keys), c.amount) << "amount " << c.keys;
  }
}

}  // namespace
}  // namespace tallyhawk
