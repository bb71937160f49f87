/*
 * Sets up a season on disk for the game board's tests, runs a command on scripted keys and reads
 * back what it left in the files and on the screen. The setters write records through the season
 * code, and the readers open the files again at each call, so they show what a command stored and
 * not what the context remembers. Keys must be queued before the command runs, since it goes on
 * only until they are used up. Expected rows are built cell by cell in the same form as the rows
 * read from the screen.
 */
#include "board/board_fixture.h"

#include <filesystem>

#include "season/byte_order.h"
#include "season/file_layout.h"
#include "season/season_files.h"
#include "season/season_records.h"
#include "support/folder_season.h"
#include "text/cp437.h"
#include "ui/colour_scheme.h"

namespace tallyhawk::testing {
namespace {

// Stands for code 0 so that such a cell can't pass for a blank in a comparison.
constexpr char32_t ZERO_CELL_GLYPH = U'∅';

// The code points of a UTF-8 text (one, two or three bytes each).
std::u32string codePoints(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes follow, and each of those adds six bits. "∅" is E2 88 85:
    // two follow, and 2, 0x88, 0x2205 are the values of `c` on the way.
    int extra = b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
    for (int k = 1; k <= extra; ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out += c;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::int16_t int16(int value) {
  return static_cast<std::int16_t>(value);
}

}  // namespace

Bytes fieldBytes(std::initializer_list<int> fields) {
  Bytes out;
  for (int f : fields) {
    // The unsigned cast gives negative fields their two's complement bytes: -1 becomes FF FF, and
    // 300 becomes 2C 01, low byte first.
    auto v = static_cast<std::uint16_t>(f);
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  return out;
}

// Fills the context by hand instead of running start-up. The files come first because
// followFolderSeason reads the season from the folder.
BoardTest::BoardTest() {
  folder.writeMinimalSeason();
  folder.writeFile(BETS_FILE, {});  // as start-up leaves them
  folder.writeFile(PICKS_FILE, {});
  ctx.colours = *schemeColours(3);
  followFolderSeason(ctx);
  ctx.currentWeek = 6;
  ctx.settings.autoVigorish = FLAG_ON;
  // In tenths of a percent: 100 is 10 %.
  ctx.settings.autoVigRate = 100;
}

void BoardTest::addGame(int week, int away, int home, std::int16_t homeLine, int awaySlot,
                        int homeSlot) {
  GameRecord game;
  game.week = int16(week);
  game.awayTeam = int16(away);
  game.homeTeam = int16(home);
  game.homeLine = homeLine;
  // Slots count from 0, so a week 6 game goes to slot 5 unless the test gives another. Both teams'
  // blocks get the same record, even when their slots differ.
  folder.setSlot(away, awaySlot < 0 ? week - 1 : awaySlot, game);
  folder.setSlot(home, homeSlot < 0 ? week - 1 : homeSlot, game);
}

void BoardTest::setPostTitle(int game, const std::string& title) {
  Bytes file = folder.readFile(POST_SEASON_FILE);
  std::string text = title;
  // Pads a short title with blanks and cuts a long one, so the copy fills exactly the title's
  // field and leaves the bytes after it alone.
  text.resize(POST_TITLE_SIZE, ' ');
  std::copy(text.begin(), text.end(), file.begin() + postTitleOffset(game));
  folder.writeFile(POST_SEASON_FILE, file);
  followFolderSeason(ctx);  // start-up reads the titles with the season's shape
}

// Leaves the record's week at its default; the game's number alone decides where it is written.
void BoardTest::setPostGame(int game, int away, int home, std::int16_t homeLine) {
  GameRecord record;
  record.awayTeam = int16(away);
  record.homeTeam = int16(home);
  record.homeLine = homeLine;
  DataFile post = openPostSeason(classicLayout());
  writePostGame(classicLayout(), post, game, record);
}

void BoardTest::setHomeField(int team, int points) {
  SeasonFile schedule = openSeason(classicLayout(), Season::This);
  writeHomeField(schedule, team, points);
}

// Appends, so a second call adds to the bets of the first. The constructor leaves the file empty,
// which makes the first record bet 1.
void BoardTest::writeBets(const std::vector<BetRecord>& records) {
  DataFile file = openBets(classicLayout());
  for (const BetRecord& bet : records) appendBet(file, bet);
}

void BoardTest::writePicks(const std::vector<PickRecord>& records) {
  DataFile file = openPicks(classicLayout());
  for (const PickRecord& pick : records) appendPick(file, pick);
}

GameRecord BoardTest::slot(int team, int s) const {
  return readSlot(openSeason(classicLayout(), Season::This), team, s);
}

GameRecord BoardTest::postGame(int game) const {
  return readPostGame(classicLayout(), openPostSeason(classicLayout()), game);
}

Bytes BoardTest::bytes(const std::string& file, long offset, long length) const {
  Bytes all = folder.readFile(file);
  // A range running past the end gives no bytes at all: offset 8 and length 4 in a 10-byte file is
  // empty, so a comparison fails instead of reading outside the data.
  if (static_cast<long>(all.size()) < offset + length) return {};
  return Bytes(all.begin() + offset, all.begin() + offset + length);
}

std::vector<BetRecord> BoardTest::bets() const {
  std::vector<BetRecord> out;
  // A missing file counts as no bets and isn't opened.
  if (!folder.exists(BETS_FILE)) return out;
  DataFile file = openBets(classicLayout());
  for (int n = 1; n <= betCount(file); ++n) out.push_back(readBet(file, n));
  return out;
}

std::vector<PickRecord> BoardTest::picks() const {
  std::vector<PickRecord> out;
  if (!folder.exists(PICKS_FILE)) return out;
  DataFile file = openPicks(classicLayout());
  for (int n = 1; n <= pickCount(file); ++n) out.push_back(readPick(file, n));
  return out;
}

// Keyed by name, so comparing two of these maps shows a file added, removed or changed, whatever
// order the folder lists them in.
std::map<std::string, Bytes> BoardTest::allFiles() const {
  std::map<std::string, Bytes> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    std::string name = entry.path().filename().string();
    files[name] = folder.readFile(name);
  }
  return files;
}

// Files, settings, current week and any keys still queued stay as they are.
void BoardTest::fresh() {
  ctx.screen = Screen{};
  ctx.ui.windows.clear();
  ctx.remembered.gameBoardEntry = 1;
}

bool BoardTest::waits(const std::function<void(Context&)>& command) {
  return run.runUntilWaiting([&] { command(ctx); });
}

// Only queues the keys; nothing reads them until a command runs.
void BoardTest::type(const std::string& text) {
  run.console.keys(text).key(keys::Enter);
}

std::string BoardTest::picture(int row, int column, int length) const {
  std::string out;
  // Reads the context's screen, not the console's copy. A glyph may take several bytes, so the
  // result can be longer than `length`.
  for (int c = column; c < column + length; ++c) {
    std::uint8_t code = ctx.screen.at(row, c).ch;
    out += encodeUtf8(code == 0 ? ZERO_CELL_GLYPH : cp437Glyph(code));
  }
  return out;
}

std::string BoardTest::placed(int column, int length,
                              std::initializer_list<std::pair<int, std::string>> texts) {
  std::u32string cells(static_cast<std::size_t>(length), U' ');
  for (const auto& [at, text] : texts) {
    std::u32string glyphs = codePoints(text);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      // With column 10, a text at 12 starts in cell 2. One at 8 gives a difference that wraps
      // round to a huge number, so its first two glyphs fail the test below and its third lands in
      // cell 0: texts are clipped at both ends. Where texts overlap, the later one wins.
      auto cell = static_cast<std::size_t>(at - column) + i;
      if (cell < cells.size()) cells[cell] = glyphs[i];
    }
  }
  std::string out;
  for (char32_t c : cells) out += encodeUtf8(c);
  return out;
}

}  // namespace tallyhawk::testing
