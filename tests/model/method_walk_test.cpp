/*
 * Checks walkSeason and tallyWalk, which rate each week's games from the results before them and
 * score the plays made on those ratings. The first test goes through season files: it rates a game
 * with rateMatchup, sets its final to suit, writes it back and moves on, then expects the walk
 * over the same files to reach equal ratings and records. The other tests build a PlayedSeason in
 * memory, change single games in it and look at what the walk makes of them. A game is taken with
 * gameOf and, once a copy is edited, put back with setGame before the season is walked.
 */
#include "model/method_walk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "model/method_record.h"
#include "reports/folder_season.h"
#include "season/games.h"
#include "season/season_files.h"
#include "support/played_season.h"
#include "support/season_fixture.h"

namespace tallyhawk {
namespace {

using testing::PlayedSeason;
using testing::playedSeason;

constexpr int GAMES_USED = 11;

// Week and home team are enough to tell games apart, as a team plays once a week. The pointer
// leads into `walk`, so it is good only as long as that vector lives; null means the walk left the
// game out.
const WalkedGame* walkedGame(const std::vector<WalkedGame>& walk, int week, int home) {
  for (const WalkedGame& w : walk) {
    if (w.scheduled.week == week && w.scheduled.game.homeTeam == home) return &w;
  }
  return nullptr;
}

// The final of a game whose `side` beats the spread, the other side's points 20.
void sideCovers(GameRecord& game, int side) {
  float line = lineFor(game, side);
  // A side giving 3.5 gets ceil(3.5) + 1 = 5 and wins 25-20; a side getting 3.5 gets -3 + 1 = -2,
  // loses 18-20 and still covers. Without the + 1 a whole line such as -3 would end in a push.
  int margin = static_cast<int>(std::ceil(-line)) + 1;  // above the line, by a half or more
  bool home = side == game.homeTeam;
  (home ? game.homePoints : game.awayPoints) = static_cast<std::int16_t>(20 + margin);
  (home ? game.awayPoints : game.homePoints) = 20;
}

// The board's own ratings, from the season files, decide each week's finals: the
// side Pts/Yd favours covers every game. Sum/Avg then wins where it sides with Pts/Yd
// and loses elsewhere; the walk, from the same files, must agree on every rating.
TEST(MethodWalk, OneMethodRightEveryWeekHasAllItsPlaysAndTheOtherItsTrueRecord) {
  testing::SeasonFolder folder;
  folder.writeMinimalSeason();
  PlayedSeason played = playedSeason(4, 16);
  // Teams count from 1 and the lists from 0. The position in a list is also the slot number in the
  // file.
  auto writeTeam = [&](int team, bool lastSeason) {
    const auto& lists = lastSeason ? played.games.lastSeason : played.games.teams;
    const auto& list = lists[static_cast<std::size_t>(team - 1)];
    for (std::size_t s = 0; s < list.size(); ++s)
      folder.setSlot(team, static_cast<int>(s), list[s], lastSeason);
  };
  for (int team = 1; team <= 4; ++team) {
    writeTeam(team, false);
    writeTeam(team, true);
  }

  // Keyed by week and home team, the same pair walkedGame searches by.
  std::map<std::pair<int, int>, MatchupRating> boardRatings;
  PlayTally expectedSumAvg;
  int games = 0;
  // The weeks must run in order: a rating reads the finals of earlier weeks, so these have to be
  // decided and written before the next week is rated.
  for (int week = 1; week <= 16; ++week) {
    for (int team = 1; team <= 4; ++team) {
      GameRecord& game = *testing::gameOf(played, team, week);
      // The loop meets each game under both its teams; only the home team's turn handles it, so it
      // is rated and counted once.
      if (game.homeTeam != team) continue;
      if (week >= FIRST_WALKED_WEEK) {
        // Opened anew for each game, after the earlier weeks' finals went into the files. `last`
        // starts empty, so rateMatchup has to open last season's file itself when it needs games
        // from it.
        SeasonFile schedule = openSeason(classicLayout(), Season::This);
        std::optional<SeasonFile> last;
        RatingOptions options{week, GAMES_USED, week <= LAST_TOP_UP_WEEK,
                              neutralWeek(classicShape())};
        MatchupRating r = rateMatchup(schedule, last, options, game.homeTeam, game.awayTeam);
        boardRatings[{week, team}] = r;
        // Lines are stored in tenths of a point: -35 is -3.5.
        float spread = static_cast<float>(game.homeLine) / 10.0f;
        SidePlay ptsYd = methodSide(r.homePtsYd, r.awayPtsYd, spread);
        SidePlay sumAvg = methodSide(r.homeSumAvg, r.awaySumAvg, spread);
        sideCovers(game, sideTeam(game, ptsYd));
        // sideCovers leaves no push, so Sum/Avg wins when it names the same side as Pts/Yd and
        // loses when it does not.
        ++(sumAvg == ptsYd ? expectedSumAvg.won : expectedSumAvg.lost);
        ++games;
      }
      testing::setGame(played, game);
      // Every team plays every week: week w is slot w - 1.
      folder.setSlot(game.homeTeam, week - 1, game);
      // Both teams' slots get the final, because each team's totals are gathered from its own
      // slots.
      folder.setSlot(game.awayTeam, week - 1, game);
    }
  }
  ASSERT_GT(expectedSumAvg.won, 0);
  ASSERT_GT(expectedSumAvg.lost, 0) << "the methods must differ somewhere";

  FolderSeason season = readFolderSeason();
  ASSERT_FALSE(season.problem);
  std::vector<WalkedGame> walk = walkSeason(season.shape, season.games, GAMES_USED);
  // With equal counts, and each board game looked up in the loop below, the walk can hold no game
  // the board did not rate.
  ASSERT_EQ(walk.size(), static_cast<std::size_t>(games));
  for (const auto& [at, rating] : boardRatings) {
    const WalkedGame* w = walkedGame(walk, at.first, at.second);
    ASSERT_NE(w, nullptr) << "week " << at.first;
    EXPECT_EQ(w->rating, rating) << "week " << at.first << ", home team " << at.second;
  }
  MethodRecord record = tallyWalk(walk);
  EXPECT_EQ(record.row(RecordRow::PtsYd), (PlayTally{games, 0, 0}));
  EXPECT_EQ(winPercent(record.row(RecordRow::PtsYd)), 10000);
  EXPECT_EQ(record.row(RecordRow::SumAvg), expectedSumAvg);
  EXPECT_EQ(record.firstWeek, 2);
  EXPECT_EQ(record.lastWeek, 16);
}

// A game of week 8 played quite differently: nothing of weeks 1-8 may change, not
// even that game's own rating; the weeks after it do, so a leak would show.
TEST(MethodWalk, AGameOfItsOwnWeekOrLaterIsNeverUsed) {
  PlayedSeason before = playedSeason(4, 16);
  PlayedSeason after = before;
  GameRecord changed = *testing::gameOf(after, 1, 8);
  changed.homePoints = 60, changed.awayPoints = 0;
  changed.homeRushYards = 400, changed.awayPassYards = 20;
  changed.homeTurnovers = 0, changed.awayTurnovers = 7;
  testing::setGame(after, changed);

  std::vector<WalkedGame> a = walkSeason(before.shape, before.games, GAMES_USED);
  std::vector<WalkedGame> b = walkSeason(after.shape, after.games, GAMES_USED);
  ASSERT_EQ(a.size(), b.size());
  bool laterChanged = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Week 8 belongs to the unchanged part, since a rating uses only the weeks before its own.
    if (a[i].scheduled.week <= 8) {
      EXPECT_EQ(a[i].rating, b[i].rating) << "week " << a[i].scheduled.week;
      EXPECT_EQ(a[i].ptsYd, b[i].ptsYd);
      EXPECT_EQ(a[i].sumAvg, b[i].sumAvg);
    } else {
      // One difference is enough: a later game between the two teams that did not play the changed
      // game keeps its rating.
      laterChanged |= !(a[i].rating == b[i].rating);
    }
  }
  EXPECT_TRUE(laterChanged) << "the changed game counts from week 9 on";
}

TEST(MethodWalk, LastSeasonTopsUpTheWeeksUpToFiveAndTheFinalHasNoHomeField) {
  // After 16 regular weeks, {2, 1} puts two games in week 17 and one, the final, in week 18. Team
  // 1 is at home in both of its games there.
  PlayedSeason s = playedSeason(4, 16, {2, 1});
  std::vector<WalkedGame> walk = walkSeason(s.shape, s.games, GAMES_USED);
  // Which side team 1 is on depends on the week, so its game is found first and gives the home
  // team to search by.
  const WalkedGame* week5 = walkedGame(walk, 5, testing::gameOf(s, 1, 5)->homeTeam);
  const WalkedGame* week6 = walkedGame(walk, 6, testing::gameOf(s, 1, 6)->homeTeam);
  ASSERT_TRUE(week5 && week6);
  EXPECT_EQ(week5->rating.homeGames, GAMES_USED) << "4 games and 7 of last season";
  EXPECT_EQ(week6->rating.homeGames, 5) << "no top-up after week 5";
  EXPECT_EQ(week6->rating.homeField, 3);

  const WalkedGame* semi = walkedGame(walk, 17, 1);
  const WalkedGame* final = walkedGame(walk, 18, 1);
  ASSERT_TRUE(semi && final);
  EXPECT_EQ(semi->rating.homeField, 3);
  EXPECT_EQ(semi->rating.homeGames, GAMES_USED) << "the regular weeks' games";
  EXPECT_EQ(final->rating.homeField, 0) << "neutral ground";
}

TEST(MethodWalk, OnlyGamesFromWeekTwoWithAFinalAndASpreadAreWalked) {
  PlayedSeason s = playedSeason(4, 4, {1});
  GameRecord noLine = *testing::gameOf(s, 1, 2);
  // The negative of the no-line mark must count as no spread too.
  noLine.homeLine = -NO_LINE;
  testing::setGame(s, noLine);
  GameRecord notPlayed = *testing::gameOf(s, 1, 3);
  // All eight figures are cleared, so nothing is left that could pass for a final.
  notPlayed.homePoints = notPlayed.awayPoints = notPlayed.homeRushYards = 0;
  notPlayed.awayRushYards = notPlayed.homePassYards = notPlayed.awayPassYards = 0;
  notPlayed.homeTurnovers = notPlayed.awayTurnovers = 0;
  testing::setGame(s, notPlayed);
  // A game of week 4 entered from the visitors' side only.
  GameRecord visitorsOnly = *testing::gameOf(s, 1, 4);
  // Each team holds its own copy of a game, and only the home team's is emptied, in place and
  // without setGame. visitorsOnly was copied beforehand because team 1 may itself be at home, and
  // then this is the very record it came from.
  GameRecord* homeCopy = testing::gameOf(s, visitorsOnly.homeTeam, 4);
  homeCopy->homePoints = homeCopy->awayPoints = homeCopy->homeRushYards = 0;
  homeCopy->awayRushYards = homeCopy->homePassYards = homeCopy->awayPassYards = 0;
  homeCopy->homeTurnovers = homeCopy->awayTurnovers = 0;
  s.games.postGames[0].awayTeam = 0;  // the final's teams are not in yet

  std::vector<WalkedGame> walk = walkSeason(s.shape, s.games, GAMES_USED);
  std::vector<int> weeks;
  for (const WalkedGame& w : walk) weeks.push_back(w.scheduled.week);
  // Four teams make two games a week: weeks 2 and 3 lose one each, week 4 keeps both, and the
  // final in week 5 has no visitors yet.
  EXPECT_EQ(weeks, (std::vector<int>{2, 3, 4, 4}))
      << "week 1 never, week 2 without its no-line game, week 3 without its unplayed one";
  const WalkedGame* fromVisitors = walkedGame(walk, 4, visitorsOnly.homeTeam);
  ASSERT_NE(fromVisitors, nullptr);
  // The emptied home copy would give 0 here, so the walk must have taken the visitors' one.
  EXPECT_EQ(fromVisitors->scheduled.game.homePoints, visitorsOnly.homePoints);
}

// One game, its final and lines chosen: each row's play and how it went.
TEST(MethodWalk, EachRowJudgesItsPlayAgainstTheStoredLines) {
  struct Case {
    const char* what;
    // The lines are in tenths, and a totalLine of 0 means the game has none, so the Totals row has
    // no outcome.
    int homeLine, totalLine, homePoints, awayPoints;
    SidePlay favourite;
    std::optional<Outcome> home;
  };
  // Margin plus line, from the home side: 3 - 3 = 0 is a push, -3 + 0 a loss, and 4 + 3.5 a win,
  // which makes the favoured visitors lose at -4 - 3.5.
  const Case cases[] = {
      {"home favoured by 3, wins by 3: a push", -30, 0, 23, 20, SidePlay::Home, Outcome::Push},
      {"pick 'em: the home team is the favourite", 0, 0, 17, 20, SidePlay::Home, Outcome::Loss},
      {"visitors favoured", 35, 0, 24, 20, SidePlay::Visitors, Outcome::Win},
  };
  for (const Case& c : cases) {
    PlayedSeason s = playedSeason(4, 3);
    GameRecord game = *testing::gameOf(s, 1, 3);
    game.homeLine = static_cast<std::int16_t>(c.homeLine);
    game.totalLine = static_cast<std::int16_t>(c.totalLine);
    game.homePoints = static_cast<std::int16_t>(c.homePoints);
    game.awayPoints = static_cast<std::int16_t>(c.awayPoints);
    testing::setGame(s, game);
    std::vector<WalkedGame> walk = walkSeason(s.shape, s.games, GAMES_USED);
    const WalkedGame* w = walkedGame(walk, 3, game.homeTeam);
    ASSERT_NE(w, nullptr) << c.what;
    EXPECT_EQ(w->favourite, c.favourite) << c.what;
    EXPECT_EQ(w->outcome(RecordRow::Home), c.home) << c.what;
    EXPECT_EQ(w->outcome(RecordRow::Totals), std::nullopt) << c.what << ": no totals line";
    int favourite = sideTeam(game, c.favourite);
    // The favourite may be the visitors, so points and line are both taken from its own side
    // before they are compared.
    EXPECT_EQ(w->outcome(RecordRow::Favourite),
              againstLine(ownView(game, favourite).points, ownView(game, favourite).opponentPoints,
                          lineFor(game, favourite)))
        << c.what;
  }
}

TEST(MethodWalk, TheTotalsPlayIsJudgedWhereTheGameKeepsATotalsLine) {
  PlayedSeason s = playedSeason(4, 3);
  GameRecord game = *testing::gameOf(s, 1, 3);
  // The prediction does not depend on the game's own final, so lines and finals can be chosen
  // around it below. The temporary walk lives to the end of this statement, long enough for the
  // pointer into it.
  int predicted =
      walkedGame(walkSeason(s.shape, s.games, GAMES_USED), 3, game.homeTeam)->rating.predictedTotal;
  struct Case {
    int totalTenths, points;
    TotalsPlay play;
    Outcome outcome;
  };
  // A line above the prediction calls for Under, one below it for Over. With 40 predicted: 43.0
  // and 43 points push, 43.5 and 40 points win; 36.5 loses with 36 points and wins with 40.
  const Case cases[] = {
      {(predicted + 3) * 10, predicted + 3, TotalsPlay::Under, Outcome::Push},
      {(predicted + 3) * 10 + 5, predicted, TotalsPlay::Under, Outcome::Win},
      {(predicted - 3) * 10 - 5, predicted - 4, TotalsPlay::Over, Outcome::Loss},
      {(predicted - 3) * 10 - 5, predicted, TotalsPlay::Over, Outcome::Win},
  };
  for (const Case& c : cases) {
    game.totalLine = static_cast<std::int16_t>(c.totalTenths);
    game.homePoints = static_cast<std::int16_t>(c.points / 2);
    // Taking the rest instead of a second half keeps odd totals whole: 43 is 21 + 22.
    game.awayPoints = static_cast<std::int16_t>(c.points - c.points / 2);
    testing::setGame(s, game);
    std::vector<WalkedGame> walk = walkSeason(s.shape, s.games, GAMES_USED);
    const WalkedGame* w = walkedGame(walk, 3, game.homeTeam);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->totals, c.play) << c.totalTenths;
    EXPECT_EQ(w->outcome(RecordRow::Totals), c.outcome) << c.totalTenths;
  }
}

}  // namespace
}  // namespace tallyhawk
