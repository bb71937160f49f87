#include "entry/data_entry.h"

#include <gtest/gtest.h>

#include "entry/entry_fixture.h"

namespace tallyhawk {
namespace {

using testing::gameOf;
using testing::played;

constexpr int FIELD_END_COLUMN = 43;
constexpr char RIGHT_POINTER = '\x10';
constexpr char LEFT_POINTER = '\x11';

struct DataEntryTest : testing::EntryTest {
  // Week 1: team 1 at team 2, team 2 giving 3.5; team 3 at team 4 with its data in.
  void SetUp() override {
    setGame(0, 0, gameOf(1, 1, 2, -35));
    setGame(0, 0, played(gameOf(1, 3, 4), {10, 80, 150, 1}, {13, 90, 160, 2}));
    restart();
  }
  void typeFigures(std::initializer_list<int> figures) {
    for (int f : figures) console().keys(std::to_string(f)).key(keys::Enter);
  }
  // The team's entry in the chooser, then the week the week list opens on.
  void chooseTeamAndWeek(int team) {
    for (int t = 1; t < team; ++t) console().key(keys::Down);
    console().key(keys::Enter).key(keys::Enter);
  }
  static std::vector<std::uint8_t> withoutSlot(std::vector<std::uint8_t> bytes, int team, int s) {
    long at = slotOffset(Season::This, team, s);
    bytes.erase(bytes.begin() + at, bytes.begin() + at + GAME_RECORD_SIZE);
    return bytes;
  }
};

TEST_F(DataEntryTest, FiguresLandInTheTeamsOwnFieldsOfItsCopyOnly) {
  struct Case {
    int team;
    GameRecord stored;
  };
  const Case cases[] = {
      {1, played(gameOf(1, 1, 2, -35), {24, 120, 250, 2}, {17, 95, 180, 1})},
      {2, played(gameOf(1, 1, 2, -35), {17, 95, 180, 1}, {24, 120, 250, 2})},
  };
  for (const Case& c : cases) {
    SetUp();
    writeBets({{1, BET_SIDE, BET_OPEN, 1, 0, 2, 0, 0, 35, 100, 100}});
    std::vector<std::uint8_t> before = folder.readFile(SCHEDULE_FILE);
    chooseTeamAndWeek(c.team);
    typeFigures({120, 250, 95, 180, 24, 17, 2, 1});
    console().keys("y");
    dataEntryCommand(ctx());
    EXPECT_EQ(slot(c.team, 0), c.stored) << "team " << c.team;
    std::vector<std::uint8_t> after = folder.readFile(SCHEDULE_FILE);
    EXPECT_EQ(withoutSlot(after, c.team, 0), withoutSlot(before, c.team, 0))
        << "team " << c.team << ": the other copy and everything else untouched";
    EXPECT_EQ(ctx().currentTeam, c.team);
    EXPECT_EQ(bet(1).result, c.team == 1 ? BET_WON : BET_LOST) << "settled from team " << c.team;
  }
}

TEST_F(DataEntryTest, TheEntryWindowShowsTheGameTheClockAndTheStoredValues) {
  folder.setSlot(1, 0, played(gameOf(1, 1, 2, -35), {21, 100, -5, 0}, {14, 90, 200, 3}));
  console().timeOfDay = 10 * 3600;
  chooseTeamAndWeek(1);
  typeFigures({130});
  console().key(keys::Enter);  // passing yards kept
  ASSERT_TRUE(waits(dataEntryCommand));
  EXPECT_EQ(row(8, 10, 55), std::string("Week # 1  Data For:  ") + "Team 1       " + "  vs.  " +
                                "Team 2       " + " ");
  EXPECT_EQ(attrAt(8, 10), ctx().colours.item);
  EXPECT_EQ(row(24, 70, 11), "10:00:01 am");
  EXPECT_EQ(attrAt(24, 70), 0x0B);
  EXPECT_EQ(row(10, 10, 34), "Yards Rushing Offense [100] ?  130");
  EXPECT_EQ(row(11, 10, 34), "Yards Passing Offense [-5] ?    -5");
  EXPECT_EQ(attrAt(11, FIELD_END_COLUMN), ctx().colours.box);
  EXPECT_EQ(row(12, 10, 31), "Yards Rushing Defense [90] ?   ");
  EXPECT_EQ(ctx().helpTopic, 160);
}

TEST_F(DataEntryTest, EscInTheWeekListOrTheFirstPassChangesNoFile) {
  writeBets({{1, BET_SIDE, BET_WON, 1, 3, 2, 0, 0, 35, 100, 100}});
  folder.writeFile(PICKS_FILE, std::vector<std::uint8_t>(20, 1));
  const std::vector<std::function<void()>> scripts = {
      [&] { console().key(keys::Enter).key(keys::Esc); },
      [&] {
        chooseTeamAndWeek(1);
        typeFigures({120, 250});
        console().keys("9").key(keys::Esc);
      },
  };
  for (const auto& script : scripts) {
    std::vector<std::uint8_t> schedule = folder.readFile(SCHEDULE_FILE);
    std::vector<std::uint8_t> bets = folder.readFile(BETS_FILE);
    std::vector<std::uint8_t> picks = folder.readFile(PICKS_FILE);
    Screen before = ctx().screen;
    script();
    dataEntryCommand(ctx());
    EXPECT_EQ(folder.readFile(SCHEDULE_FILE), schedule);
    EXPECT_EQ(folder.readFile(BETS_FILE), bets);
    EXPECT_EQ(folder.readFile(PICKS_FILE), picks);
    for (int r = 1; r <= 23; ++r) {
      for (int c = 1; c <= 80; ++c)
        ASSERT_EQ(ctx().screen.at(r, c), before.at(r, c)) << "row " << r << " column " << c;
    }
    EXPECT_EQ(row(24, 70, 11), std::string(11, ' ')) << "no clock left";
    EXPECT_EQ(ctx().currentTeam, 1);
  }
  console().key(keys::Esc);
  dataEntryCommand(ctx());
  EXPECT_EQ(ctx().currentTeam, 0) << "Esc in the chooser forgets the team";
}

TEST_F(DataEntryTest, CorrectionsChangeOnlyTheFieldEntered) {
  struct Case {
    const char* what;
    std::function<void(HeadlessConsole&)> corrections;
    int row;            // where the markers were
    std::string shown;  // the row's field afterwards, columns 41-43
    GameRecord stored;
  };
  auto downTo14 = [](HeadlessConsole& c) {
    for (int i = 0; i < 4; ++i) c.key(keys::Down);
  };
  GameRecord game = gameOf(1, 1, 2, -35);
  const Case cases[] = {
      {"Enter on the empty field keeps it",
       [&](HeadlessConsole& c) {
         c.keys("n");
         downTo14(c);
         c.key(keys::Enter).key(keys::Enter);
       },
       14, " 24", played(game, {24, 120, 250, 2}, {17, 95, 180, 1})},
      {"Esc in the field keeps it",
       [&](HeadlessConsole& c) {
         c.keys("N");
         downTo14(c);
         c.key(keys::Enter).keys("3").key(keys::Esc);
       },
       14, " 24", played(game, {24, 120, 250, 2}, {17, 95, 180, 1})},
      {"Esc leaves the corrections", [](HeadlessConsole& c) { c.keys("n").key(keys::Esc); }, 10,
       "120", played(game, {24, 120, 250, 2}, {17, 95, 180, 1})},
      {"a new points total",
       [&](HeadlessConsole& c) {
         c.keys("n");
         downTo14(c);
         c.key(keys::Enter).keys("27").key(keys::Enter);
       },
       14, " 27", played(game, {27, 120, 250, 2}, {17, 95, 180, 1})},
      {"Up from the first row to the takeaways, a lone minus",
       [](HeadlessConsole& c) {
         c.keys("n").key(keys::Up).key(keys::Enter).keys("-").key(keys::Enter);
       },
       17, "  -", played(game, {24, 120, 250, 2}, {17, 95, 180, 0})},
  };
  for (const Case& c : cases) {
    for (bool answerYes : {false, true}) {
      SetUp();
      chooseTeamAndWeek(1);
      typeFigures({120, 250, 95, 180, 24, 17, 2, 1});
      console().keys("x ");  // not answers
      c.corrections(console());
      if (answerYes) console().keys("y");
      bool waited = waits(dataEntryCommand);
      if (answerYes) {
        EXPECT_FALSE(waited);
        EXPECT_EQ(slot(1, 0), c.stored) << c.what;
        continue;
      }
      ASSERT_TRUE(waited) << c.what;
      EXPECT_EQ(row(18, 31, 19), "Data Correct? (Y/N)") << c.what << ": asked again";
      EXPECT_EQ(row(c.row, 41, 3), c.shown) << c.what;
      EXPECT_EQ(attrAt(c.row, 42), ctx().colours.box) << c.what;
      EXPECT_EQ(charAt(c.row, 40), static_cast<std::uint8_t>(RIGHT_POINTER));
      EXPECT_EQ(charAt(c.row, 44), static_cast<std::uint8_t>(LEFT_POINTER));
      for (int r = 10; r <= 17; ++r) {
        for (int column : {40, 44}) {
          std::uint8_t ch = charAt(r, column), attr = attrAt(r, column);
          bool visible =
              (ch == RIGHT_POINTER || ch == LEFT_POINTER) && (attr & 0x0F) != (attr >> 4 & 0x07);
          EXPECT_FALSE(visible) << c.what << ": a marker left on row " << r;
        }
      }
    }
  }
}

TEST_F(DataEntryTest, OnAMonochromeDisplayTheMarkersGiveWayToBlanks) {
  for (bool colour : {true, false}) {
    SetUp();
    ctx().colourDisplay = colour;
    chooseTeamAndWeek(1);
    typeFigures({120, 250, 95, 180, 24, 17, 2, 1});
    console().keys("n").key(keys::Down).key(keys::Down);
    ASSERT_TRUE(waits(dataEntryCommand));
    for (int r : {10, 11}) {
      for (int column : {40, 44}) {
        if (colour) {
          EXPECT_EQ(attrAt(r, column) & 0x0F, attrAt(r, column) >> 4 & 0x07) << "row " << r;
        } else {
          EXPECT_EQ(charAt(r, column), ' ') << "row " << r << " column " << column;
          EXPECT_EQ(attrAt(r, column), ctx().colours.item) << "row " << r;
        }
      }
    }
    EXPECT_EQ(charAt(12, 40), static_cast<std::uint8_t>(RIGHT_POINTER));
    EXPECT_EQ(charAt(12, 44), static_cast<std::uint8_t>(LEFT_POINTER));
  }
}

// Team 1 at team 2 in week 1, with a bet on team 1 taking 3.5 that the other copy's
// 24-17 has won.
TEST_F(DataEntryTest, AnEmptyCopyReopensTheBetsOnlyWhenTheOtherCopyIsEmptyToo) {
  const BetRecord wonBet{1, BET_SIDE, BET_WON, 1, 24, 2, 17, 0, 35, 100, 100};
  const BetRecord openBet{1, BET_SIDE, BET_OPEN, 1, 0, 2, 0, 0, 35, 100, 100};
  struct Case {
    const char* what;
    GameRecord otherCopy;
    BetRecord after;
  };
  const Case cases[] = {
      {"the other copy holds the score",
       played(gameOf(1, 1, 2, -35), {24, 120, 250, 2}, {17, 95, 180, 1}), wonBet},
      {"neither copy holds data", gameOf(1, 1, 2, -35), openBet},
  };
  for (const Case& c : cases) {
    SetUp();
    folder.setSlot(2, 0, c.otherCopy);
    writeBets({wonBet});
    chooseTeamAndWeek(1);
    typeFigures({0, 0, 0, 0, 0, 0, 0, 0});
    console().keys("y");
    EXPECT_FALSE(waits(dataEntryCommand)) << c.what << ": no message";
    EXPECT_EQ(bet(1), c.after) << c.what;
  }
}

TEST_F(DataEntryTest, CopiesWithOtherPointsAreToldAfterYesAndTheConfirmedOneSettles) {
  folder.setSlot(2, 0, played(gameOf(1, 1, 2, -35), {21, 120, 250, 2}, {17, 95, 180, 1}));
  writeBets({{1, BET_SIDE, BET_OPEN, 1, 0, 2, 0, 0, 35, 100, 100}});
  chooseTeamAndWeek(1);
  typeFigures({120, 250, 95, 180, 24, 17, 2, 1});
  console().keys("y");
  ASSERT_TRUE(waits(dataEntryCommand)) << "the message waits for a key";
  EXPECT_EQ(row(18, 10, 56), "Points Differ From The Other Copy (21-17)  Press Any Key");
  EXPECT_EQ(bet(1).betTeamPoints, 24) << "the copy just confirmed settles";
  EXPECT_EQ(bet(1).result, BET_WON);
  EXPECT_EQ(slot(1, 0).awayPoints, 24);

  SetUp();
  folder.setSlot(2, 0, played(gameOf(1, 1, 2, -35), {24, 100, 200, 0}, {17, 90, 150, 3}));
  chooseTeamAndWeek(1);
  typeFigures({120, 250, 95, 180, 24, 17, 2, 1});
  console().keys("y");
  EXPECT_FALSE(waits(dataEntryCommand)) << "the same points with other yards: nothing to tell";
}

// Team 1's copy holds 30 points, 2 giveaways and 200 passing yards; the keys are
// typed into one of those rows, every other row kept with Enter.
TEST_F(DataEntryTest, EachStatisticStoresTheNumberTyped) {
  const std::string REFUSED = "asked again";
  struct Field {
    int row;
    std::int16_t GameRecord::*stored;  // team 1 is the visiting team
  };
  const Field points{14, &GameRecord::awayPoints}, giveaways{16, &GameRecord::awayTurnovers},
      yards{11, &GameRecord::awayPassYards};
  struct Case {
    const char* keys;
    std::string points, giveaways, yards;
  };
  const Case cases[] = {
      {"-3.5", REFUSED, REFUSED, "-3"},
      {"41.5", "41", "41", "41"},
      {"7.0", "7", "7", "7"},
      {"100.50", "100", "100", "100"},
      {"4.5", "4", "4", "4"},
      {".", "30", "2", "200"},
      {"-.", "0", "0", "0"},
      {"12.", "12", "12", "12"},
      {"-7", REFUSED, REFUSED, "-7"},
  };
  auto stored = [&](const Field& field, const char* keys) {
    SetUp();
    folder.setSlot(1, 0, played(gameOf(1, 1, 2, -35), {30, 120, 200, 2}, {17, 95, 180, 1}));
    chooseTeamAndWeek(1);
    for (int row = 10; row <= 17; ++row) {
      if (row == field.row) console().keys(keys);
      console().key(keys::Enter);
    }
    console().keys("y");
    if (waits(dataEntryCommand)) return REFUSED;  // its Enter went to the row again
    return std::to_string(slot(1, 0).*field.stored);
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stored(points, c.keys), c.points) << "points " << c.keys;
    EXPECT_EQ(stored(giveaways, c.keys), c.giveaways) << "giveaways " << c.keys;
    EXPECT_EQ(stored(yards, c.keys), c.yards) << "passing yards " << c.keys;
  }
}

TEST_F(DataEntryTest, ARefusedFigureBringsAnEmptyFieldBack) {
  chooseTeamAndWeek(1);
  typeFigures({120, 250, 95, 180});
  console().keys("-3").key(keys::Enter);
  ASSERT_TRUE(waits(dataEntryCommand));
  EXPECT_EQ(row(14, 10, 34), "Points Scored For     [0] ?       ");
  EXPECT_EQ(attrAt(14, 41), ctx().colours.box);
  EXPECT_EQ(ctx().screen.cursor.row, 14) << "the same row is read again";
}

}  // namespace
}  // namespace tallyhawk
