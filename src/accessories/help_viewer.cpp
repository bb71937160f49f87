// A topic is read whole from its offset in ZEB.TXT and paged in a message box;
// topLine, the paging position, moves a page at a time.
#include "accessories/help_viewer.h"

#include <algorithm>
#include <optional>

#include "season/data_file.h"
#include "season/file_layout.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr std::size_t HELP_LINE_LIMIT = 512;
constexpr std::uint8_t TOPIC_END = '|';
constexpr std::uint8_t CTRL_Z = 26;
constexpr std::uint8_t CR = 13;
constexpr int LINE_END_BYTES = 2;    // CR LF
constexpr char MORE_BELOW = '\x19';  // ↓

// The box: rows 9-22, columns 9-70; its inside, rows 10-21 and columns 10-69, is
// cleared for every page. A line is written from the column after the inside's first.
constexpr int BOX_TOP = 9;
constexpr int BOX_WIDTH = 58;
constexpr Rect INSIDE{10, 10, 21, 69};
constexpr int TEXT_COLUMN = INSIDE.c1 + 1;
constexpr int TEXT_WIDTH = INSIDE.c2 - TEXT_COLUMN + 1;

// A page is twelve lines, a row each. Lines 1 and 2 of a topic are never shown, so a
// page from topLine shows lines topLine + 3 to topLine + 14.
constexpr int PAGE_LINES = INSIDE.r2 - INSIDE.r1 + 1;
constexpr int FIRST_SHOWN_LINE = 3;
constexpr int LAST_SHOWN_LINE = FIRST_SHOWN_LINE + PAGE_LINES - 1;
constexpr int MESSAGE_LINE = FIRST_SHOWN_LINE + 1;  // a message stands on the second row

const std::string MISSING_FILE = " Help File < ZEB.TXT > Is Not Found !";
const std::string MISSING_TOPIC = " No Help Is Available For This Screen.";

std::vector<std::string> messageOnly(const std::string& text) {
  std::vector<std::string> lines(MESSAGE_LINE - 1);
  lines.push_back(text);
  return lines;
}

// The bytes a topic can span at most: 85 lines of 512 characters and their CR LF.
constexpr long TOPIC_SPAN = HELP_MAX_LINES * (HELP_LINE_LIMIT + LINE_END_BYTES);

// Takes one line from `pos`: the bytes up to CR, at most 512, and the byte after the
// CR is skipped whatever it is (the LF of a whole line). A line that fills the 512
// stops there, so its CR LF then reads as an empty line of its own. Past the end of
// the text a line reads as empty.
std::string takeLine(const std::vector<std::uint8_t>& text, std::size_t& pos) {
  std::string line;
  while (pos < text.size() && line.size() < HELP_LINE_LIMIT) {
    std::uint8_t byte = text[pos++];
    if (byte == CR) {
      ++pos;
      break;
    }
    line += static_cast<char>(byte);
  }
  if (!line.empty() && static_cast<std::uint8_t>(line.back()) == CTRL_Z) line.pop_back();
  return line;
}

std::optional<HelpIndexEntry> findTopic(const Context& ctx, int topic) {
  auto it = std::find_if(ctx.helpIndex.begin(), ctx.helpIndex.end(),
                         [&](const HelpIndexEntry& e) { return e.topic == topic; });
  if (it == ctx.helpIndex.end()) return std::nullopt;
  return *it;
}

// A page follows only while two more lines come after this one's last (so the last
// line of a 15-line topic is never reached); the "more" arrow says so.
bool pageFollows(int topLine, int lineCount) {
  return topLine + LAST_SHOWN_LINE + 1 < lineCount;
}

// End goes where paging down stops.
int lastPageTop(int lineCount) {
  int topLine = 0;
  while (pageFollows(topLine, lineCount)) topLine += PAGE_LINES;
  return topLine;
}

void drawPage(Context& ctx, const std::vector<std::string>& lines, int topLine) {
  std::uint8_t box = ctx.colours.box;
  clearRect(ctx.screen, INSIDE, box);
  int count = static_cast<int>(lines.size());
  for (int line = FIRST_SHOWN_LINE; line <= LAST_SHOWN_LINE; ++line) {
    int index = topLine + line - 1;
    if (index >= count) break;
    // A line is cut at the box's edge, so a damaged help file cannot write past it.
    std::string text = lines[static_cast<std::size_t>(index)].substr(0, TEXT_WIDTH);
    putTextAt(ctx.screen, text, INSIDE.r1 + line - FIRST_SHOWN_LINE, TEXT_COLUMN, box);
  }
  if (pageFollows(topLine, count)) {
    putTextAt(ctx.screen, std::string(1, MORE_BELOW), INSIDE.r2, INSIDE.c2, box);
  }
}

Key waitForAnyKey(Context& ctx) {
  Key key;
  while ((key = readKey(ctx)).empty()) {
  }
  return key;
}

}  // namespace

std::vector<std::string> loadHelpTopic(const Context& ctx, int topic) {
  std::optional<DataFile> file = DataFile::openIfPresent(HELP_TEXT_FILE);
  if (!file) return messageOnly(MISSING_FILE);
  std::optional<HelpIndexEntry> entry = findTopic(ctx, topic);
  if (!entry) return messageOnly(MISSING_TOPIC);
  // A topic that starts outside the text (an empty or cut file, a damaged index) has
  // no help, rather than a box of blank pages.
  long offset = entry->textOffset;
  long length = file->length();
  if (offset < 0 || offset >= length) return messageOnly(MISSING_TOPIC);
  long span = std::min(length - offset, TOPIC_SPAN);
  std::vector<std::uint8_t> text(static_cast<std::size_t>(span));
  file->read(offset, text);
  std::size_t pos = 0;
  std::vector<std::string> lines;
  while (static_cast<int>(lines.size()) < HELP_MAX_LINES) {
    std::string line = takeLine(text, pos);
    if (!line.empty() && static_cast<std::uint8_t>(line[0]) == TOPIC_END) break;
    lines.push_back(std::move(line));
  }
  return lines;
}

void showHelp(Context& ctx) {
  Cursor cursor = ctx.screen.cursor;
  std::vector<std::string> lines = loadHelpTopic(ctx, ctx.helpTopic);
  int count = static_cast<int>(lines.size());
  ctx.screen.cursor.row = BOX_TOP;
  ctx.screen.cursor.column = 1;
  openMessageBox(ctx, PAGE_LINES, BOX_WIDTH, ctx.colours.box);
  int topLine = 0;
  for (;;) {
    drawPage(ctx, lines, topLine);
    Key key = waitForAnyKey(ctx);  // help takes no F1 or F10 of its own
    if (key == keys::Up || key == keys::PgUp) {
      if (topLine > 0) topLine -= PAGE_LINES;
    } else if (key == keys::Down || key == keys::PgDn) {
      if (pageFollows(topLine, count)) topLine += PAGE_LINES;
    } else if (key == keys::Home) {
      topLine = 0;
    } else if (key == keys::End) {
      topLine = lastPageTop(count);
    } else {
      break;
    }
  }
  closeMessageBox(ctx);
  ctx.screen.cursor = cursor;
}

}  // namespace tallyhawk
