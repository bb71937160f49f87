#include "app/startup.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "app/exit_system.h"
#include "app/global_keys.h"
#include "app/main_loop.h"
#include "app/main_menu.h"
#include "app/opening_screen.h"
#include "app/program_exit.h"
#include "app/season_over.h"
#include "season/data_file.h"
#include "season/file_layout.h"
#include "season/season_layout.h"
#include "season/shape_file.h"
#include "text/dates.h"
#include "text/text_case.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

// The files start-up cannot do without, in the order they are looked for, and the
// others (made when missing, or optional): of the classic files, or of a folder
// whose SEASON.DAT says it is shaped.
struct StartupFiles {
  std::vector<const char*> needed;
  std::vector<const char*> others;
};
const StartupFiles CLASSIC_FILES = {{SCHEDULE_FILE, LAST_SEASON_FILE, HELP_INDEX_FILE,
                                     OPENING_IMAGE_FILE, POST_SEASON_FILE, TEAMS_FILE},
                                    {CONFIG_FILE, BETS_FILE, PICKS_FILE, HELP_TEXT_FILE}};
const StartupFiles SHAPED_FILES = {
    {SHAPE_FILE, GAMES_FILE, LAST_GAMES_FILE, HELP_INDEX_FILE, OPENING_IMAGE_FILE},
    {CONFIG_FILE, SHAPED_BETS_FILE, SHAPED_PICKS_FILE, HELP_TEXT_FILE}};
constexpr std::int32_t EARLIEST_DATE = 19940216;
constexpr std::array<int, 7> COLOUR_DISPLAY_KINDS = {3, 5, 6, 7, 8, 9, 11};
constexpr Rect OPENING_BOX{7, 13, 15, 68};
constexpr Rect TITLE_BOX{2, 24, 4, 55};
constexpr int LAST_YEAR_WEEKS = 6;  // the switch starts on below this week
constexpr int MESSAGE_WIDTH = 52;
constexpr int WIDEST_MESSAGE = 76;  // the screen less the box's border and margins

// Something that stands where a data file belongs (a FIFO, a folder, another user's
// link) is named before anything is read, so nothing waits on it or is written.
std::optional<std::string> fileInTheWay(const char* name) {
  std::optional<std::string> problem = dataFileProblem(name);
  if (!problem) return std::nullopt;
  return std::string("File < ") + name + " > " + *problem + "!";
}

[[noreturn]] void stopWithMessage(Context& ctx, const std::string& message) {
  ctx.screen.cursor = {16, 15, false, false};
  std::string text = "ERROR:  " + message;
  // Wider than usual only for a message that needs it (another user's link); the
  // screen shows what fits, and the whole message is printed when the program ends.
  std::string shown = text.substr(0, WIDEST_MESSAGE);
  openMessageBox(ctx, 1, std::max(MESSAGE_WIDTH, static_cast<int>(shown.size())),
                 ATTR_BLACK_ON_WHITE);
  putText(ctx.screen, shown, ATTR_BLACK_ON_WHITE);
  ctx.screen.cursor = {24, 1, true, false};
  ctx.console.present(ctx.screen);
  throw ProgramExit{1, text};
}

void loadRunState(Context& ctx, const CommandLine& commandLine) {
  FolderShape folder = readSeasonShape(".");
  if (folder.problem) stopWithMessage(ctx, *folder.problem);
  followSeason(ctx, std::move(folder.shape), folder.format);
  ctx.config = openConfig();
  ctx.settings = readSettings(*ctx.config);
  if (commandLine.monochromeScheme) ctx.settings.colourScheme = MONOCHROME_SCHEME;
  applyColourScheme(ctx.colours, ctx.settings.colourScheme);
}

void showOpeningBox(Context& ctx) {
  openWindow(ctx, OPENING_BOX);
  putTextAt(ctx.screen, "We Hope You Enjoy Using Tallyhawk!", 13, 16, ctx.colours.item);
  std::string prompt = std::string(9, ' ') + "\x04  Press Any Key To Continue  \x04";
  putTextAt(ctx.screen, prompt, 14, 16, ctx.colours.item);
}

}  // namespace

CommandLine parseCommandLine(const std::string& text) {
  std::string upper = upperCased(text);
  return {upper.find("/B") != std::string::npos, upper.find("/M") != std::string::npos};
}

std::optional<std::string> startupProblem(Context& ctx) {
  const StartupFiles& files = ctx.console.fileExists(SHAPE_FILE) ? SHAPED_FILES : CLASSIC_FILES;
  for (const char* name : files.needed) {
    if (!ctx.console.fileExists(name)) {
      return std::string("File < ") + name + " > Is Not Found On Disk!";
    }
  }
  for (const char* name : files.needed) {
    if (std::optional<std::string> problem = fileInTheWay(name)) return problem;
  }
  for (const char* name : files.others) {
    if (std::optional<std::string> problem = fileInTheWay(name)) return problem;
  }
  if (!ctx.console.driveWritable()) return "Disk Is Write Protected.  Please Correct ...";
  // The whole date with its four-digit year is compared, so the years after 1999 pass.
  if (packYyyymmdd(ctx.today) < EARLIEST_DATE)
    return "Please Correct The System Date & Restart Tallyhawk";
  return std::nullopt;
}

void startUp(Context& ctx, const CommandLine& commandLine) {
  ctx.settings = Settings{};
  ctx.helpTopic = 10;
  installGlobalKeys(ctx);
  ctx.mousePresent = ctx.console.mousePresent();
  int kind = ctx.console.displayKind();
  ctx.colourDisplay = !commandLine.monochromeDisplay &&
                      std::find(COLOUR_DISPLAY_KINDS.begin(), COLOUR_DISPLAY_KINDS.end(), kind) !=
                          COLOUR_DISPLAY_KINDS.end();
  ctx.today = ctx.console.today();
  if (std::optional<std::string> problem = startupProblem(ctx)) stopWithMessage(ctx, *problem);

  loadRunState(ctx, commandLine);
  drawOpeningScreen(ctx);
  showOpeningBox(ctx);
  ctx.currentWeek = currentWeekFor(ctx.shape, packYyyymmdd(ctx.today));
  chooseWeekAfterSeason(ctx);
  ctx.lastYearStats = ctx.currentWeek < LAST_YEAR_WEEKS;
  ctx.helpIndex = readHelpIndex();
  buildMainMenu(ctx);

  waitForKeyOrClick(ctx);
  clearRect(ctx.screen, TITLE_BOX, 0);
  closeWindow(ctx, OPENING_BOX);
}

void runTallyhawk(Context& ctx, const CommandLine& commandLine) {
  startUp(ctx, commandLine);
  runMainLoop(ctx);
}

}  // namespace tallyhawk
