#include "app/startup.h"

#include <algorithm>
#include <array>

#include "app/exit_system.h"
#include "app/global_keys.h"
#include "app/main_loop.h"
#include "app/main_menu.h"
#include "app/opening_screen.h"
#include "app/program_exit.h"
#include "app/season_over.h"
#include "season/data_file.h"
#include "season/file_layout.h"
#include "season/teams.h"
#include "season/weeks.h"
#include "text/dates.h"
#include "text/text_case.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr std::array<const char*, 6> STARTUP_FILES = {SCHEDULE_FILE,    LAST_SEASON_FILE,
                                                      HELP_INDEX_FILE,  OPENING_IMAGE_FILE,
                                                      POST_SEASON_FILE, TEAMS_FILE};
// The others: made when missing, or optional.
constexpr std::array<const char*, 4> OTHER_DATA_FILES = {CONFIG_FILE, BETS_FILE, PICKS_FILE,
                                                         HELP_TEXT_FILE};
constexpr std::int32_t EARLIEST_DATE = 19940216;
constexpr std::array<int, 7> COLOUR_DISPLAY_KINDS = {3, 5, 6, 7, 8, 9, 11};
constexpr Rect OPENING_BOX{7, 13, 15, 68};
constexpr Rect TITLE_BOX{2, 24, 4, 55};
constexpr int LAST_YEAR_WEEKS = 6;  // the switch starts on below this week
constexpr int MESSAGE_WIDTH = 52;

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
  // Wider than usual only for a message that needs it (another user's link).
  openMessageBox(ctx, 1, std::max(MESSAGE_WIDTH, static_cast<int>(text.size())),
                 ATTR_BLACK_ON_WHITE);
  putText(ctx.screen, text, ATTR_BLACK_ON_WHITE);
  ctx.screen.cursor = {24, 1, true, false};
  ctx.console.present(ctx.screen);
  throw ProgramExit{1, text};
}

void loadRunState(Context& ctx, const CommandLine& commandLine) {
  ctx.teamNames = readTeamNames();
  {
    SeasonFile season = openSeasonForReading(Season::This);
    WeekDateTable dates = readWeekDates(season);
    std::copy(dates.begin() + 1, dates.end(), ctx.weekDates.begin() + 1);
  }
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
  for (const char* name : STARTUP_FILES) {
    if (!ctx.console.fileExists(name)) {
      return std::string("File < ") + name + " > Is Not Found On Disk!";
    }
  }
  for (const char* name : STARTUP_FILES) {
    if (std::optional<std::string> problem = fileInTheWay(name)) return problem;
  }
  for (const char* name : OTHER_DATA_FILES) {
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
  ctx.weekDates[0] = packYymmdd(ctx.today);
  if (std::optional<std::string> problem = startupProblem(ctx)) stopWithMessage(ctx, *problem);

  loadRunState(ctx, commandLine);
  drawOpeningScreen(ctx);
  showOpeningBox(ctx);
  ctx.currentWeek = currentWeekFor(ctx.weekDates, packYyyymmdd(ctx.today));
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
