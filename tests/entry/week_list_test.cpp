/*
 * Checks the list of weeks that data entry offers for a team: how it marks weeks, where it opens
 * and what Enter does on a week. The set-up fills team 1's block and restarts the run, and the
 * tests then choose the team with Enter and read the list from the screen. One test goes on to
 * type a post-season game and follows the figures into the file and its bets. The last one builds
 * the entries straight from a block, without screen or files.
 */
#include "entry/week_list.h"

#include <gtest/gtest.h>

#include "entry/data_entry.h"
#include "entry/entry_fixture.h"

namespace tallyhawk {
namespace {

using testing::gameOf;
using testing::played;

constexpr int ENTRY_COLUMN = 58;  // the week list's texts
constexpr int FIRST_ENTRY_ROW = 4;
constexpr char CHECK = '\xFB';
constexpr char BLANK_MARK = '\0';

// Gives five characters, as many as are read from the screen: the week padded to four and then the
// mark. A week without data therefore ends in a zero byte, not in a space.
std::string entry(int week, char mark) {
  std::string text = std::to_string(week);
  text.resize(4, ' ');
  return text + mark;
}

struct WeekListTest : testing::EntryTest {
  // Team 1: week 1 entered, week 2 its bye, week 3 still missing, week 4 entered,
  // then no more games in its block.
  void SetUp() override {
    folder.setSlot(1, 0, played(gameOf(1, 1, 2), {10, 50, 0, 0}, {7, 0, 0, 0}));
    folder.setSlot(1, 1, gameOf(3, 3, 1));
    folder.setSlot(1, 2, played(gameOf(4, 1, 4), {0, 0, 0, 0}, {3, 0, 0, 0}));
    restart();
  }
  // Entry k is read from row 3 + k, which is week k only while the list is not scrolled.
  std::vector<std::string> shownEntries(int count) {
    std::vector<std::string> entries;
    for (int k = 1; k <= count; ++k)
      entries.push_back(row(FIRST_ENTRY_ROW + k - 1, ENTRY_COLUMN, 5));
    return entries;
  }
  // Gives 0 when no row is highlighted, which none of the expected rows equals.
  int highlightedRow() {
    for (int r = FIRST_ENTRY_ROW; r <= 21; ++r) {
      if (attrAt(r, ENTRY_COLUMN) == ctx().colours.highlight) return r;
    }
    return 0;
  }
};

TEST_F(WeekListTest, MarksTheByeTheEnteredAndTheMissingWeeks) {
  console().key(keys::Enter);
  ASSERT_TRUE(waits(dataEntryCommand));
  std::vector<std::string> expected = {entry(1, CHECK), entry(2, '-'), entry(3, BLANK_MARK),
                                       entry(4, CHECK)};
  for (int w = 5; w <= 17; ++w) expected.push_back(entry(w, '-'));
  EXPECT_EQ(shownEntries(17), expected);
  EXPECT_EQ(charAt(3, 56), 0xC9) << "the list's corner at row 3, column 56";
  EXPECT_EQ(charAt(21, 64), 0xBC) << "its bottom right corner";
  EXPECT_EQ(highlightedRow(), FIRST_ENTRY_ROW + 2) << "week 3, the first without data";
  EXPECT_EQ(ctx().helpTopic, 37);
}

TEST_F(WeekListTest, OpensOnWeekOneWhenEveryGameIsIn) {
  GameRecord entered = gameOf(3, 3, 1);
  // The game still has no points; the visitors' 40 rushing yards make it count as entered. Week 4
  // was in already, so no week is missing and the list opens on its first row.
  entered.awayRushYards = 40;
  folder.setSlot(1, 1, entered);
  console().key(keys::Enter);
  ASSERT_TRUE(waits(dataEntryCommand));
  EXPECT_EQ(row(6, ENTRY_COLUMN, 5), entry(3, CHECK)) << "rushing yards alone pass the test";
  EXPECT_EQ(highlightedRow(), FIRST_ENTRY_ROW);
}

TEST_F(WeekListTest, EnterOnTheByeOrAWeekWithoutAGameKeepsTheListRunning) {
  for (int steps : {1, 5}) {  // week 2, the bye; week 6, no game in the block
    restart();
    console().key(keys::Enter);
    // The list opens on week 3, so Home is needed for the steps to count from week 1.
    console().key(keys::Home);
    for (int i = 0; i < steps; ++i) console().key(keys::Down);
    console().key(keys::Enter);
    ASSERT_TRUE(waits(dataEntryCommand));
    EXPECT_EQ(highlightedRow(), FIRST_ENTRY_ROW + steps);
    EXPECT_NE(row(8, 10, 6), "Week #") << "no entry window";
    EXPECT_EQ(charAt(3, 56), 0xC9) << "the list is still there";
  }
}

TEST_F(WeekListTest, APostSeasonGameWithItsTeamsIsOfferedAfterWeekSeventeen) {
  std::vector<std::uint8_t> post = folder.readFile(POST_SEASON_FILE);
  GameRecord wildCard = gameOf(0, 3, 1, -25);  // game 2 of week 18
  GameBytes bytes = encodeGame(wildCard);
  std::copy(bytes.begin(), bytes.end(), post.begin() + postGameOffset(2));
  folder.writeFile(POST_SEASON_FILE, post);
  // Closes the last gap of the regular season, week 3, so that the post-season game is the only
  // one without data.
  folder.setSlot(1, 1, played(gameOf(3, 3, 1), {0, 10, 0, 0}, {0, 0, 0, 0}));
  writeBets({{18, BET_SIDE, BET_OPEN, 1, 0, 3, 0, -1, -25, 100, 100},
             {18, BET_OVER, BET_OPEN, 1, 0, 3, 0, 1, 405, 100, 100}});

  console().key(keys::Enter);
  ASSERT_TRUE(waits(dataEntryCommand));
  EXPECT_EQ(charAt(4, 64), 24) << "18 weeks: the list scrolls";
  restart();
  console().key(keys::Enter);
  ASSERT_TRUE(waits(dataEntryCommand));
  EXPECT_EQ(row(20, ENTRY_COLUMN, 5), entry(18, BLANK_MARK)) << "preselected once all else is in";

  restart();
  console().key(keys::Enter).key(keys::Enter);
  // Typed from team 1's side, the home team: 150 and 200 are its yards, 24 its points and 1 its
  // turnovers. Less the 2.5 it gives, 24 becomes 21.5 and still beats 17.
  for (int f : {150, 200, 110, 230, 24, 17, 1, 3})
    console().keys(std::to_string(f)).key(keys::Enter);
  console().keys("y");
  dataEntryCommand(ctx());
  DataFile postFile(POST_SEASON_FILE, FileAccess::ReadOnly);
  EXPECT_EQ(readPostGame(classicLayout(), postFile, 2),
            played(wildCard, {17, 110, 230, 3}, {24, 150, 200, 1}));
  EXPECT_EQ(bet(1).result, BET_WON) << "the home side giving 2.5 won by 7";
  EXPECT_EQ(bet(2).result, BET_WON) << "41 points against 40.5";
}

TEST(WeekEntries, ASlotThatIsNoGameOfTheTeamGivesNoWeek) {
  std::vector<GameRecord> block(SLOTS_PER_TEAM);
  block[0] = gameOf(1, 5, 6);   // names other teams
  block[1] = gameOf(2, 1, 29);  // an opponent outside the league
  block[2] = gameOf(18, 1, 2);  // not a week of this season
  block[3] = gameOf(3, 1, 0);   // no opponent
  block[4] = gameOf(4, 7, 1);
  // No post-season file is passed, so there are 17 weeks. Week w stands at index w - 1, while slot
  // is the index in the block: week 4 has slot 4 because its game is in block[4].
  std::vector<WeekEntry> weeks = weekEntries(classicShape(), classicLayout(), block, nullptr, 1);
  ASSERT_EQ(weeks.size(), 17u);
  for (int w : {1, 2, 3}) EXPECT_FALSE(hasGame(weeks[static_cast<std::size_t>(w - 1)])) << w;
  EXPECT_EQ(weeks[3].opponent, 7);
  EXPECT_EQ(weeks[3].slot, 4);
  EXPECT_EQ(preselectedWeek(weeks), 4);
}

}  // namespace
}  // namespace tallyhawk
