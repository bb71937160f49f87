// The sample season that the build generates from data/: every file in its
// layout, the schedules complete and consistent, last season's results
// plausible, the help pages readable by the viewer, and the generation
// repeatable byte for byte.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "season/byte_order.h"
#include "season/file_layout.h"
#include "season/games.h"
#include "season/records.h"
#include "season/season_files.h"
#include "season/season_records.h"
#include "text/dates.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const fs::path SEASON_DIR = SEASON_FILES_DIR;
const char* const ALL_FILES[] = {
    SCHEDULE_FILE, LAST_SEASON_FILE, POST_SEASON_FILE, BETS_FILE,      PICKS_FILE,
    TEAMS_FILE,    CONFIG_FILE,      HELP_INDEX_FILE,  HELP_TEXT_FILE, OPENING_IMAGE_FILE};

// A file that cannot be opened gives an empty vector and no error, so callers check the size or
// the content they need.
Bytes bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opened read-only: these tests share the built files, and the comparison with a fresh generation
// at the end needs them unchanged.
SeasonFile openSample(Season season) {
  const char* name = season == Season::This ? SCHEDULE_FILE : LAST_SEASON_FILE;
  return {season, DataFile((SEASON_DIR / name).string(), FileAccess::ReadOnly)};
}

TEST(SampleSeason, FilesHaveTheirLayoutSizes) {
  struct Case {
    const char* file;
    std::uintmax_t size;
  };
  // The sizes follow from the layouts. This season is 288 bytes of header and 28 * 16 slots of 24
  // bytes, 288 + 10752 = 11040; last season has a header of 120. The post-season is 264 + 11 * 24
  // = 528. Bets, picks and settings start empty, and an empty settings file reads as the defaults.
  const Case cases[] = {{SCHEDULE_FILE, 11040},
                        {LAST_SEASON_FILE, 10872},
                        {POST_SEASON_FILE, 528},
                        {TEAMS_FILE, 442},
                        {OPENING_IMAGE_FILE, 4007},
                        {BETS_FILE, 0},
                        {PICKS_FILE, 0},
                        {CONFIG_FILE, 0}};
  for (const Case& c : cases) EXPECT_EQ(fs::file_size(SEASON_DIR / c.file), c.size) << c.file;
  // The number of topics is free, so only whole entries are asked for.
  EXPECT_EQ(fs::file_size(SEASON_DIR / HELP_INDEX_FILE) % HELP_INDEX_ENTRY_SIZE, 0u);
}

TEST(SampleSeason, LeagueHasSixDivisionsOfTheStandingsSizes) {
  Bytes teams = bytesOf(SEASON_DIR / TEAMS_FILE);
  // One entry more than there are divisions, so that a division number is its own index; entry 0
  // must stay 0.
  std::vector<int> sizes(DIVISION_COUNT + 1, 0);
  std::set<std::string> names;
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    int division = getInt16(teams.data() + divisionOffset(t));
    // These two checks must stop the test, because the number is used as an index right after
    // them.
    ASSERT_GE(division, 1);
    ASSERT_LE(division, DIVISION_COUNT);
    ++sizes[static_cast<std::size_t>(division)];
    auto name = teams.begin() + teamNameOffset(t);
    names.insert(std::string(name, name + TEAM_NAME_SIZE));
    EXPECT_NE(*name, ' ') << "team " << t;
  }
  // 5 + 4 + 5 + 5 + 5 + 4 makes the 28 teams; the order matters as well as the sizes.
  EXPECT_EQ(sizes, (std::vector<int>{0, 5, 4, 5, 5, 5, 4}));
  EXPECT_EQ(names.size(), static_cast<std::size_t>(TEAM_COUNT));
}

// A season file's week dates as it stores them, yymmdd, entry 0 left 0.
std::vector<std::int32_t> sixDigitDates(const SeasonFile& season, int weeks) {
  // The unused entry 0 lets a week number serve as index, and the expected lists below begin with
  // a 0 to match.
  std::vector<std::int32_t> dates(static_cast<std::size_t>(weeks) + 1, 0);
  for (int w = 1; w <= weeks; ++w)
    dates[static_cast<std::size_t>(w)] =
        sixDigitDate(readWeekDate(season.layout, season.season, season.file, w));
  return dates;
}

// Each team: 16 games in week order with one game a week, 8 at home and 8 away,
// the opponent holding the same record for that week.
void checkTeamBlocks(const SeasonFile& season, int weeks) {
  // All blocks are read before any is checked, since a team's opponent may come before or after it
  // in the file.
  std::vector<std::vector<GameRecord>> blocks(TEAM_COUNT + 1);
  for (int t = 1; t <= TEAM_COUNT; ++t)
    blocks[static_cast<std::size_t>(t)] = readTeamGames(season, t);
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    int homeGames = 0, previousWeek = 0;
    for (const GameRecord& game : blocks[static_cast<std::size_t>(t)]) {
      // Strictly greater rules out both a wrong order and two games in one week; starting from 0
      // also rules out week 0.
      EXPECT_GT(game.week, previousWeek) << "team " << t;
      EXPECT_LE(game.week, weeks) << "team " << t;
      previousWeek = game.week;
      // An ASSERT leaves only the function it stands in, and needs that function to return void.
      // The calling test goes on after it.
      ASSERT_TRUE(game.homeTeam == t || game.awayTeam == t) << "team " << t;
      homeGames += game.homeTeam == t;
      int opponent = opponentOf(game, t);
      ASSERT_TRUE(opponent >= 1 && opponent <= TEAM_COUNT && opponent != t) << "team " << t;
      const std::vector<GameRecord>& other = blocks[static_cast<std::size_t>(opponent)];
      std::optional<int> slot = findSlot(other, game.week);
      ASSERT_TRUE(slot.has_value()) << "team " << t << " week " << game.week;
      // The whole record is compared, so the two copies of a game must agree on points, yards,
      // turnovers and line, not just on the teams.
      EXPECT_EQ(other[static_cast<std::size_t>(*slot)], game) << "team " << t;
    }
    EXPECT_EQ(homeGames, SLOTS_PER_TEAM / 2) << "team " << t;
  }
}

TEST(SampleSeason, ThisSeasonIsAFullScheduleWithoutResults) {
  SeasonFile season = openSample(Season::This);
  checkTeamBlocks(season, REGULAR_WEEKS);
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    int homeField = readHomeField(season, t);
    EXPECT_TRUE(homeField >= 0 && homeField <= 9) << "team " << t;
    for (GameRecord game : readTeamGames(season, t)) {
      EXPECT_EQ(game.homeLine, NO_LINE);
      // Only the week and the two teams are taken from the record read. Comparing it with this one
      // shows that every other field is blank, including those not listed here, which keep their
      // defaults.
      GameRecord fixtureOnly{game.week, game.awayTeam, 0, 0, 0, 0, game.homeTeam, 0, 0, 0,
                             0,         NO_LINE};
      EXPECT_EQ(game, fixtureOnly) << "team " << t;
    }
  }
}

TEST(SampleSeason, WeekDatesAreTheSeasonsSundays) {
  std::vector<std::int32_t> thisSeason = sixDigitDates(openSample(Season::This), WEEK_COUNT);
  // The steps are not all seven days: week 18 falls six days after week 17, and week 21 two weeks
  // after week 20. The dates therefore have to be stored and cannot be counted from the first one.
  const std::int32_t expectedThis[] = {
      0,      940904, 940911, 940918, 940925, 941002, 941009, 941016, 941023, 941030, 941106,
      941113, 941120, 941127, 941204, 941211, 941218, 941225, 941231, 950108, 950115, 950129};
  EXPECT_TRUE(std::equal(thisSeason.begin(), thisSeason.end(), std::begin(expectedThis)));
  std::vector<std::int32_t> lastSeason = sixDigitDates(openSample(Season::Last), LAST_SEASON_WEEKS);
  const std::int32_t expectedLast[] = {0,      930905, 930912, 930919, 930926, 931003, 931010,
                                       931017, 931024, 931031, 931107, 931114, 931121, 931128,
                                       931205, 931212, 931219, 931226, 940102};
  // The walk goes over the expected list, a 0 and 18 dates, which is the length sixDigitDates
  // returns for last season.
  EXPECT_TRUE(std::equal(std::begin(expectedLast), std::end(expectedLast), lastSeason.begin()));
}

TEST(SampleSeason, LastSeasonHasPlausibleResultsAndLines) {
  SeasonFile season = openSample(Season::Last);
  checkTeamBlocks(season, LAST_SEASON_WEEKS);
  auto inRange = [](int value, int low, int high) { return value >= low && value <= high; };
  int favouriteWins = 0, favouriteLosses = 0;
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    for (const GameRecord& g : readTeamGames(season, t)) {
      for (int points : {g.awayPoints, g.homePoints}) EXPECT_TRUE(inRange(points, 0, 50)) << points;
      for (int rush : {g.awayRushYards, g.homeRushYards})
        EXPECT_TRUE(inRange(rush, 40, 250)) << rush;
      for (int pass : {g.awayPassYards, g.homePassYards})
        EXPECT_TRUE(inRange(pass, 80, 400)) << pass;
      for (int lost : {g.awayTurnovers, g.homeTurnovers}) EXPECT_TRUE(inRange(lost, 0, 6)) << lost;
      // Lines are in tenths of a point, so this allows up to 20 points either way in half-point
      // steps. The mark for no line, being far below -200, fails here too: each game of last
      // season must have a line.
      EXPECT_TRUE(inRange(g.homeLine, -200, 200) && g.homeLine % 5 == 0) << g.homeLine;
      // A game stands in the blocks of both its teams, so it is counted only from the home side.
      // An even line has no favourite and a tie no winner.
      if (g.homeLine == 0 || g.homePoints == g.awayPoints || g.homeTeam != t) continue;
      // A negative line means the home side gives points. With -35 and 24 to 21 both flags are
      // true, and with 35 and 17 to 20 both are false; either way they agree and the favourite has
      // won.
      bool homeFavoured = g.homeLine<0, homeWon = g.homePoints> g.awayPoints;
      (homeFavoured == homeWon ? favouriteWins : favouriteLosses) += 1;
    }
  }
  // The lines come from the same strengths as the scores.
  EXPECT_GT(favouriteWins, favouriteLosses * 3 / 2);
}

TEST(SampleSeason, PostSeasonHasElevenTitlesAndNoTeamsYet) {
  DataFile post((SEASON_DIR / POST_SEASON_FILE).string(), FileAccess::ReadOnly);
  std::set<std::string> titles;
  for (int g = 1; g <= POST_GAME_COUNT; ++g) {
    std::string title = readPostTitle(classicLayout(), post, g);
    EXPECT_FALSE(title.empty()) << "game " << g;
    titles.insert(title);
    // A blank post-season record is all zeros, line included, unlike a fixture of the regular
    // season, which carries NO_LINE.
    EXPECT_EQ(readPostGame(classicLayout(), post, g), GameRecord{}) << "game " << g;
  }
  EXPECT_EQ(titles.size(), static_cast<std::size_t>(POST_GAME_COUNT));
}

// If closed is false, reading stopped at the line limit or at the end of the text.
struct HelpTopic {
  std::vector<std::string> lines;  // before the closing "|" line
  bool closed = false;
};

// Reads a topic the way the viewer does: lines ended by CR LF up to a "|" line.
HelpTopic readTopic(const Bytes& text, std::size_t offset) {
  constexpr std::size_t MAX_LINES = 85;
  HelpTopic topic;
  // The limit is tested before a line is read, so after 85 lines one more is still looked at. A
  // topic of exactly 85 lines followed by its closing line counts as closed.
  while (offset < text.size() && topic.lines.size() <= MAX_LINES) {
    auto begin = text.begin() + static_cast<std::ptrdiff_t>(offset);
    auto cr = std::find(begin, text.end(), '\r');
    EXPECT_TRUE(cr + 1 < text.end() && cr[1] == '\n') << "line end at " << offset;
    std::string line(begin, cr);
    // The 2 steps over the CR and LF, which are not part of the line.
    offset += line.size() + 2;
    if (!line.empty() && line.front() == '|') {
      topic.closed = true;
      break;
    }
    topic.lines.push_back(line);
  }
  return topic;
}

TEST(SampleSeason, HelpHasAReadablePageForEveryTopic) {
  Bytes index = bytesOf(SEASON_DIR / HELP_INDEX_FILE);
  Bytes text = bytesOf(SEASON_DIR / HELP_TEXT_FILE);
  std::set<int> topics;
  // An entry is a four-byte text offset followed by a two-byte topic number, hence the + 4 below.
  for (std::size_t e = 0; e + HELP_INDEX_ENTRY_SIZE <= index.size(); e += HELP_INDEX_ENTRY_SIZE) {
    auto offset = static_cast<std::size_t>(getInt32(index.data() + e));
    int number = getInt16(index.data() + e + 4);
    EXPECT_TRUE(topics.insert(number).second) << "topic " << number << " twice";
    // This must stop the test, as the offset is used to index the text next.
    ASSERT_LT(offset, text.size()) << "topic " << number;
    // A topic may start only right after the closing line of another, whose last bytes are "|", CR
    // and LF. For a topic at 500 these are bytes 497 to 499. Testing for 3 first keeps the
    // unsigned subtraction from wrapping.
    bool startsAfterATopic = offset >= 3 && text[offset - 3] == '|' && text[offset - 2] == '\r';
    EXPECT_TRUE(offset == 0 || startsAfterATopic) << "topic " << number;

    HelpTopic topic = readTopic(text, offset);
    EXPECT_TRUE(topic.closed) << "topic " << number << " is not closed by | within 85 lines";
    std::size_t n = topic.lines.size();
    // The first two lines are not shown as page text, which is also why the loop below starts at
    // 2.
    EXPECT_GT(n, 2u) << "topic " << number << " shows nothing";
    // Lengths of 15, 27, 39 and so on are refused, because the last line of such a topic could not
    // be reached. A topic of 3 lines also divides evenly but is allowed, hence the lower bound.
    EXPECT_FALSE(n >= 15 && (n - 3) % 12 == 0) << "topic " << number << ": last line unreachable";
    for (std::size_t i = 2; i < n; ++i) {
      const std::string& line = topic.lines[i];
      EXPECT_LE(line.size(), 58u) << "topic " << number << ": " << line;
      EXPECT_TRUE(
          std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c <= '~'; }))
          << "topic " << number << ": " << line;
    }
  }
  const int used[] = {10,  20,  30,  33,  37,  40,  50,  60,  80,  90,  100, 105,
                      106, 107, 108, 109, 110, 120, 130, 150, 160, 170, 190, 200,
                      210, 220, 223, 225, 227, 230, 240, 245, 250, 255, 260};
  // The index may hold further topics; these are the ones that must not be missing.
  for (int number : used) EXPECT_TRUE(topics.contains(number)) << "no help for topic " << number;
}

TEST(SampleSeason, OpeningImageShowsTheTitleBoxAndBanner) {
  Bytes image = bytesOf(SEASON_DIR / OPENING_IMAGE_FILE);
  ASSERT_EQ(image.size(), static_cast<std::size_t>(OPENING_IMAGE_HEADER + 4000));
  // Rows and columns count from 1, and each of the 80 * 25 cells takes two bytes, the character
  // first. Row 2, column 24 is at 2 * (80 + 23) = 206 after the header.
  auto charAt = [&](int row, int column) {
    return image[static_cast<std::size_t>(OPENING_IMAGE_HEADER +
                                          2 * ((row - 1) * 80 + column - 1))];
  };
  // The four corners of the box, on rows 2 and 4 and columns 24 and 55.
  EXPECT_EQ(charAt(2, 24), 201);
  EXPECT_EQ(charAt(2, 55), 187);
  EXPECT_EQ(charAt(4, 24), 200);
  EXPECT_EQ(charAt(4, 55), 188);
  std::string banner;
  // The bottom row is gathered whole, so the name may stand at any column.
  for (int column = 1; column <= 80; ++column) banner += static_cast<char>(charAt(25, column));
  EXPECT_NE(banner.find("Tallyhawk"), std::string::npos) << banner;
}

// Makes a new folder and runs the generator into it; the caller removes the folder. A failed run
// is reported here, but the folder is still returned.
fs::path generateInto(const std::string& tag) {
  std::string pattern = (fs::temp_directory_path() / ("sample-season-" + tag + "-XXXXXX")).string();
  // mkdtemp writes the name it chose over the six X's, so it needs the string's own writable
  // buffer.
  fs::path dir = mkdtemp(pattern.data());
  // The quotes keep paths with blanks in them together as single arguments.
  std::string command = std::string("\"") + MAKE_SEASON_PATH + "\" \"" + DATA_SOURCE_DIR +
                        "/sample-1994.txt\" \"" + dir.string() + "\"";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return dir;
}

TEST(SampleSeason, GenerationIsRepeatableByteForByte) {
  fs::path first = generateInto("a");
  fs::path second = generateInto("b");
  for (const char* file : ALL_FILES) {
    // Two fresh runs are compared with each other and with the built files, so both a generator
    // that varies between runs and built files that no longer match it show up.
    Bytes made = bytesOf(first / file);
    EXPECT_EQ(made, bytesOf(second / file)) << file;
    EXPECT_EQ(made, bytesOf(SEASON_DIR / file)) << file << " differs from the built one";
  }
  fs::remove_all(first);
  fs::remove_all(second);
}

}  // namespace
}  // namespace tallyhawk
