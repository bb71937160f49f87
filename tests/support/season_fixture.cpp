/*
 * Builds and edits the season files a test runs against. Construction switches the whole process
 * into a new directory and destruction switches it back, so code under test can open files by bare
 * name. Tests fill the folder by copying a sample or by writing minimal files, then change single
 * dates or game slots. Those changes go through patch, which reads a file whole, overlays some
 * bytes and writes it back; the offsets and encodings come from the season layout code.
 */
#include "support/season_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "season/byte_order.h"
#include "season/file_layout.h"
#include "support/shape_fixture.h"
#include "text/dates.h"

namespace tallyhawk::testing {
namespace fs = std::filesystem;

namespace {

// The zero padding matters for years 2000 to 2009, whose integers lose leading digits: 50129
// becomes "050129". Six digits and the terminator fit the buffer.
std::string dateText(std::int32_t yymmdd) {
  char text[8];
  std::snprintf(text, sizeof text, "%06d", static_cast<int>(yymmdd));
  return text;
}

// The next date a week later, in yymmdd.
std::int32_t weekLater(std::int32_t yymmdd) {
  // Goes through the eight-digit form so that the century turns correctly: 991231 becomes
  // 19991231, then 20000107, then 107.
  return sixDigitDate(weekAfter(fullDate(yymmdd)));
}

}  // namespace

SeasonFolder::SeasonFolder() : previous_(fs::current_path()) {
  // mkdtemp overwrites the X characters in place, so it needs a mutable string rather than a path.
  std::string templ = (fs::temp_directory_path() / "tallyhawk-test-XXXXXX").string();
  path_ = ::mkdtemp(templ.data());
  fs::current_path(path_);
}

SeasonFolder::~SeasonFolder() {
  // The error_code overloads keep a failed cleanup from throwing out of the destructor. The
  // process leaves the folder before it is deleted, and owner rights are restored first because a
  // test may have made the folder read-only, which would block removing its entries.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

void SeasonFolder::copySampleSeason() {
  copySampleSeason(SEASON_FILES_DIR);
}

void SeasonFolder::copySampleSeason(const fs::path& sample) {
  for (const auto& entry : fs::directory_iterator(sample)) {
    fs::copy_file(entry.path(), path_ / entry.path().filename(),
                  fs::copy_options::overwrite_existing);
  }
}

void SeasonFolder::writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Read in one piece: the tests patch files record by record, hundreds of times.
std::vector<std::uint8_t> SeasonFolder::readFile(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary | std::ios::ate);
  // A missing file reads as empty, which lets patch create a file that is not there yet.
  if (!in) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

bool SeasonFolder::exists(const std::string& name) const {
  return fs::exists(path_ / name);
}

void SeasonFolder::remove(const std::string& name) {
  fs::remove(path_ / name);
}

void SeasonFolder::patch(const std::string& name, long offset,
                         const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> file = readFile(name);
  // Grows a short file with zero bytes: ten bytes patched at offset 12 with two more become 14,
  // with bytes 10 and 11 zero.
  if (file.size() < static_cast<std::size_t>(offset) + bytes.size())
    file.resize(static_cast<std::size_t>(offset) + bytes.size());
  std::copy(bytes.begin(), bytes.end(), file.begin() + offset);
  writeFile(name, file);
}

void SeasonFolder::writeMinimalSeason(std::int32_t firstWeekDate) {
  writeFile(SCHEDULE_FILE, std::vector<std::uint8_t>(11040));
  writeFile(LAST_SEASON_FILE, std::vector<std::uint8_t>(10872));
  writeFile(POST_SEASON_FILE, std::vector<std::uint8_t>(528));
  // Blanks rather than zeros, so the room after a short name such as "Team 1" is space padded.
  std::vector<std::uint8_t> teams(442, ' ');
  for (int t = 1; t <= TEAM_COUNT; ++t) {
    putInt16(teams.data() + divisionOffset(t), static_cast<std::int16_t>(1 + (t - 1) % 6));
    std::string name = "Team " + std::to_string(t);
    std::copy(name.begin(), name.end(), teams.begin() + teamNameOffset(t));
  }
  writeFile(TEAMS_FILE, teams);
  std::vector<std::uint8_t> image(OPENING_IMAGE_HEADER + 4000);
  for (std::size_t i = OPENING_IMAGE_HEADER; i < image.size(); i += 2) {
    image[i] = 176;  // a shade pattern in white on blue
    image[i + 1] = 0x17;
  }
  writeFile(OPENING_IMAGE_FILE, image);
  std::int32_t date = firstWeekDate;
  // Runs after the zeroed schedule is written, since writing that file again would wipe the dates.
  // From 940904, week 2 gets 940911.
  for (int w = 1; w <= WEEK_COUNT; ++w, date = weekLater(date)) setWeekDate(w, date);
  writeHelp({{10, {"General", "", "Line three", "|"}}});
}

void SeasonFolder::setWeekDate(int week, std::int32_t yymmdd) {
  std::string text = dateText(yymmdd);
  patch(SCHEDULE_FILE, weekDateOffset(Season::This, week), {text.begin(), text.end()});
}

void SeasonFolder::setSlot(int team, int slot, const GameRecord& game, bool lastSeason) {
  // The flag picks both the file and the offset; the two must agree.
  GameBytes bytes = encodeGame(game);
  patch(lastSeason ? LAST_SEASON_FILE : SCHEDULE_FILE,
        slotOffset(lastSeason ? Season::Last : Season::This, team, slot),
        {bytes.begin(), bytes.end()});
}

void SeasonFolder::writeHelp(const std::vector<std::pair<int, std::vector<std::string>>>& topics) {
  std::vector<std::uint8_t> text, index;
  for (const auto& [topic, lines] : topics) {
    std::uint8_t entry[HELP_INDEX_ENTRY_SIZE];
    // Taken before the topic's lines are added, so the entry holds the offset of its first byte.
    // The minimal season's four lines take 26 bytes with their line ends, so a second topic would
    // start at 26.
    putInt32(entry, static_cast<std::int32_t>(text.size()));
    putInt16(entry + 4, static_cast<std::int16_t>(topic));
    index.insert(index.end(), entry, entry + HELP_INDEX_ENTRY_SIZE);
    for (const std::string& line : lines) {
      text.insert(text.end(), line.begin(), line.end());
      text.push_back('\r');
      text.push_back('\n');
    }
  }
  writeFile(HELP_INDEX_FILE, index);
  writeFile(HELP_TEXT_FILE, text);
}

}  // namespace tallyhawk::testing
