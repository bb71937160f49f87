/*
 * Makes one side decision and one totals decision from a game's rating, then records the pick and
 * prints the panel from those same values, so the side on the screen matches the side handed to
 * the picks file. The row builders only make text; showPrediction fixes the order and places each
 * row from the same column.
 */
#include "board/show_prediction.h"

#include "board/game_texts.h"
#include "model/pick_record.h"
#include "season/season_files.h"
#include "text/number_text.h"
#include "text/text_case.h"
#include "ui/cells.h"

namespace tallyhawk {
namespace {

constexpr int PANEL_COLUMN = 11;
constexpr int HEADING_ROW = 13;
constexpr int RULE_ROW = 14;
constexpr int VISITORS_ROW = 15;
constexpr int HOME_ROW = 16;
constexpr int PLAY_ROW = 18;
constexpr int PANEL_TOTALS_ROW = 20;

constexpr const char* HEADINGS = "  Team           Pts/Yd     Sum/Avg       #GMS       Net TO";
constexpr const char* HEADING_RULES = "  ----           ------     -------       ----       ------";
// With a 13-character name the four figures end at characters 20, 32, 44 and 56, under their
// headings; a change here needs the same change in both heading texts.
constexpr int FIRST_FIGURE_WIDTH = 7;
constexpr int FIGURE_WIDTH = 12;

constexpr std::size_t LABEL_WIDTH = 39;  // "PSR:" and "HFA:" start at character 40
constexpr const char* NO_PLAY_ROW = "Play:  None";
constexpr const char* PLAY_LABEL = "Play:  ";
constexpr const char* NO_PLAY_SCORE = "PSR:  0";
constexpr const char* PLAY_SCORE = "PSR: ???";

// Pads on the left up to the width. A longer text comes back whole and pushes the later columns
// right; the size test also keeps the unsigned subtraction from wrapping.
std::string inWidth(int value, int width) {
  std::string text = plainNumber(value);
  auto w = static_cast<std::size_t>(width);
  return text.size() >= w ? text : std::string(w - text.size(), ' ') + text;
}

std::string teamRow(const std::string& name, int ptsYd, int sumAvg, int games, int netTurnovers) {
  return name + inWidth(ptsYd, FIRST_FIGURE_WIDTH) + inWidth(sumAvg, FIGURE_WIDTH) +
         inWidth(games, FIGURE_WIDTH) + inWidth(netTurnovers, FIGURE_WIDTH);
}

const char* totalsPlayText(TotalsPlay play) {
  switch (play) {
    case TotalsPlay::Under:
      return "    (Play Under)";
    case TotalsPlay::Over:
      // The closing blank makes this as long as the Under text, 16 characters.
      return "    (Play Over) ";
    case TotalsPlay::None:
      break;
  }
  return "    (No Play)";
}

void printPanelRow(Context& ctx, int row, const std::string& text) {
  putTextAt(ctx.screen, text, row, PANEL_COLUMN, ctx.colours.item);
}

}  // namespace

// Both scores are fixed texts: no figure of the rating enters this row.
std::string panelPlayRow(SidePlay play, const GameScreen& game) {
  if (play == SidePlay::None) return fitted(NO_PLAY_ROW, LABEL_WIDTH) + NO_PLAY_SCORE;
  std::string text = play == SidePlay::Home ? game.home + game.homeText : game.visitorsText;
  return fitted(PLAY_LABEL + text, LABEL_WIDTH) + PLAY_SCORE;
}

std::string panelTotalsRow(const MatchupRating& rating, TotalsPlay play) {
  std::string text = " U/O: " + plainNumber(rating.predictedTotal) + totalsPlayText(play);
  return fitted(text, LABEL_WIDTH) + "HFA: " + plainNumber(rating.homeField);
}

void showPrediction(Context& ctx, const MatchupRating& rating, const GameScreen& game) {
  SidePlay side = sidePlay(rating, game.spread);
  TotalsPlay totals = totalsPlay(rating.predictedTotal, game.totalsLine);
  {
    // The inner block closes the picks file before the panel is drawn. recordPick is called for
    // SidePlay::None too, and gets a null pointer when the game has no played record.
    DataFile picks = openPicks(ctx.layout);
    recordPick(picks, side,
               {ctx.currentWeek, game.homeTeam, game.awayTeam, game.spread, ctx.lastYearStats,
                ctx.settings.previousGamesUsed, game.played ? &*game.played : nullptr});
  }
  printPanelRow(ctx, HEADING_ROW, HEADINGS);
  printPanelRow(ctx, RULE_ROW, HEADING_RULES);
  printPanelRow(ctx, VISITORS_ROW,
                teamRow(game.visitorsName, rating.awayPtsYd, rating.awaySumAvg, rating.awayGames,
                        rating.awayNetTurnovers));
  printPanelRow(ctx, HOME_ROW,
                teamRow(homeName13(ctx.teamNames, game.homeTeam), rating.homePtsYd,
                        rating.homeSumAvg, rating.homeGames, rating.homeNetTurnovers));
  printPanelRow(ctx, PLAY_ROW, panelPlayRow(side, game));
  printPanelRow(ctx, PANEL_TOTALS_ROW, panelTotalsRow(rating, totals));
}

}  // namespace tallyhawk
