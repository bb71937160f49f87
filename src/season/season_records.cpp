/*
 * Turns a season's files into game, home-field, text and date values, and back. The layout first
 * gives a record's place, or none when the team, slot, week or game does not exist. The bytes
 * there are then read from the caller's file and decoded as the layout's format asks; the writers
 * take the same steps the other way. Nothing is kept between calls, so the caller must pass the
 * file that holds the record. seasonFileProblem compares a shaped file's header and length with
 * the layout, and newSeasonFileImage makes a file that agrees with both.
 */
#include "season/season_records.h"

#include <algorithm>
#include <array>

#include "season/byte_order.h"
#include "text/dates.h"

namespace tallyhawk {
namespace {

// The header of GAMES.DAT and LASTSEAS.DAT after the magic and the version.
constexpr int HEADER_TEAMS_AT = 10;
// The counts are 16-bit, so the offsets step by two. gamesHeader writes at them and
// seasonFileProblem reads at them; a change here makes the files already written unreadable unless
// LAYOUT_VERSION changes too.
constexpr int HEADER_SLOTS_AT = 12;
constexpr int HEADER_POST_GAMES_AT = 14;

using GamesHeader = std::array<std::uint8_t, GAMES_HEADER_SIZE>;

int gameSize(SeasonFormat format) {
  return format == SeasonFormat::Classic ? GAME_RECORD_SIZE : SHAPED_GAME_RECORD_SIZE;
}

// The game record of the format that starts at `bytes`.
GameRecord decodeGameIn(SeasonFormat format, const std::uint8_t* bytes) {
  if (format == SeasonFormat::Classic)
    return decodeGame(std::span<const std::uint8_t, GAME_RECORD_SIZE>(bytes, GAME_RECORD_SIZE));
  return decodeShapedGame(
      std::span<const std::uint8_t, SHAPED_GAME_RECORD_SIZE>(bytes, SHAPED_GAME_RECORD_SIZE));
}

// Only the format's own record size is read, though the buffer fits the larger record. The buffer
// starts at zero, so bytes the read does not fill decode as zeros.
GameRecord decodeGameAt(SeasonFormat format, const DataFile& file, long offset) {
  ShapedGameBytes bytes{};  // room for either record
  file.read(offset, std::span(bytes.data(), static_cast<std::size_t>(gameSize(format))));
  return decodeGameIn(format, bytes.data());
}

void encodeGameAt(SeasonFormat format, DataFile& file, long offset, const GameRecord& game) {
  if (format == SeasonFormat::Classic) {
    file.write(offset, encodeGame(game));
  } else {
    file.write(offset, encodeShapedGame(game));
  }
}

const char* magicOf(Season season) {
  return season == Season::This ? GAMES_MAGIC : LAST_GAMES_MAGIC;
}

// Last season's file holds no post-season games, so its header must carry 0 whatever the layout's
// count is.
int postGamesOf(const SeasonLayout& layout, Season season) {
  return season == Season::This ? layout.postGames.count : 0;
}

// The one maker of the header that seasonFileProblem checks: both take the magic, slots and
// post-season count from the same helpers, so they agree for either season. Bytes outside the
// fields set here stay zero.
GamesHeader gamesHeader(const SeasonLayout& layout, Season season) {
  GamesHeader header{};
  std::copy_n(magicOf(season), MAGIC_SIZE, header.begin());
  putInt16(header.data() + VERSION_AT, LAYOUT_VERSION);
  putInt16(header.data() + HEADER_TEAMS_AT, static_cast<std::int16_t>(layout.teams));
  putInt16(header.data() + HEADER_SLOTS_AT,
           static_cast<std::int16_t>(slotsPerTeam(layout, season)));
  putInt16(header.data() + HEADER_POST_GAMES_AT,
           static_cast<std::int16_t>(postGamesOf(layout, season)));
  return header;
}

// For fields whose width the layout decides. The result has place.size bytes even when the read
// fills fewer, so callers can decode it without checking its length.
std::vector<std::uint8_t> bytesAt(const DataFile& file, const RecordPlace& place) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(place.size), 0);
  file.read(place.offset, bytes);
  return bytes;
}

std::string countsText(int teams, int slots, int postGames) {
  return std::to_string(teams) + " Teams, " + std::to_string(slots) + " Games A Team And " +
         std::to_string(postGames) + " Post-Season Games";
}

}  // namespace

// A team without a place gives a full width of blanks instead of an empty text, which keeps the
// columns lined up.
std::string readTeamName(const SeasonLayout& layout, const DataFile& file, int team) {
  std::optional<RecordPlace> place = teamNamePlace(layout, team);
  if (!place) return std::string(TEAM_NAME_SIZE, ' ');
  std::vector<std::uint8_t> bytes = bytesAt(file, *place);
  // A name is shown in columns; a zero byte from a short file shows as a blank.
  std::replace(bytes.begin(), bytes.end(), std::uint8_t{0}, std::uint8_t{' '});
  return std::string(bytes.begin(), bytes.end());
}

// Division 0 means none: real divisions count from 1.
int readDivision(const SeasonLayout& layout, const DataFile& file, int team) {
  std::optional<RecordPlace> place = divisionPlace(layout, team);
  return place ? getInt16(bytesAt(file, *place).data()) : 0;
}

std::string readPostTitle(const SeasonLayout& layout, const DataFile& file, int game) {
  std::optional<RecordPlace> place = postTitlePlace(layout, game);
  return place ? trimmedText(bytesAt(file, *place)) : std::string();
}

std::int32_t readWeekDate(const SeasonLayout& layout, Season season, const DataFile& file,
                          int week) {
  std::optional<RecordPlace> place = weekDatePlace(layout, season, week);
  if (!place) return 0;
  std::vector<std::uint8_t> bytes = bytesAt(file, *place);
  // The classic files keep the date as text, the shaped ones as a 32-bit number. The text's
  // number, such as 940904, goes through fullDate so that callers see yyyymmdd from both.
  if (layout.format == SeasonFormat::Classic) return fullDate(dateTextValue(bytes));
  return getInt32(bytes.data());
}

// Reading stops at the first byte that is not a digit: "  940904" gives 940904, "94-09" gives 94,
// and a blank or empty text gives 0, which stands for no date. The digits must make a number that
// fits in 32 bits; any nine do.
std::int32_t dateTextValue(std::span<const std::uint8_t> text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::int32_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

// Blanks and zero bytes may be mixed at the end, and all of them go; those at the front or in the
// middle stay. A field of nothing else gives an empty text.
std::string trimmedText(std::span<const std::uint8_t> field) {
  std::size_t end = field.size();
  while (end > 0 && (field[end - 1] == ' ' || field[end - 1] == 0)) --end;
  return std::string(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(end));
}

std::string fileProblemText(const std::string& file, const std::string& what) {
  return "File < " + file + " > " + what;
}

// The size is tested first, since the magic and the version are read straight from the span and a
// shorter one would be read past its end. The version counts only once the magic matches.
std::optional<std::string> headerProblem(std::span<const std::uint8_t> header, const char* magic) {
  if (header.size() < static_cast<std::size_t>(VERSION_AT + 2) ||
      !std::equal(magic, magic + MAGIC_SIZE, header.begin()))
    return std::string("Is Not A Tallyhawk File Of Its Kind: It Does Not Start ") + magic;
  int version = getInt16(header.data() + VERSION_AT);
  if (version != LAYOUT_VERSION)
    return "Has Layout Version " + std::to_string(version) + "; This Tallyhawk Reads Version " +
           std::to_string(LAYOUT_VERSION);
  return std::nullopt;
}

std::optional<std::string> lengthProblem(long length, long expected) {
  if (length < expected)
    return "Is Cut Short: " + std::to_string(length) + " Of Its " + std::to_string(expected) +
           " Bytes";
  if (length > expected)
    return "Is Longer Than Its Layout: " + std::to_string(length) + " Bytes, Not " +
           std::to_string(expected);
  return std::nullopt;
}

GameRecord readGame(const SeasonLayout& layout, Season season, const DataFile& file, int team,
                    int slot) {
  std::optional<RecordPlace> place = slotPlace(layout, season, team, slot);
  if (!place) return {};
  return decodeGameAt(layout.format, file, place->offset);
}

void writeGame(const SeasonLayout& layout, Season season, DataFile& file, int team, int slot,
               const GameRecord& game) {
  std::optional<RecordPlace> place = slotPlace(layout, season, team, slot);
  if (place) encodeGameAt(layout.format, file, place->offset, game);
}

// `count` game records one after the other from `first`, read in one go.
std::vector<GameRecord> readGamesFrom(const SeasonLayout& layout, const DataFile& file,
                                      const std::optional<RecordPlace>& first, int count) {
  std::vector<GameRecord> games;
  // No place or no records gives an empty list, and the file is not touched.
  if (!first || count <= 0) return games;
  auto size = static_cast<std::size_t>(gameSize(layout.format));
  std::vector<std::uint8_t> bytes(size * static_cast<std::size_t>(count));
  file.read(first->offset, bytes);
  games.reserve(bytes.size() / size);
  // The records are packed without gaps, so each starts one record size after the last: 17 shaped
  // games of 32 bytes take 544 bytes, the second starting at 32.
  for (std::size_t at = 0; at < bytes.size(); at += size)
    games.push_back(decodeGameIn(layout.format, bytes.data() + at));
  return games;
}

// A team's slots lie one after the other, and the teams' too.
std::vector<GameRecord> readTeamGames(const SeasonLayout& layout, Season season,
                                      const DataFile& file, int team) {
  return readGamesFrom(layout, file, slotPlace(layout, season, team, 0),
                       slotsPerTeam(layout, season));
}

// Teams count from 1 and slots from 0, so the read starts at team 1, slot 0. With 32 teams of 17
// slots it fetches 544 records in one go.
std::vector<GameRecord> readSeasonGames(const SeasonLayout& layout, Season season,
                                        const DataFile& file) {
  return readGamesFrom(layout, file, slotPlace(layout, season, 1, 0),
                       layout.teams * slotsPerTeam(layout, season));
}

int readHomeField(const SeasonLayout& layout, const DataFile& thisSeason, int team) {
  std::optional<RecordPlace> place = homeFieldPlace(layout, team);
  if (!place) return 0;
  std::array<std::uint8_t, INT16_RECORD_SIZE> bytes{};
  thisSeason.read(place->offset, bytes);
  return getInt16(bytes.data());
}

void writeHomeField(const SeasonLayout& layout, DataFile& thisSeason, int team, int points) {
  std::optional<RecordPlace> place = homeFieldPlace(layout, team);
  if (!place) return;
  std::array<std::uint8_t, INT16_RECORD_SIZE> bytes{};
  // The file keeps 16 bits, so points must lie within -32768 to 32767 to read back unchanged.
  putInt16(bytes.data(), static_cast<std::int16_t>(points));
  thisSeason.write(place->offset, bytes);
}

GameRecord readPostGame(const SeasonLayout& layout, const DataFile& file, int game) {
  std::optional<RecordPlace> place = postGamePlace(layout, game);
  if (!place) return {};
  return decodeGameAt(layout.format, file, place->offset);
}

void writePostGame(const SeasonLayout& layout, DataFile& file, int game, const GameRecord& record) {
  std::optional<RecordPlace> place = postGamePlace(layout, game);
  if (place) encodeGameAt(layout.format, file, place->offset, record);
}

// The checks run from the outside in: enough bytes for a header, then its magic and version, then
// its counts, then the whole length. Each relies on the one before, and the first that fails is
// the one told.
std::optional<std::string> seasonFileProblem(const SeasonLayout& layout, Season season,
                                             const DataFile& file) {
  if (layout.format == SeasonFormat::Classic) return std::nullopt;
  std::string name = seasonFileName(layout, season);
  long length = file.length();
  // The length is below the expected one here, so lengthProblem has a text to give and can be
  // dereferenced.
  if (length < GAMES_HEADER_SIZE)
    return fileProblemText(name, *lengthProblem(length, GAMES_HEADER_SIZE));
  GamesHeader header{};
  file.read(0, header);
  if (auto problem = headerProblem(header, magicOf(season))) return fileProblemText(name, *problem);
  int teams = getInt16(header.data() + HEADER_TEAMS_AT);
  int slots = getInt16(header.data() + HEADER_SLOTS_AT);
  int postGames = getInt16(header.data() + HEADER_POST_GAMES_AT);
  // Counts come before the length, so a file made for another shape is named as that and not as
  // cut short or too long.
  if (teams != layout.teams || slots != slotsPerTeam(layout, season) ||
      postGames != postGamesOf(layout, season))
    return fileProblemText(
        name,
        "Is Laid Out For " + countsText(teams, slots, postGames) + "; " + SHAPE_FILE + " Has " +
            countsText(layout.teams, slotsPerTeam(layout, season), postGamesOf(layout, season)));
  if (auto problem = lengthProblem(length, layoutFileSize(layout, name.c_str())))
    return fileProblemText(name, *problem);
  return std::nullopt;
}

// The image has the exact length lengthProblem expects. A classic one stays all zeros, as that
// format has no header; a shaped one gets its header over the first bytes.
std::vector<std::uint8_t> newSeasonFileImage(const SeasonLayout& layout, Season season) {
  std::vector<std::uint8_t> bytes(
      static_cast<std::size_t>(layoutFileSize(layout, seasonFileName(layout, season))), 0);
  if (layout.format == SeasonFormat::Shaped) {
    GamesHeader header = gamesHeader(layout, season);
    std::copy(header.begin(), header.end(), bytes.begin());
  }
  return bytes;
}

}  // namespace tallyhawk
