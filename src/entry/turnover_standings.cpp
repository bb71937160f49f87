// The divisions and their teams are the season's shape; this season's file is open
// while a window is built.
#include "entry/turnover_standings.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "entry/game_columns.h"
#include "entry/team_games.h"
#include "season/games.h"
#include "season/season_files.h"
#include "text/number_text.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/pick_list.h"
#include "ui/scrolled_rows.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr ListPlace DIVISION_LIST{.row = 5, .column = 34, .itemWidth = 16, .bottomRow = 12};

constexpr int WINDOW_TOP = 8;
constexpr int WINDOW_LEFT = 12;
constexpr int WINDOW_RIGHT = 68;
constexpr int TITLE_ROW = 9;
constexpr int TITLE_CENTRE = 40;
constexpr int HEADING_ROW = 11;
constexpr int FIRST_TEAM_ROW = 13;
constexpr int LOWEST_TEAM_ROW = 23;  // above the window's bottom on row 24
constexpr int TEXT_COLUMN = 15;

constexpr double TENTHS = 10.0;

struct TurnoverTally {
  int givenAway = 0, takenAway = 0, games = 0;
};

TurnoverTally tallyOf(const Context& ctx, const SeasonFile& season, int team) {
  TurnoverTally tally;
  for (const GameRecord& game : readTeamGames(season, team)) {
    // Two tests, since a slot can be a proper game and still lack its data; such a game must not
    // raise `games`, the divisor of the averages.
    if (!isGameOf(ctx.shape, game, team, Season::This) || !hasData(game)) continue;
    TeamView own = ownView(game, team);
    tally.givenAway += own.turnovers;
    tally.takenAway += own.opponentTurnovers;
    ++tally.games;
  }
  return tally;
}

std::string standingsLine(const Context& ctx, int team, const TurnoverTally& t) {
  // The widths line up with the heading in `showDivision`, so the two change together. The
  // difference is taken less given, so a plus means more takeaways than giveaways.
  return teamName(ctx.teamNames, team) + rightAligned(plainNumber(t.givenAway), 5) +
         rightAligned(plainNumber(t.takenAway), 4) + "  " +
         rightAligned(signedDifference(t.takenAway - t.givenAway), 4) +
         rightAligned(plainNumber(t.games), 5) + "    " + perGameAverage(t.givenAway, t.games) +
         "     " + perGameAverage(t.takenAway, t.games);
}

// A classic division's window has the rows the described league gives it, its
// teams beyond them left out; a shaped season's has one for each of its teams, and
// scrolls when they are more than the screen holds.
int teamRows(const Context& ctx, int division) {
  if (ctx.layout.format == SeasonFormat::Classic) return classicDivisionSize(division);
  return static_cast<int>(divisionTeams(ctx.shape, division).size());
}

void showDivision(Context& ctx, int division) {
  const LeagueDivision& shown = ctx.shape.divisions[static_cast<std::size_t>(division - 1)];
  int rows = teamRows(ctx, division);
  // Rows 13 to 23 hold at most 11 teams. With 4 rows the window ends at row 17; with 14 it ends at
  // row 24, shows 11 and leaves the rest to scrolling.
  int shownRows = std::min(rows, LOWEST_TEAM_ROW - FIRST_TEAM_ROW + 1);
  Rect window{WINDOW_TOP, WINDOW_LEFT, FIRST_TEAM_ROW + shownRows, WINDOW_RIGHT};
  openWindow(ctx, window);
  std::string title = shown.name + " Conference";
  int titleColumn = TITLE_CENTRE - static_cast<int>(title.size()) / 2;
  putTextAt(ctx.screen, title, TITLE_ROW, titleColumn, ctx.colours.item);
  putTextAt(ctx.screen, "Team            GA  TA   +/-  Gms   Avg GA   Avg TA", HEADING_ROW,
            TEXT_COLUMN, ctx.colours.item);
  putTextAt(ctx.screen, "----            --  --   ---  ---   ------   ------", HEADING_ROW + 1,
            TEXT_COLUMN, ctx.colours.item);
  std::vector<std::string> lines;
  {
    // The file is held for this block only and is gone before the wait for a key.
    SeasonFile season = openSeasonForReading(ctx.layout, Season::This);
    for (int t : divisionTeams(ctx.shape, division)) {
      // Cuts a classic division at its fixed row count; for a shaped season `rows` is the number
      // of teams, so none is left out.
      if (static_cast<int>(lines.size()) == rows) break;
      lines.push_back(standingsLine(ctx, t, tallyOf(ctx, season, t)));
    }
  }
  showRowsUntilKey(ctx, lines,
                   {FIRST_TEAM_ROW, TEXT_COLUMN, shownRows, WINDOW_RIGHT - TEXT_COLUMN,
                    WINDOW_RIGHT, ctx.colours.bar, ctx.colours.box});
  closeWindow(ctx, window);
}

std::optional<int> chooseDivision(Context& ctx) {
  PickList list{.choice = ctx.remembered.division};
  for (const LeagueDivision& d : ctx.shape.divisions) list.items.push_back(d.name);
  placePickList(ctx, list, widenedFor(DIVISION_LIST, list.items));
  pollUntilChosen(ctx, list);
  closePickList(ctx, list);
  // The list is closed by now; a key other than Enter leaves the remembered division as it was.
  if (list.key != keys::Enter) return std::nullopt;
  ctx.remembered.division = list.choice;
  return list.choice;
}

}  // namespace

std::string signedDifference(int difference) {
  std::string text = plainNumber(difference);
  // `plainNumber` keeps its first character for the sign, a blank when there is no minus, so the
  // plus replaces it without changing the length: " 2" becomes "+2".
  if (difference > 0) text[0] = '+';
  return text;
}

std::string perGameAverage(int count, int games) {
  if (games == 0) return " 0.0";
  // Rounded in tenths, halves to even: 1 in 4 games is 2.5 tenths, which becomes 2 and is shown as
  // 0.2.
  double tenths = static_cast<double>(count) / games * TENTHS;
  std::string text = plainSingle(static_cast<float>(roundHalfEven(tenths)) / 10.0f);
  std::size_t point = text.find('.');
  // A whole 2 comes without a point and gets ".0"; 0.2 comes as " .2", where the point at index 1
  // shows that the zero before it is missing.
  if (point == std::string::npos) return text + ".0";
  if (point == 1) text.insert(1, "0");
  return text;
}

// Each window closes before the list returns, and the list opens on the division remembered from
// the last choice.
void turnoversCommand(Context& ctx) {
  while (std::optional<int> division = chooseDivision(ctx)) showDivision(ctx, *division);
}

}  // namespace tallyhawk
