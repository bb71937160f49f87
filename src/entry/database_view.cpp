// This season's file stays open while the user goes from team to team.
#include "entry/database_view.h"

#include <string>

#include "entry/game_columns.h"
#include "entry/team_games.h"
#include "entry/team_list.h"
#include "entry/team_rows.h"
#include "season/games.h"
#include "season/season_files.h"
#include "text/dates.h"
#include "text/number_text.h"
#include "ui/boxes.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/scrolled_rows.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr Rect DATABASE_WINDOW{5, 6, 24, 74};
constexpr int TITLE_ROW = 5;
constexpr int TITLE_COLUMN = 25;
constexpr int HEADING_ROW = 6;
constexpr int HEADING_COLUMN = 9;
constexpr int FIRST_GAME_ROW = 8;
constexpr int GAME_COLUMN = 8;
// 24 - 8 = 16 rows, 8 to 23, one for each game slot; row 24 is the window's bottom edge.
constexpr int GAME_ROWS = DATABASE_WINDOW.r2 - FIRST_GAME_ROW;
// 74 - 8 = 66 columns, 8 to 73. The widths below take 45 of them, the figures counted twice, which
// leaves 21 for the date, its gap and the 13-character opponent.
constexpr int GAME_WIDTH = DATABASE_WINDOW.c2 - GAME_COLUMN;

constexpr int LINE_WIDTH = 7;
constexpr int SCORE_WIDTH = 10;
constexpr int FIGURES_WIDTH = 14;

std::string figures(int rush, int pass, int turnovers) {
  return plainNumber(rush) + "-" + plainNumber(pass) + "-" + plainNumber(turnovers);
}

// ownView turns the record to the team's side, so the same game shows its score and figures the
// other way round in the opponent's list.
std::string gameLine(const Context& ctx, const GameRecord& game, int team) {
  TeamView own = ownView(game, team);
  return formatMonthDay(gameDate(ctx.shape, game)) + "  " +
         opponentColumn(ctx.teamNames, game, team) + lineColumn(lineFor(game, team), LINE_WIDTH) +
         rightAligned(plainNumber(own.points) + "-" + plainNumber(own.opponentPoints),
                      SCORE_WIDTH) +
         rightAligned(figures(own.rushYards, own.passYards, own.turnovers), FIGURES_WIDTH) +
         rightAligned(figures(own.opponentRushYards, own.opponentPassYards, own.opponentTurnovers),
                      FIGURES_WIDTH);
}

void showDatabase(Context& ctx, const SeasonFile& season, int team) {
  openWindow(ctx, DATABASE_WINDOW);
  ctx.screen.cursor.visible = false;
  std::string title = FRAME_GAP_LEFT + std::string(" Database For ") +
                      teamName(ctx.teamNames, team) + " " + FRAME_GAP_RIGHT;
  // Row 5 is the window's top edge, so the title has to follow openWindow or the frame would be
  // drawn over it.
  putTextAt(ctx.screen, title, TITLE_ROW, TITLE_COLUMN, ctx.colours.box);
  putTextAt(ctx.screen, "Date    Opponent     Spread    PF-PA     Offense       Defense",
            HEADING_ROW, HEADING_COLUMN, ctx.colours.item);
  putTextAt(ctx.screen, "----    --------     ------    -----     -------       -------",
            HEADING_ROW + 1, HEADING_COLUMN, ctx.colours.item);
  // The games are read afresh for each team from the file already open. teamRows gets two
  // callbacks, one for the line of a game and one for the date of a week.
  std::vector<std::string> rows = teamRows(
      ctx.shape, Season::This, team, readTeamGames(season, team), GAME_ROWS,
      [&](const GameRecord& game) { return gameLine(ctx, game, team); },
      [&](int week) { return weekDate(ctx.shape, week); });
  showRowsUntilKey(ctx, rows,
                   {FIRST_GAME_ROW, GAME_COLUMN, GAME_ROWS, GAME_WIDTH, DATABASE_WINDOW.c2,
                    ctx.colours.item, ctx.colours.box});
  closeWindow(ctx, DATABASE_WINDOW);
}

}  // namespace

void viewDatabaseCommand(Context& ctx) {
  // Opened for reading only and held for the whole command, so each team picked needs only its own
  // games read.
  SeasonFile season = openSeasonForReading(ctx.layout, Season::This);
  while (std::optional<int> team = pickTeam(ctx)) showDatabase(ctx, season, *team);
}

}  // namespace tallyhawk
