/*
 * Checks how CSV sources become a season plan, and how faults in them are reported. The tests load
 * sample sources as text, change single lines in memory and hand the result to readSeasonSources,
 * so the sample files stay as they are. A reading carries both a plan and a list of errors, and
 * the plan is looked at after the errors are found empty. From the plan, formatFor picks the
 * classic files or the shaped ones. The last test is apart from this and checks the text put on
 * the opening screen.
 */
#include "season/season_sources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "season/season_plan.h"
#include "text/dates.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;

const fs::path DATA = DATA_SOURCE_DIR;

// A file that can't be opened gives an empty text, not an error, so a wrong path shows up later as
// a failed reading.
std::string textOf(const std::string& file) {
  std::ifstream in(DATA / file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SourceText source(const std::string& file) {
  return {file, textOf(file)};
}

SeasonSources sample1994() {
  return {source("teams.csv"), source("schedule-1994.csv"), source("post-season-1994.csv"),
          source("results-1993.csv"), "Sample League"};
}

SeasonSources sample2026() {
  return {source("teams-2026.csv"), source("schedule-2026.csv"), source("post-season-2026.csv"),
          source("results-2025.csv"), "Continental Football League"};
}

// The text with its line `line` (from 1) replaced, or, past the end, one added.
std::string withLine(const std::string& text, int line, const std::string& replacement) {
  // Splitting and joining again keeps the numbers of the other lines, which the expected error
  // lines depend on. The text has to end in a newline, since each step moves on to one past the
  // newline it found.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (line > static_cast<int>(lines.size())) {
    lines.push_back(replacement);
  } else {
    lines[static_cast<std::size_t>(line - 1)] = replacement;
  }
  std::string joined;
  for (const std::string& l : lines) joined += l + "\n";
  return joined;
}

// Skips line - 1 newlines and returns the text up to the next one, without it. The line must exist
// in the text.
std::string lineOf(const std::string& text, int line) {
  std::size_t start = 0;
  for (int l = 1; l < line; ++l) start = text.find('\n', start) + 1;
  return text.substr(start, text.find('\n', start) - start);
}

TEST(SeasonSources, TheSamplesSourcesMakeTheirSeasons) {
  SeasonReading old = readSeasonSources(sample1994());
  ASSERT_TRUE(old.errors.empty()) << csvErrorText(old.errors.front());
  EXPECT_EQ(formatFor(old.plan), SeasonFormat::Classic);
  // Index 12 is team 13, as teams count from 1.
  EXPECT_EQ(old.plan.shape.teams[12].name, "Ironvale");
  // The dates run on through the rounds, so the last one is the day of the final game and falls in
  // the next calendar year.
  EXPECT_EQ(old.plan.shape.thisSeason.weekDates.back(), 19950129);

  SeasonReading today = readSeasonSources(sample2026());
  ASSERT_TRUE(today.errors.empty()) << csvErrorText(today.errors.front());
  const SeasonShape& shape = today.plan.shape;
  EXPECT_EQ(formatFor(today.plan), SeasonFormat::Shaped);
  EXPECT_EQ(shape.league, "Continental Football League");
  EXPECT_EQ(shape.teams.size(), 32u);
  EXPECT_EQ(shape.teams[0].code, "ALD");
  EXPECT_EQ(shape.divisions.size(), 8u);
  EXPECT_EQ(shape.divisions[7], (LeagueDivision{"National West", "National"}));
  for (int d = 1; d <= 8; ++d) EXPECT_EQ(divisionTeams(shape, d).size(), 4u) << d;
  EXPECT_EQ(shape.thisSeason.regularWeeks, 18);
  EXPECT_EQ(shape.thisSeason.gamesPerTeam, 17);
  EXPECT_EQ(shape.thisSeason.year, 2026);
  EXPECT_EQ(shape.lastSeason.year, 2025);
  ASSERT_EQ(shape.rounds.size(), 4u);
  EXPECT_EQ(shape.rounds[0].gameTitles.size(), 6u);
  EXPECT_EQ(shape.rounds[3].week, 22);
  EXPECT_EQ(weekDate(shape, 22), 20270214);
  // 32 teams with 17 games each, and two teams to a game: 32 * 17 / 2 = 272.
  EXPECT_EQ(today.plan.thisGames.size(), 272u);
  // Week 1's Thursday opener keeps its day; its Sunday games take the week's.
  EXPECT_EQ(weekDate(shape, 1), 20260913);
  EXPECT_EQ(today.plan.thisGames.front().date, 20260910);
  // A date of 0 means that the game is played on its week's date.
  EXPECT_EQ(today.plan.thisGames[1].date, 0);
  EXPECT_EQ(today.plan.lastGames.front().homeLine != NO_LINE, true);
}

// One fault planted in a sample's sources, and where it must be named.
struct Fault {
  const char* what;
  std::function<void(SeasonSources&)> plant;
  std::string file;
  // 0 where the fault belongs to the file as a whole, such as a game that is missing and so has no
  // line.
  int line;
  std::string column;
  // Looked for inside the message, so it can be a part of it.
  std::string words;  // in the message
};

TEST(SeasonSources, EachFaultIsNamedWithItsFileLineAndColumn) {
  // Lines 4 and 5 of the schedule are week 1's first games: Alderbrook at Ravenwood,
  // Bexley Harbor at Amberlee. Drakesford and Dunmore Flats are off in week 5.
  const std::vector<Fault> faults = {
      {"a team twice in a week",
       [](SeasonSources& s) {
         s.schedule.text = withLine(s.schedule.text, 5, "1,2026-09-13,Bexley Harbor,Ravenwood");
       },
       "schedule-2026.csv", 5, "home", "Ravenwood plays twice in week 1 (also on line 4)"},
      {"a name of 14 characters",
       [](SeasonSources& s) {
         s.teams.text = withLine(s.teams.text, 6, "1,ALD,Alderbrook Vale,American East,American,2");
       },
       "teams-2026.csv", 6, "name", "a name of 1 to 13 characters, found \"Alderbrook Vale\""},
      {"a date out of order",
       [](SeasonSources& s) {
         std::string row = lineOf(s.schedule.text, 25);
         // The week has one digit here, so the date starts after "2," at index 2 and is 10
         // characters long.
         row.replace(2, 10, "2026-09-01");
         s.schedule.text = withLine(s.schedule.text, 25, row);
       },
       "schedule-2026.csv", 25, "date", "after week 1's 09/13/2026 for week 2, found 09/01/2026"},
      {"a team without its bye",
       [](SeasonSources& s) {
         // Both teams are free in week 5, so the added game clashes with no other; it takes away
         // their bye and nothing else. The schedule has 275 lines, which makes this one 276.
         s.schedule.text = withLine(s.schedule.text, 999, "5,2026-10-11,Drakesford,Dunmore Flats");
       },
       "schedule-2026.csv", 276, "home",
       "Dunmore Flats has no bye: it plays in every one of the 18 weeks"},
      {"a team nobody knows",
       [](SeasonSources& s) {
         s.schedule.text = withLine(s.schedule.text, 4, "1,2026-09-10,Springfield,Ravenwood");
       },
       "schedule-2026.csv", 4, "away", "a team's code, name or number, found \"Springfield\""},
      {"a team number twice",
       [](SeasonSources& s) {
         s.teams.text = withLine(s.teams.text, 7, "1,BEX,Bexley Harbor,American East,American,3");
       },
       "teams-2026.csv", 7, "number", "team 1 is listed on line 6 too"},
      {"a divisional round without its second game",
       [](SeasonSources& s) {
         s.postSeason->text = withLine(s.postSeason->text, 12,
                                       "20,Div. Ch.,Div. Ch.,5,Amer. Divisional #2,2027-01-24");
       },
       "post-season-2026.csv", 0, "game", "expected game 2 of week 20"},
      {"last season running into this one",
       [](SeasonSources& s) {
         std::string row = lineOf(s.lastSeason->text, 275);
         // Week 18 has two digits, so the date starts at index 3 here. The new date is one day
         // after this season's first week.
         row.replace(3, 10, "2026-09-14");
         s.lastSeason->text = withLine(s.lastSeason->text, 275, row);
       },
       "results-2025.csv", 275, "date", "to end before this season's first week, 09/13/2026"},
  };
  for (const Fault& f : faults) {
    // Each fault gets fresh sources, so no change carries over to the next case.
    SeasonSources sources = sample2026();
    f.plant(sources);
    SeasonReading reading = readSeasonSources(sources);
    ASSERT_FALSE(reading.errors.empty()) << f.what;
    // The first error is the one checked; a planted fault may lead to further ones after it.
    const CsvError& error = reading.errors.front();
    EXPECT_EQ(error.file, f.file) << f.what;
    EXPECT_EQ(error.line, f.line) << f.what;
    EXPECT_EQ(error.column, f.column) << f.what;
    EXPECT_NE(error.what.find(f.words), std::string::npos) << f.what << ": " << error.what;
  }
}

TEST(SeasonSources, DivisionsByNumberAreTheUsualOnesOfTheirLeagueOnly) {
  SeasonSources sources = sample1994();
  sources.postSeason.reset();
  SeasonReading usual = readSeasonSources(sources);
  ASSERT_TRUE(usual.errors.empty()) << csvErrorText(usual.errors.front());
  EXPECT_EQ(usual.plan.shape.divisions, classicShape().divisions);
  // Without a post-season file: the classic rounds, each a week after the one before.
  ASSERT_EQ(usual.plan.shape.rounds.size(), 4u);
  EXPECT_EQ(usual.plan.shape.rounds[3].gameTitles, std::vector<std::string>{"Super Bowl"});
  // With no file to give dates, the first round is dated seven days after week 17, which is 25
  // December 1994.
  EXPECT_EQ(weekDate(usual.plan.shape, 18), daysLater(19941225, 7));
  EXPECT_EQ(formatFor(usual.plan), SeasonFormat::Classic);

  // Two teams fewer: no usual divisions, and no usual post-season either.
  SeasonSources small = sample1994();
  small.teams.text = withLine(withLine(small.teams.text, 32, "#"), 33, "#");
  SeasonReading refused = readSeasonSources(small);
  ASSERT_FALSE(refused.errors.empty());
  EXPECT_NE(refused.errors.front().what.find("only in a league of 28 or 32 teams"),
            std::string::npos)
      << refused.errors.front().what;

  // A numbered division holding more than its teams.
  SeasonSources crowded = sample1994();
  crowded.teams.text = withLine(crowded.teams.text, 6, "1,Ashby Forge,1,3");
  refused = readSeasonSources(crowded);
  ASSERT_FALSE(refused.errors.empty());
  EXPECT_EQ(refused.errors.front().column, "division");
  EXPECT_NE(refused.errors.front().what.find("(American East) holds 5 teams"), std::string::npos)
      << refused.errors.front().what;
}

// A plan goes into the classic files if they can hold it without loss. Each case changes one thing
// in sources that fit, and a single code, date or round name they have no room for turns the
// format to Shaped. Leaving out last season loses nothing, so that case stays Classic.
TEST(SeasonSources, TheClassicFilesTakeOnlyWhatTheyHoldWhole) {
  struct Case {
    const char* what;
    std::function<void(SeasonSources&)> change;
    SeasonFormat format;
  };
  const std::vector<Case> cases = {
      {"the 1994 sources", [](SeasonSources&) {}, SeasonFormat::Classic},
      {"a team's code",
       [](SeasonSources& s) {
         // The header gets a fifth column, so all 28 rows need a fifth field too; the comma adds
         // an empty one. Then team 1 alone is given a code, which shows that one is enough.
         for (int line = 6; line <= 33; ++line)
           s.teams.text = withLine(s.teams.text, line, lineOf(s.teams.text, line) + ",");
         s.teams.text = withLine(s.teams.text, 5, "number,name,division,home_field,code");
         s.teams.text = withLine(s.teams.text, 6, "1,Ashby Forge,2,3,ASH");
       },
       SeasonFormat::Shaped},
      {"a game on a day of its own",
       [](SeasonSources& s) {
         // The game moves to a date other than its week's, and the classic files keep dates by
         // week.
         s.schedule.text = withLine(s.schedule.text, 4, "1,1994-09-05,Ashby Forge,Ironvale");
       },
       SeasonFormat::Shaped},
      {"a round of another name",
       [](SeasonSources& s) {
         s.postSeason->text =
             withLine(s.postSeason->text, 15, "21,Final,Final,1,Meridian Bowl,1995-01-29");
       },
       SeasonFormat::Shaped},
      {"no last season", [](SeasonSources& s) { s.lastSeason.reset(); }, SeasonFormat::Classic},
  };
  for (const Case& c : cases) {
    SeasonSources sources = sample1994();
    c.change(sources);
    SeasonReading reading = readSeasonSources(sources);
    ASSERT_TRUE(reading.errors.empty()) << c.what << ": " << csvErrorText(reading.errors.front());
    EXPECT_EQ(formatFor(reading.plan), c.format) << c.what;
  }
}

TEST(SeasonSources, TheOpeningScreenTakesTheYearAndTheLeague) {
  // 7 bytes before the picture, then 80 columns by 25 rows of 2 bytes each, which makes 4000. The
  // '#' filling shows which bytes were left alone.
  std::vector<std::uint8_t> image(7 + 4000, '#');
  nameSeasonOnOpeningImage(image, 2026, "Continental Football League");
  // Reads text back from the picture by taking the first byte of each 2-byte cell. Rows and
  // columns count from 1: row 3, column 24 is byte 7 + 2 * (2 * 80 + 23) = 373.
  auto row = [&](int r, int column, int length) {
    std::string text;
    for (int c = column; c < column + length; ++c)
      text += static_cast<char>(image[static_cast<std::size_t>(7 + 2 * ((r - 1) * 80 + c - 1))]);
    return text;
  };
  // The '#' at each end, in columns 24 and 55, shows that the title stays between them.
  EXPECT_EQ(row(3, 24, 32), "#  Tallyhawk  -  2026 Season   #");
  // The line is filled up to all 80 columns: 79 characters of text and one space.
  EXPECT_EQ(row(25, 1, 80),
            "Tallyhawk  -  Football Season & Betting Tracker  -  Continental Football League ");
  EXPECT_EQ(image[8], '#') << "the colours stay";
}

}  // namespace
}  // namespace tallyhawk
