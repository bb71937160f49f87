/*
 * Enters the two teams of a post-season game through the board command and checks the screen, the
 * help topic and the bytes of the post-season file. Keys are queued first and the command is run
 * after them, so each check sees the state those keys led to. The visitors are picked before the
 * home team, and the file changes only once the pair is confirmed with Y.
 */
#include "predict/post_matchup.h"

#include "predict/board_fixture.h"
#include "predict/game_board.h"
#include "season/file_layout.h"

namespace tallyhawk {
namespace {

using testing::Bytes;

// Week 18: "Game 1" is team 3 at team 7; game 2 has no teams yet and is the one entered.
struct PostMatchupTest : testing::BoardTest {
  // Game 1 takes teams 3 and 7, which the refusal test relies on. Each game gets a title because
  // the window shows it.
  PostMatchupTest() {
    for (int g = 1; g <= POST_GAME_COUNT; ++g) setPostTitle(g, "Game " + std::to_string(g));
    setPostGame(1, 3, 7, -35);
    ctx.currentWeek = 18;
  }
  // The team list opens on team 1: Down n - 1 times reaches team n.
  void team(int n) {
    for (int k = 1; k < n; ++k) run.console.key(keys::Down);
    run.console.key(keys::Enter);
  }
  // The game list opens on game 1, so one Down reaches game 2.
  void chooseGame2() { run.console.key(keys::Down).key(keys::Enter); }
  std::string teamsRow() const { return picture(9, 15, 52); }
};

TEST_F(PostMatchupTest, TheWindowAsksForTheTeamsOfTheGame) {
  chooseGame2();
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(picture(6, 12, 1), "╔");
  EXPECT_EQ(picture(10, 68, 1), "╝");
  EXPECT_EQ(picture(7, 15, 40), "Please Enter The Teams For The Game 2...");
  EXPECT_EQ(picture(12, 31, 1), "╔") << "the team list";
  EXPECT_EQ(picture(13, 33, 13), "Team 1       ");
  EXPECT_EQ(ctx.helpTopic, 225);

  fresh();
  chooseGame2();
  team(8);
  team(12);
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(teamsRow(), placed(15, 52,
                               {{15, "Team 8         vs."},
                                {35,
                                 "Team 12      "
                                 "    Correct? (Y/N)"}}));
  EXPECT_EQ(picture(12, 31, 1), " ") << "each list closed before the next step";
  EXPECT_EQ(picture(13, 33, 13), "             ");
}

TEST_F(PostMatchupTest, ATeamAlreadyPlayingOrTheSameTeamTwiceIsRefused) {
  struct Case {
    int away, home;
  };
  // Game 1 already has teams 3 and 7: 7 is tried on either side and 3 as visitors, while 9 at 9 is
  // one team twice.
  for (Case c : {Case{7, 12}, Case{12, 7}, Case{3, 9}, Case{9, 9}}) {
    fresh();
    // Makes the count of two tones below hold for this case alone.
    run.console.tones.clear();
    chooseGame2();
    team(c.away);
    team(c.home);
    ASSERT_TRUE(waits(runGameBoard));
    EXPECT_EQ(teamsRow(), "Team Entry Error!   < Press Any Key To Try Again >  ")
        << c.away << " at " << c.home;
    ASSERT_EQ(run.console.tones.size(), 2u);
    EXPECT_EQ(run.console.tones[0].frequency, 750);
    EXPECT_EQ(run.console.tones[1].frequency, 480);
    EXPECT_EQ(run.console.tones[1].tick - run.console.tones[0].tick, 2u);
    EXPECT_EQ(ctx.helpTopic, 227);
  }
  EXPECT_EQ(postGame(2).awayTeam, 0) << "nothing written";

  fresh();
  chooseGame2();
  team(9);
  team(9);
  run.console.keys("x");  // any key starts afresh
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(teamsRow(), std::string(52, ' '));
  EXPECT_EQ(ctx.helpTopic, 225);
}

TEST_F(PostMatchupTest, YesStoresTheTeamsWithNoLineAndOpensTheGame) {
  // Taken before the entry and changed in three fields only, so the comparison also shows that
  // every other byte stayed as it was.
  Bytes expected = bytes(POST_SEASON_FILE, 0, 528);
  // Fields are 16 bits, low byte first.
  auto field = [&](int offset, std::uint8_t low, std::uint8_t high) {
    expected[static_cast<std::size_t>(postGameOffset(2) + offset)] = low;
    expected[static_cast<std::size_t>(postGameOffset(2) + offset + 1)] = high;
  };
  // Offset 2 is the visitors, 12 the home team and 22 the line.
  field(2, 8, 0);
  field(12, 12, 0);
  // 0x03E8 is 1000, the mark for no line. It cannot be 0, which is a pick 'em.
  field(22, 0xE8, 0x03);
  chooseGame2();
  team(8);
  team(12);
  run.console.keys("q").keys("N");  // q is ignored; N starts afresh
  team(8);
  team(12);
  run.console.keys("y");
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(bytes(POST_SEASON_FILE, 0, 528), expected) << "game 2's teams and no line";
  EXPECT_EQ(picture(5, 24, 38), "Team 8        vs. TEAM 12      " + std::string(7, ' '))
      << "its game screen";
}

TEST_F(PostMatchupTest, AfterTheMatchUpTheLineTextStartsAtCharacter33) {
  chooseGame2();
  team(8);
  team(12);
  run.console.keys("Y");
  type("");
  type("");
  run.console.keys("YN");
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(picture(5, 33, 38), "Team 8        vs. TEAM 12         Pick");
  // The entry starts in column 33, so its character 33 is in column 33 + 32 = 65.
  EXPECT_EQ(picture(5, 65, 6), "  Pick") << "character 33 of the entry";
  // Pick is stored as 0 and replaces the 1000 written when the teams were confirmed.
  EXPECT_EQ(bytes(POST_SEASON_FILE, postGameOffset(2) + 22, 2), (Bytes{0, 0}));

  run.console.key(keys::Enter);  // a game with its teams opens at once
  ASSERT_TRUE(waits(runGameBoard));
  EXPECT_EQ(picture(23, 8, 31), "Enter The Spread For TEAM 12:  ");
}

TEST_F(PostMatchupTest, EscInATeamListEndsTheCommandWithNothingWritten) {
  auto files = allFiles();
  Screen before = ctx.screen;
  chooseGame2();
  team(8);
  // Pressed in the second list: the visitors are already chosen, and even they must not reach the
  // file.
  run.console.key(keys::Esc);
  // Called directly and not through waits, because here the command has to end.
  runGameBoard(ctx);
  EXPECT_EQ(allFiles(), files);
  EXPECT_EQ(ctx.screen.cells, before.cells);
}

TEST_F(PostMatchupTest, ALongTitleIsCutToTheWindowAndKeptWholeInTheFile) {
  struct Case {
    std::string title;
    std::string shown;  // from column 46 up to the frame
  };
  // "Please Enter The Teams For The " fills columns 15 to 45. From column 46, 19 letters and three
  // dots end in column 67, just before the frame in column 68, so a title of 20 loses its last
  // letter.
  const Case cases[] = {
      {"Nineteen Letters 19", "Nineteen Letters 19...║"},
      {"Twenty Letters Long!", "Twenty Letters Long...║"},
      {"A Title Of Twenty-Four C", "A Title Of Twenty-F...║"},
  };
  for (const Case& c : cases) {
    setPostTitle(2, c.title);
    // Compared again after Esc, to show that the shortened title is never written back.
    Bytes file = bytes(POST_SEASON_FILE, 0, 528);
    fresh();
    chooseGame2();
    ASSERT_TRUE(waits(runGameBoard));
    EXPECT_EQ(picture(7, 46, 23), c.shown) << c.title;
    EXPECT_EQ(picture(7, 69, 12), std::string(12, ' ')) << c.title << ": nothing past the frame";

    fresh();
    Screen before = ctx.screen;
    chooseGame2();
    run.console.key(keys::Esc);
    runGameBoard(ctx);
    EXPECT_EQ(ctx.screen.cells, before.cells) << c.title << ": the work area as it was";
    EXPECT_EQ(bytes(POST_SEASON_FILE, 0, 528), file) << c.title;
  }
}

TEST_F(PostMatchupTest, TheFinalIsPlayedWithoutAHomeFieldAdvantage) {
  // Team 7 is the home team in both cases, so the 6 must show in week 20 and give way to 0 in week
  // 21.
  setHomeField(7, 6);
  struct Case {
    int week;
    const char* advantage;
  };
  for (Case c : {Case{21, "HFA:  0"}, Case{20, "HFA:  6"}}) {
    ctx.currentWeek = c.week;
    fresh();
    run.console.key(keys::Enter);
    // Teams 3 and 7 are accepted here although they meet in game 1 of week 18: the refusal of
    // teams already playing does not reach back to that week.
    team(3);
    team(7);
    run.console.keys("Y");
    type("");
    type("");
    run.console.keys("Y");
    ASSERT_TRUE(waits(runGameBoard));
    EXPECT_EQ(picture(20, 50, 7), c.advantage) << c.week;
  }
}

}  // namespace
}  // namespace tallyhawk
