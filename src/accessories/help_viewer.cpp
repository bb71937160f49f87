// Lines 1 and 2 of a topic are never shown; the box shows lines topLine + 3 to
// topLine + 14, where topLine moves in steps of 12.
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
constexpr std::uint8_t LF = 10;
constexpr char MORE_BELOW = '\x19';  // ↓
constexpr int PAGE_LINES = 12;
constexpr int BOX_TOP = 9;
constexpr int TEXT_COLUMN = 11;
constexpr int TEXT_WIDTH = 59;  // columns 11-69, the box's inside

const std::string MISSING_FILE = " Help File < ZEB.TXT > Is Not Found !";
const std::string MISSING_TOPIC = " No Help Is Available For This Screen.";

std::vector<std::string> messageOnly(const std::string& text) {
  return {"", "", "", text};  // the box's second text row
}

// The bytes a topic can span at most: 85 lines of 512 characters and their CR LF.
constexpr long TOPIC_SPAN = HELP_MAX_LINES * (HELP_LINE_LIMIT + 2);

// Takes one line from `pos`: the bytes up to CR (at most 512), the LF after it
// skipped. Past the end of the text a line reads as empty.
std::string takeLine(const std::vector<std::uint8_t>& text, std::size_t& pos) {
  std::string line;
  while (pos < text.size() && line.size() < HELP_LINE_LIMIT) {
    std::uint8_t byte = text[pos++];
    if (byte == CR) {
      if (pos < text.size() && text[pos] == LF) ++pos;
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

int lastPageTop(int lineCount) {
  return lineCount < 16 ? 0 : (lineCount - 4) / PAGE_LINES * PAGE_LINES;
}

void drawPage(Context& ctx, const std::vector<std::string>& lines, int topLine) {
  std::uint8_t box = ctx.colours.box;
  clearRect(ctx.screen, {10, 10, 21, 69}, box);
  int count = static_cast<int>(lines.size());
  for (int t = 3; t <= 14; ++t) {
    int index = topLine + t - 1;
    if (index >= count) break;
    // A line is cut at the box's edge, so a damaged help file cannot write past it.
    std::string text = lines[static_cast<std::size_t>(index)].substr(0, TEXT_WIDTH);
    putTextAt(ctx.screen, text, t + 7, TEXT_COLUMN, box);
  }
  if (topLine + 15 < count) putTextAt(ctx.screen, std::string(1, MORE_BELOW), 21, 69, box);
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
  long offset = std::max<long>(entry->textOffset, 0);
  long span = std::clamp(file->length() - offset, 0L, TOPIC_SPAN);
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
  openMessageBox(ctx, 12, 58, ctx.colours.box);
  int topLine = 0;
  for (;;) {
    drawPage(ctx, lines, topLine);
    Key key = waitForAnyKey(ctx);  // help takes no F1 or F10 of its own
    if (key == keys::Up || key == keys::PgUp) {
      if (topLine > 0) topLine -= PAGE_LINES;
    } else if (key == keys::Down || key == keys::PgDn) {
      if (topLine + 15 < count) topLine += PAGE_LINES;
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
