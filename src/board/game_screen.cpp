/*
 * Builds the game window's row texts and prints them. Some rows are also kept as text in the
 * GameScreen: openGameScreen fills these before printing, printShownRow prints from them, and
 * overlayShownRow changes the kept text alone, so a print must follow before the change is seen.
 * The caller closes the window with closeGameScreen, also when the figures are given up.
 */
#include "board/game_screen.h"

#include <algorithm>

#include "board/game_texts.h"
#include "text/number_text.h"
#include "text/text_case.h"
#include "ui/boxes.h"
#include "ui/cells.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr int LIST_TEXT_ROW = 5;
constexpr int LIST_TEXT_COLUMN = 24;
constexpr int UPPER_RULE_ROW = 6;
constexpr int LOWER_RULE_ROW = 22;
constexpr int DATE_ROW = 7;

constexpr std::size_t DATE_FIELD = 28;  // the date or the title and blanks: "Week #:" at column 47
// 11 characters of "U/O Line:  ", 31 blanks and 7 of "BTW:  $". withBetsTotal cuts here, so this
// must change together with totalsRowText.
constexpr std::size_t BETS_TOTAL_PREFIX = 49;  // row 9 up to and including "BTW:  $"
constexpr std::size_t BET_ROW_LENGTH = 45;

std::string blanks(std::size_t n) {
  return std::string(n, ' ');
}

// A regular game's day, or a post-season game's title; a title too long for the
// field pushes "Week #:" on.
std::string dateRowText(const Context& ctx, const GameEntry& entry) {
  std::string date = entry.title;
  if (entry.postGame == 0) {
    std::int32_t day = entry.date != 0 ? entry.date : weekDate(ctx.shape, ctx.currentWeek);
    date = dateWithYear(ctx.shape, day);
  }
  if (date.size() < DATE_FIELD) date.resize(DATE_FIELD, ' ');
  return " Gm Date:  " + date + "Week #: " + plainNumber(ctx.currentWeek);
}

std::string betsRowText() {
  return fitted("  Bet(s):  ", BET_ROW_LENGTH);
}

void printRowText(Context& ctx, int row, const std::string& text) {
  putTextAt(ctx.screen, text, row, ROW_TEXT_COLUMN, ctx.colours.item);
}

}  // namespace

std::int32_t betsOfWeek(const DataFile& bets, int week) {
  // Summed wide: only a damaged file holds enough bets to pass the 32-bit total.
  std::int64_t total = 0;
  for (const BetRecord& bet : readBets(bets)) {
    if (bet.week == week) total += bet.amount;
  }
  // Clamping holds the sum at the nearest limit where a bare cast would lose the high bits:
  // 3,000,000,000 comes back as 2,147,483,647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

// The label and blanks make 9 + 33 = 42 characters, which puts "Vig:" at the same offset as "BTW:"
// in totalsRowText. The 19 blanks at the end overwrite whatever stands in the cells after it.
std::string spreadRowText() {
  return "  Spread:" + blanks(33) + "Vig:" + blanks(19);
}

std::string totalsRowText(std::int32_t betsThisWeek) {
  return "U/O Line:  " + blanks(31) + "BTW:  $" + plainNumber(betsThisWeek);
}

// Keeps the front of the row, with any totals line already laid over it, and replaces the old
// amount whole, so going from 1200 to 90 leaves no old digits in the text.
std::string withBetsTotal(const std::string& row, std::int32_t betsThisWeek) {
  return row.substr(0, BETS_TOTAL_PREFIX) + plainNumber(betsThisWeek);
}

GameScreen openGameScreen(Context& ctx, const GameEntry& entry, std::int32_t betsThisWeek) {
  GameScreen game;
  game.awayTeam = entry.awayTeam;
  game.homeTeam = entry.homeTeam;
  game.week = ctx.currentWeek;
  game.betsThisWeek = betsThisWeek;
  game.home = homeCapitals(ctx.teamNames, entry.homeTeam);
  game.visitorsName = teamName(ctx.teamNames, entry.awayTeam);
  game.shownRow(TOTALS_ROW) = totalsRowText(betsThisWeek);
  game.shownRow(FIRST_BET_ROW) = betsRowText();
  // Kept but not printed here; a later overlay or print of this row starts from 45 blanks.
  game.shownRow(LAST_BET_ROW) = blanks(BET_ROW_LENGTH);

  openWindow(ctx, GAME_WINDOW);
  putTextAt(ctx.screen, entry.text, LIST_TEXT_ROW, LIST_TEXT_COLUMN, ctx.colours.item);
  for (int row : {UPPER_RULE_ROW, LOWER_RULE_ROW}) {
    drawDivider(ctx.screen, row, GAME_WINDOW.c1, GAME_WINDOW.c2, DOUBLE_SIDED_DIVIDER,
                ctx.colours.box);
  }
  printRowText(ctx, DATE_ROW, dateRowText(ctx, entry));
  printRowText(ctx, SPREAD_ROW, spreadRowText());
  printShownRow(ctx, game, TOTALS_ROW);
  printShownRow(ctx, game, FIRST_BET_ROW);
  return game;
}

void closeGameScreen(Context& ctx) {
  closeWindow(ctx, GAME_WINDOW);
}

void printShownRow(Context& ctx, const GameScreen& game, int row) {
  printRowText(ctx, row, game.shownRow(row));
}

// `column` is a screen column and must not be left of ROW_TEXT_COLUMN, or the unsigned offset
// wraps to a huge value.
void overlayShownRow(GameScreen& game, int row, int column, const std::string& text) {
  std::string& shown = game.shownRow(row);
  auto at = static_cast<std::size_t>(column - ROW_TEXT_COLUMN);
  // Growing comes first because replace throws when the offset lies past the end. Four characters
  // at offset 45 of a 45-character row lengthen it to 49; inside the row the length stays and
  // later text does not move.
  if (shown.size() < at + text.size()) shown.resize(at + text.size(), ' ');
  shown.replace(at, text.size(), text);
}

}  // namespace tallyhawk
