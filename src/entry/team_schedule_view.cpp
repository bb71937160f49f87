// The season list stays on screen while teams are shown; the team list closes
// before each window opens. The classic files' last season has its week dates read
// from its file each time a window is shown; the other dates come from the shape.
#include "entry/team_schedule_view.h"

#include <string>
#include <vector>

#include "entry/game_columns.h"
#include "entry/team_games.h"
#include "entry/team_list.h"
#include "entry/team_rows.h"
#include "model/results.h"
#include "season/games.h"
#include "season/season_files.h"
#include "season/season_records.h"
#include "text/dates.h"
#include "text/number_text.h"
#include "text/text_case.h"
#include "ui/boxes.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/pick_list.h"
#include "ui/scrolled_rows.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr ListPlace SEASON_LIST{.row = 13, .column = 6, .itemWidth = 14, .bottomRow = 16};

constexpr Rect SCHEDULE_WINDOW{3, 27, 24, 75};
constexpr int TITLE_ROW = 3;
constexpr int TITLE_GAP_COLUMN = 34;
constexpr int TITLE_GAP_WIDTH = 34;
constexpr int TITLE_CENTRE = 52;
constexpr int LABEL_COLUMN = 31;
constexpr int RECORD_ROW = 4;
constexpr int ATS_ROW = 5;
constexpr int COUNTS_COLUMN = 39;
constexpr int TOTALS_COLUMN = 60;
constexpr int HEADING_ROW = 6;
constexpr int HEADING_COLUMN = 30;
constexpr int FIRST_GAME_ROW = 8;
constexpr int GAME_COLUMN = 29;
// 24 - 8 gives 16 rows, 8 to 23, and leaves the window's bottom row free.
constexpr int GAME_ROWS = SCHEDULE_WINDOW.r2 - FIRST_GAME_ROW;
constexpr int GAME_WIDTH = SCHEDULE_WINDOW.c2 - GAME_COLUMN;

constexpr int POINTS_WIDTH = 5;
constexpr int LINE_WIDTH = 8;
constexpr int TOTAL_WIDTH = 4;
// A share times 1000 is the percentage in tenths, ready to be rounded to a whole number and
// divided by `TENTHS`.
constexpr double PERCENT_TENTHS = 1000.0;
constexpr float TENTHS = 10.0f;

// Filled by `gameLine` while the rows are built and read by `writeSummary` afterwards; the second
// line of counters is the record against the line.
struct ScheduleTally {
  int won = 0, lost = 0, tied = 0;
  int covered = 0, failed = 0, pushed = 0;
  int pointsFor = 0, pointsAgainst = 0;
};

// Choice 2 is last season; other values fall to this season.
Season seasonOf(int choice) {
  return choice == LAST_SEASON_SCHEDULES ? Season::Last : Season::This;
}

std::int32_t weekDateOf(const Context& ctx, const SeasonFile& file, int week) {
  if (file.season == Season::Last && file.layout.format == SeasonFormat::Classic)
    return readWeekDate(file.layout, file.season, file.file, week);
  return weekDate(ctx.shape, file.season, week);
}

// The day the game was played: its own date, or else its week's.
std::int32_t dateOf(const Context& ctx, const SeasonFile& file, const GameRecord& game) {
  return game.date != 0 ? game.date : weekDateOf(ctx, file, game.week);
}

// The nested choice yields a reference to one of the three counters, so the increment reaches the
// caller's tally. `ties` takes whatever is neither a win nor a loss, which for the line is a push.
void countResult(Outcome outcome, int& wins, int& losses, int& ties) {
  ++(outcome == Outcome::Win ? wins : outcome == Outcome::Loss ? losses : ties);
}

// The game's row, counting it in the tally.
std::string gameLine(const Context& ctx, const GameRecord& game, int team, std::int32_t date,
                     ScheduleTally& tally) {
  TeamView own = ownView(game, team);
  int pf = own.points, pa = own.opponentPoints;
  float line = lineFor(game, team);
  // A 0-0 game has no result here: it gets a row without a letter and counts in neither record.
  bool played = pf + pa != 0;
  std::string letter;
  if (played) {
    countResult(straightUp(pf, pa), tally.won, tally.lost, tally.tied);
    // Without a line the game still counts in the won-lost record, but not in the one against the
    // line, and its letter stays empty.
    if (!isNoLine(line)) {
      Outcome ats = againstLine(pf, pa, line);
      countResult(ats, tally.covered, tally.failed, tally.pushed);
      letter = std::string(1, resultLetter(ats));
    }
  }
  tally.pointsFor += pf;
  tally.pointsAgainst += pa;
  return formatMonthDay(date) + "  " + opponentColumn(ctx.teamNames, game, team) +
         rightAligned(plainNumber(pf), POINTS_WIDTH) + rightAligned(plainNumber(pa), POINTS_WIDTH) +
         lineColumn(line, LINE_WIDTH) + "     " + letter;
}

void writeTitle(Context& ctx, Season season, int team) {
  // The gap goes down first to clear a stretch of the frame, and the title is written over it. A
  // title of 24 characters starts at 52 - 12 = column 40.
  std::string gap = FRAME_GAP_LEFT + std::string(TITLE_GAP_WIDTH, ' ') + FRAME_GAP_RIGHT;
  putTextAt(ctx.screen, gap, TITLE_ROW, TITLE_GAP_COLUMN, ctx.colours.box);
  std::string title = std::to_string(weeksOf(ctx.shape, season).year) + " Schedule For " +
                      trimmedRight(teamName(ctx.teamNames, team));
  int column = TITLE_CENTRE - static_cast<int>(title.size()) / 2;
  putTextAt(ctx.screen, title, TITLE_ROW, column, ctx.colours.box);
}

void writeHeadings(Context& ctx) {
  std::uint8_t item = ctx.colours.item;
  putTextAt(ctx.screen, "Record:", RECORD_ROW, LABEL_COLUMN, item);
  putTextAt(ctx.screen, "A.T.S.:", ATS_ROW, LABEL_COLUMN, item);
  putTextAt(ctx.screen, "Date    Opponent      PF   PA   Spread   ATS", HEADING_ROW, HEADING_COLUMN,
            item);
  putTextAt(ctx.screen, "----    --------      --   --   ------   ---", HEADING_ROW + 1,
            HEADING_COLUMN, item);
}

void writeSummary(Context& ctx, const ScheduleTally& t) {
  std::uint8_t item = ctx.colours.item;
  putTextAt(ctx.screen, recordText(t.won, t.lost, t.tied), RECORD_ROW, COUNTS_COLUMN, item);
  putTextAt(ctx.screen, recordText(t.covered, t.failed, t.pushed), ATS_ROW, COUNTS_COLUMN, item);
  putTextAt(ctx.screen, "Total PF:" + rightAligned(plainNumber(t.pointsFor), TOTAL_WIDTH),
            RECORD_ROW, TOTALS_COLUMN, item);
  putTextAt(ctx.screen, "Total PA:" + rightAligned(plainNumber(t.pointsAgainst), TOTAL_WIDTH),
            ATS_ROW, TOTALS_COLUMN, item);
}

// The list stays on screen after Enter; `covered` is what it covers.
std::optional<int> chooseSeason(Context& ctx, SavedArea& covered) {
  // `seasonOf` relies on the order of these items: this season first, last season second.
  PickList list{.items = {std::to_string(ctx.shape.thisSeason.year) + " Schedules",
                          std::to_string(ctx.shape.lastSeason.year) + " Schedules"},
                .choice = ctx.remembered.scheduleSeason};
  Rect area = placePickList(ctx, list, SEASON_LIST);
  // Set before the polling, so the caller can restore the screen after Esc too, when the list is
  // not closed here.
  covered = {area, saveRect(ctx.screen, area)};
  pollUntilChosen(ctx, list);
  if (list.key == keys::Esc) return std::nullopt;
  ctx.remembered.scheduleSeason = list.choice;
  return list.choice;
}

}  // namespace

std::string recordText(int won, int lost, int tied) {
  float percent = 0.0f;
  // Ties are left out of the share, and with no decided game the percentage stays 0, which avoids
  // a division by zero. For 2-1-0 the share is 666.67 tenths, rounded to 667 and shown as 66.7.
  if (won + lost != 0) {
    double share = static_cast<double>(won) / (won + lost) * PERCENT_TENTHS;
    percent = static_cast<float>(roundHalfEven(share)) / TENTHS;
  }
  return plainNumber(won) + "-" + plainNumber(lost) + "-" + plainNumber(tied) + "  (" +
         withoutLeadingBlank(plainSingle(percent)) + "%)";
}

void showSchedule(Context& ctx, int season) {
  Season shown = seasonOf(season);
  int team = ctx.currentTeam;
  openWindow(ctx, SCHEDULE_WINDOW);
  writeTitle(ctx, shown, team);
  writeHeadings(ctx);
  ScheduleTally tally;
  std::vector<std::string> rows;
  {
    // The file lives only in this block, so it is gone before the wait for a key. The rows are
    // finished text by then, and the lambdas, which refer to `file`, are no longer called.
    SeasonFile file = openSeasonForReading(ctx.layout, shown);
    rows = teamRows(
        ctx.shape, shown, team, readTeamGames(file, team), GAME_ROWS,
        [&](const GameRecord& game) {
          return gameLine(ctx, game, team, dateOf(ctx, file, game), tally);
        },
        [&](int week) { return weekDateOf(ctx, file, week); });
  }
  // Has to follow `teamRows`: the totals are zero until its calls of `line` have run.
  writeSummary(ctx, tally);
  showRowsUntilKey(ctx, rows,
                   {FIRST_GAME_ROW, GAME_COLUMN, GAME_ROWS, GAME_WIDTH, SCHEDULE_WINDOW.c2,
                    ctx.colours.item, ctx.colours.box});
  closeWindow(ctx, SCHEDULE_WINDOW);
}

// `pickTeam` leaves the team in `ctx.currentTeam`, where `showSchedule` finds it. Esc in the team
// list ends the loop, Esc in the season list skips it, and both paths reach the restore that takes
// the season list off the screen.
void teamSchedulesCommand(Context& ctx) {
  SavedArea covered;
  if (std::optional<int> season = chooseSeason(ctx, covered)) {
    while (pickTeam(ctx)) showSchedule(ctx, *season);
  }
  restoreRect(ctx.screen, covered.rect, covered.cells);
}

}  // namespace tallyhawk
