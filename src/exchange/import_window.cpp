/*
 * Carries the menu's import through to one closing window. The season's shape, the import file's
 * text and the rows are taken in that order, and a problem found in one of them ends the run in
 * showFaults with the import file left in place. Paths are relative, so the current folder must be
 * the season's. A DataFileError from the season's own files is not caught here and goes on to the
 * caller.
 */
#include "exchange/import_window.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "exchange/import_season.h"
#include "season/shape_file.h"
#include "text/cp437.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

namespace fs = std::filesystem;

constexpr int LEFT_COLUMN = 3;
constexpr int RIGHT_COLUMN = 78;
constexpr int TEXT_COLUMN = 5;
// Columns 5 to 76, which leaves one blank column inside the frame on each side.
constexpr std::size_t TEXT_WIDTH = 72;
constexpr int TOP_ROW = 3;
constexpr int BOTTOM_ROW = 22;
constexpr int FRAME_ROWS = 5;  // the frame, the title's row, a blank row, the prompt's row
// The 20 rows from 3 to 22, less FRAME_ROWS and the blank row above the prompt, leave 14 lines.
constexpr std::size_t MOST_TEXT_LINES = BOTTOM_ROW - TOP_ROW + 1 - FRAME_ROWS - 1;
constexpr const char* PROMPT = "Press Any Key To Continue";
constexpr std::size_t CONTINUATION_INDENT = 2;

std::string plural(std::size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A window of a title and lines, centred in rows 3-22, until a key or a click.
void showTextWindow(Context& ctx, const std::string& title, const std::vector<std::string>& lines) {
  // Two lines give a height of 8 and a top row of 3 + (20 - 8) / 2 = 9. More than MOST_TEXT_LINES
  // would outgrow rows 3-22, so the callers have to keep within it.
  int height = static_cast<int>(lines.size()) + FRAME_ROWS + 1;
  int top = TOP_ROW + (BOTTOM_ROW - TOP_ROW + 1 - height) / 2;
  Rect window{top, LEFT_COLUMN, top + height - 1, RIGHT_COLUMN};
  openWindow(ctx, window);
  ctx.screen.cursor.visible = false;
  putTextAt(ctx.screen, cp437FromUtf8(title), top + 1, TEXT_COLUMN, ctx.colours.item);
  int row = top + 3;
  for (const std::string& line : lines)
    putTextAt(ctx.screen, cp437FromUtf8(line), row++, TEXT_COLUMN, ctx.colours.item);
  int promptColumn =
      (LEFT_COLUMN + RIGHT_COLUMN + 1 - static_cast<int>(std::string(PROMPT).size())) / 2;
  putTextAt(ctx.screen, PROMPT, window.r2 - 1, promptColumn, ctx.colours.item);
  waitForKeyOrClick(ctx);
  closeWindow(ctx, window);
}

// As many faults, whole, as the window holds, and how many more there are.
std::vector<std::string> faultLines(const std::vector<std::string>& faults) {
  std::vector<std::string> lines;
  std::size_t shown = 0;
  for (const std::string& fault : faults) {
    std::vector<std::string> wrapped = wrappedLines(fault, TEXT_WIDTH);
    // While more faults follow, one line is held back for the "... and N more" below: 13 lines to
    // fill, and all 14 for the last fault.
    std::size_t room = MOST_TEXT_LINES - (shown + 1 < faults.size() ? 1 : 0);
    // Stops at the first fault that does not fit, even if a later one is shorter, so those shown
    // are the first ones without a gap.
    if (lines.size() + wrapped.size() > room) break;
    lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    ++shown;
  }
  if (shown < faults.size())
    lines.push_back("... and " + std::to_string(faults.size() - shown) + " more");
  return lines;
}

void showFaults(Context& ctx, const std::vector<std::string>& faults) {
  std::string title =
      "Nothing Imported: " + plural(faults.size(), "Error", "Errors") + " In " + IMPORT_FILE;
  showTextWindow(ctx, title, faultLines(faults));
}

// The file's fate after a sound import, in words.
std::string deletedOrKept(const Context& ctx) {
  if (ctx.settings.deleteImportFile == 0)
    return std::string(IMPORT_FILE) + " is kept (\"Delete Import File\" is off).";
  // The season is already written by now, so a failed removal is reported in the window instead of
  // thrown. A file that is already gone sets no error and counts as deleted.
  std::error_code error;
  fs::remove(IMPORT_FILE, error);
  if (error) return std::string(IMPORT_FILE) + " could not be deleted: " + error.message() + ".";
  return std::string(IMPORT_FILE) + " is deleted.";
}

std::vector<std::string> faultTexts(const CsvErrors& errors) {
  std::vector<std::string> texts;
  for (const CsvError& error : errors) texts.push_back(csvErrorText(error));
  return texts;
}

}  // namespace

bool importFilePresent() {
  std::error_code ignored;
  // The link itself is looked at, not its target, so a dangling link counts as present and the
  // import can then say what is wrong with it.
  return fs::symlink_status(IMPORT_FILE, ignored).type() != fs::file_type::not_found;
}

// `width` must be more than CONTINUATION_INDENT, or the loop has no room to advance.
std::vector<std::string> wrappedLines(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::string rest = text;
  std::string indent;
  while (indent.size() + rest.size() > width) {
    std::size_t room = width - indent.size();
    // A blank just past the last column counts too: "aaa bbb ccc" at width 7 is cut at position 7
    // into "aaa bbb" and "  ccc".
    std::size_t cut = rest.rfind(' ', room);
    // A word longer than the room is split at the margin, and a cut at 0 is refused because it
    // would add an empty line.
    if (cut == std::string::npos || cut == 0) cut = room;
    lines.push_back(indent + rest.substr(0, cut));
    rest = rest.substr(rest[cut] == ' ' ? cut + 1 : cut);
    indent.assign(CONTINUATION_INDENT, ' ');
  }
  lines.push_back(indent + rest);
  return lines;
}

void importFromMenu(Context& ctx) {
  FolderShape folder = readSeasonShape(".");
  if (folder.problem) return showFaults(ctx, {*folder.problem});
  ImportText file = readImportFile(IMPORT_FILE, IMPORT_FILE);
  if (file.problem) return showFaults(ctx, {*file.problem});
  ImportOutcome outcome =
      importIntoSeason(".", folder.shape, folder.format, file.text, IMPORT_FILE);
  if (!outcome.errors.empty()) return showFaults(ctx, faultTexts(outcome.errors));
  std::vector<std::string> lines = importSummary(outcome.counts);
  lines.push_back(deletedOrKept(ctx));
  std::vector<std::string> shown;
  for (const std::string& line : lines) {
    std::vector<std::string> wrapped = wrappedLines(line, TEXT_WIDTH);
    shown.insert(shown.end(), wrapped.begin(), wrapped.end());
  }
  showTextWindow(ctx, std::string(IMPORT_FILE) + " Imported", shown);
}

}  // namespace tallyhawk
