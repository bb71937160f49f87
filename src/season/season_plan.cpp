/*
 * Decides which format a season plan needs and builds the season's files as byte images in memory.
 * A plan gets the classic format only if it passes every test in fitsClassicFiles. Either builder
 * then fills an Images object, which takes each record's place from the layout and copies the
 * encoded bytes there, so no offset is worked out here. Separately, nameSeasonOnOpeningImage
 * overwrites two lines of text in a screen image the caller supplies.
 */
#include "season/season_plan.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <span>

#include "season/byte_order.h"
#include "season/file_layout.h"
#include "season/season_records.h"
#include "season/shape_file.h"
#include "text/dates.h"

namespace tallyhawk {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The window is exactly 100 years, so a two-digit year names one year only: 70 is 1970 and 69 is
// 2069.
constexpr int FIRST_SIX_DIGIT_YEAR = 1900 + FIRST_YEAR_OF_1900S;  // 1970
constexpr int LAST_SIX_DIGIT_YEAR = FIRST_SIX_DIGIT_YEAR + 99;    // 2069

// The opening image: where the year and the league go.
constexpr int SCREEN_COLUMNS = 80;
// Rows and columns count from 1; putCells takes the 1 off.
constexpr int TITLE_ROW = 3;
constexpr int TITLE_FIRST_COLUMN = 25;  // inside the title box's frame
constexpr int TITLE_WIDTH = 30;
constexpr int BANNER_ROW = 25;
constexpr const char* BANNER_LEAD = "Tallyhawk  -  Football Season & Betting Tracker  -  ";

// Only the number of teams in each division has to match, not which teams they are, since
// classicImages writes every team's division. The lists are compared first, so d stays within the
// classic divisions.
bool classicDivisions(const SeasonShape& shape) {
  SeasonShape classic = classicShape();
  if (shape.divisions != classic.divisions) return false;
  for (int d = 1; d <= static_cast<int>(shape.divisions.size()); ++d) {
    if (static_cast<int>(divisionTeams(shape, d).size()) != classicDivisionSize(d)) return false;
  }
  return true;
}

// Titles are compared by number only, because classicImages writes their text. It writes no round
// names or weeks, so those must equal the classic ones. Lists of different lengths compare as
// unequal.
bool classicRounds(const SeasonShape& shape) {
  SeasonShape classic = classicShape();
  return std::equal(shape.rounds.begin(), shape.rounds.end(), classic.rounds.begin(),
                    classic.rounds.end(), [](const PostSeasonRound& a, const PostSeasonRound& b) {
                      return a.name == b.name && a.shortName == b.shortName && a.week == b.week &&
                             a.gameTitles.size() == b.gameTitles.size();
                    });
}

bool sixDigitDates(const std::vector<std::int32_t>& dates) {
  return std::all_of(dates.begin(), dates.end(), [](std::int32_t date) {
    // Dividing drops month and day: 19940904 gives 1994. A date of 0 passes because it means no
    // date, and its record is left unwritten.
    int year = date / 10000;
    return date == 0 || (year >= FIRST_SIX_DIGIT_YEAR && year <= LAST_SIX_DIGIT_YEAR);
  });
}

// A classic game record holds neither a day of its own nor a totals line.
bool classicGames(const std::vector<GameRecord>& games) {
  return std::all_of(games.begin(), games.end(),
                     [](const GameRecord& g) { return g.date == 0 && g.totalLine == 0; });
}

// A plan that fails any of these tests holds something the classic files cannot record, so a new
// field in the shape or the games may need a test here too.
bool fitsClassicFiles(const SeasonPlan& plan) {
  const SeasonShape& shape = plan.shape;
  SeasonShape classic = classicShape();
  // The classic images carry no team codes, so a single code is enough to need the shaped files.
  bool noCodes = std::all_of(shape.teams.begin(), shape.teams.end(),
                             [](const LeagueTeam& t) { return t.code.empty(); });
  // A last season of 0 weeks fits as well as the classic one.
  bool lastSeason = shape.lastSeason.regularWeeks == 0 ||
                    (shape.lastSeason.regularWeeks == classic.lastSeason.regularWeeks &&
                     shape.lastSeason.gamesPerTeam == classic.lastSeason.gamesPerTeam);
  return shape.teams.size() == classic.teams.size() && noCodes && classicDivisions(shape) &&
         shape.thisSeason.regularWeeks == classic.thisSeason.regularWeeks &&
         shape.thisSeason.gamesPerTeam == classic.thisSeason.gamesPerTeam && classicRounds(shape) &&
         lastSeason && sixDigitDates(shape.thisSeason.weekDates) &&
         sixDigitDates(shape.lastSeason.weekDates) && classicGames(plan.thisGames) &&
         classicGames(plan.lastGames);
}

// The files of a season laid out in memory, every one as long as its layout.
class Images {
 public:
  explicit Images(const SeasonLayout& layout) : layout_(layout) {}

  // Without a place nothing is written, which is how records beyond the layout are dropped. Bytes
  // past the record's size are cut, and a shorter input leaves the rest of the record as it was.
  // The file's length is not checked here, so an image given to start must be as long as the
  // layout says.
  void put(const std::optional<RecordPlace>& place, std::span<const std::uint8_t> bytes) {
    if (!place) return;
    Bytes& file = fileOf(place->file);
    std::copy_n(bytes.begin(),
                std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(place->size)),
                file.begin() + place->offset);
  }
  // Text fills its whole record: in 8 bytes, "ABC" is followed by five blanks, and a longer text
  // loses its end.
  void putText(const std::optional<RecordPlace>& place, const std::string& text) {
    if (!place) return;
    std::string padded = text.substr(0, static_cast<std::size_t>(place->size));
    padded.resize(static_cast<std::size_t>(place->size), ' ');
    put(place, std::span(reinterpret_cast<const std::uint8_t*>(padded.data()), padded.size()));
  }
  void put16(const std::optional<RecordPlace>& place, int value) {
    std::array<std::uint8_t, INT16_RECORD_SIZE> bytes{};
    putInt16(bytes.data(), static_cast<std::int16_t>(value));
    put(place, bytes);
  }
  // The encoder has to match the layout's record size, or put would cut the game or fill only part
  // of its record.
  void putGame(const std::optional<RecordPlace>& place, const GameRecord& game) {
    if (layout_.format == SeasonFormat::Classic) {
      put(place, encodeGame(game));
    } else {
      put(place, encodeShapedGame(game));
    }
  }
  // This replaces the whole image, so it must come before the first put to that file.
  void start(const char* name, Bytes bytes) { files_[name] = std::move(bytes); }
  // The bytes are moved out and the emptied entry stays in the map, so this must be the last use
  // of that file.
  Bytes take(const char* name) { return std::move(fileOf(name)); }

 private:
  // The first use of a file makes it at full length and all zero, so records that are never put
  // still exist and read as zeros.
  Bytes& fileOf(const char* name) {
    auto found = files_.find(name);
    if (found == files_.end())
      found =
          files_.emplace(name, Bytes(static_cast<std::size_t>(layoutFileSize(layout_, name)), 0))
              .first;
    return found->second;
  }

  // Held by reference: the layout must outlive this object.
  const SeasonLayout& layout_;
  std::map<std::string, Bytes> files_;
};

// Each game in both its teams' slots, each team's in week order.
void putGames(Images& images, const SeasonLayout& layout, Season season,
              const std::vector<GameRecord>& games) {
  std::vector<GameRecord> inWeekOrder = games;
  // The sort is stable, so games of the same week keep the plan's order.
  std::stable_sort(inWeekOrder.begin(), inWeekOrder.end(),
                   [](const GameRecord& a, const GameRecord& b) { return a.week < b.week; });
  // The next free slot of each team, indexed by team number; element 0 is unused.
  std::vector<int> slots(static_cast<std::size_t>(layout.teams) + 1, 0);
  for (const GameRecord& game : inWeekOrder) {
    for (int team : {game.awayTeam, game.homeTeam}) {
      // A number outside the league must be skipped before it is used as an index into slots.
      if (team < 1 || team > layout.teams) continue;
      // The two teams count separately, so one game may be slot 3 for one team and slot 4 for the
      // other. Once a team's slots are full, slotPlace gives nothing and the game is dropped for
      // that team.
      images.putGame(slotPlace(layout, season, team, slots[static_cast<std::size_t>(team)]++),
                     game);
    }
  }
}

std::string sixDigitText(std::int32_t yyyymmdd) {
  if (yyyymmdd == 0) return "";
  char text[8];
  // The padding keeps leading zeros: 10203 becomes "010203".
  std::snprintf(text, sizeof text, "%06d", static_cast<int>(sixDigitDate(yyyymmdd)));
  return text;
}

void putClassicDates(Images& images, const SeasonLayout& layout, Season season,
                     const SeasonWeeks& weeks) {
  for (std::size_t w = 0; w < weeks.weekDates.size(); ++w) {
    std::string text = sixDigitText(weeks.weekDates[w]);
    // An undated week keeps its zero bytes; putText would fill the record with blanks instead.
    if (!text.empty()) images.putText(weekDatePlace(layout, season, static_cast<int>(w) + 1), text);
  }
}

std::vector<FileImage> classicImages(const SeasonPlan& plan) {
  SeasonLayout layout = classicLayout();
  Images images(layout);
  const SeasonShape& shape = plan.shape;
  for (const LeagueTeam& team : shape.teams) {
    images.put16(divisionPlace(layout, team.number), team.division);
    images.putText(teamNamePlace(layout, team.number), team.name);
  }
  // Games are numbered straight through the rounds: rounds of 4 and 2 titles take games 1 to 4,
  // then 5 and 6.
  int game = 1;
  for (const PostSeasonRound& round : shape.rounds) {
    for (const std::string& title : round.gameTitles)
      images.putText(postTitlePlace(layout, game++), title);
  }
  putClassicDates(images, layout, Season::Last, shape.lastSeason);
  putGames(images, layout, Season::Last, plan.lastGames);
  putClassicDates(images, layout, Season::This, shape.thisSeason);
  for (std::size_t t = 0; t < plan.homeFields.size(); ++t)
    images.put16(homeFieldPlace(layout, static_cast<int>(t) + 1), plan.homeFields[t]);
  putGames(images, layout, Season::This, plan.thisGames);
  return {{TEAMS_FILE, images.take(TEAMS_FILE)},
          {LAST_SEASON_FILE, images.take(LAST_SEASON_FILE)},
          {POST_SEASON_FILE, images.take(POST_SEASON_FILE)},
          {BETS_FILE, {}},
          {PICKS_FILE, {}},
          {CONFIG_FILE, {}},
          {SCHEDULE_FILE, images.take(SCHEDULE_FILE)}};
}

// Only home fields and games are put record by record. Names, divisions, dates and titles belong
// to the shape, which encodeShapeFile turns into a file whole.
std::vector<FileImage> shapedImages(const SeasonPlan& plan) {
  SeasonLayout layout = layoutFor(plan.shape, SeasonFormat::Shaped);
  Images images(layout);
  images.start(GAMES_FILE, newSeasonFileImage(layout, Season::This));
  images.start(LAST_GAMES_FILE, newSeasonFileImage(layout, Season::Last));
  for (std::size_t t = 0; t < plan.homeFields.size(); ++t)
    images.put16(homeFieldPlace(layout, static_cast<int>(t) + 1), plan.homeFields[t]);
  putGames(images, layout, Season::This, plan.thisGames);
  putGames(images, layout, Season::Last, plan.lastGames);
  return {{GAMES_FILE, images.take(GAMES_FILE)},
          {LAST_GAMES_FILE, images.take(LAST_GAMES_FILE)},
          {SHAPED_BETS_FILE, {}},
          {SHAPED_PICKS_FILE, {}},
          {CONFIG_FILE, {}},
          {SHAPE_FILE, encodeShapeFile(plan.shape)}};
}

// A cell takes two bytes after the header, and only the first is changed. Row 3, column 25 is cell
// 184, so its text byte lies 368 bytes past the header. Cells beyond the end of a short image are
// skipped.
void putCells(std::vector<std::uint8_t>& image, int row, int column, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto cell = static_cast<std::size_t>((row - 1) * SCREEN_COLUMNS + column - 1) + i;
    std::size_t at = OPENING_IMAGE_HEADER + 2 * cell;
    if (at < image.size()) image[at] = static_cast<std::uint8_t>(text[i]);
  }
}

// The text in the middle of `width` blanks, a blank more after it than before when
// the blanks do not halve.
std::string centred(const std::string& text, int width) {
  // Cutting first keeps the unsigned subtraction below from wrapping round. A text of 25 in a
  // width of 30 gets 2 blanks before it and 3 after.
  std::string fitting = text.substr(0, static_cast<std::size_t>(width));
  auto before = (static_cast<std::size_t>(width) - fitting.size()) / 2;
  std::string line = std::string(before, ' ') + fitting;
  line.resize(static_cast<std::size_t>(width), ' ');
  return line;
}

}  // namespace

SeasonFormat formatFor(const SeasonPlan& plan) {
  return fitsClassicFiles(plan) ? SeasonFormat::Classic : SeasonFormat::Shaped;
}

// The format is the caller's choice and is not checked against the plan: classic images of a plan
// that formatFor finds shaped leave out such things as team codes.
std::vector<FileImage> seasonFileImages(const SeasonPlan& plan, SeasonFormat format) {
  return format == SeasonFormat::Classic ? classicImages(plan) : shapedImages(plan);
}

void nameSeasonOnOpeningImage(std::vector<std::uint8_t>& image, int year,
                              const std::string& league) {
  std::string title = "Tallyhawk  -  " + std::to_string(year) + " Season";
  putCells(image, TITLE_ROW, TITLE_FIRST_COLUMN, centred(title, TITLE_WIDTH));
  // The blanks around the text wipe whatever stood on the row. The lead takes 52 of the 80
  // columns, so a league name longer than 28 characters loses its end.
  putCells(image, BANNER_ROW, 1, centred(BANNER_LEAD + league, SCREEN_COLUMNS));
}

}  // namespace tallyhawk
