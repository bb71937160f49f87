/*
 * Runs the betting dialogue for one game as a loop that moves on only when a bet has been
 * appended. The choice and the amount are complete before a record is built, so backing out leaves
 * the file and the week's total unchanged. A bet is on the screen before it is confirmed, but the
 * game's stored row texts change only afterwards, which lets a declined bet be wiped by reprinting
 * the stored row.
 */
#include "board/take_bets.h"

#include <algorithm>
#include <optional>
#include <string>

#include "model/settlement.h"
#include "season/records.h"
#include "season/season_files.h"
#include "text/number_text.h"
#include "ui/ask_key.h"
#include "ui/cells.h"
#include "ui/number_entry.h"

namespace tallyhawk {
namespace {

constexpr int BET_TEXT_COLUMN = 19;
constexpr std::size_t BET_ROW_KEPT = 11;  // "  Bet(s):  " or its blanks before a bet text
constexpr int AMOUNT_FIELD_COLUMN = 32;   // plus the length of the label
constexpr int AMOUNT_WIDTH = 5;
// A label of 10 characters gets 32 blanks and a field at column 42; the whole prompt is 66
// characters for labels of up to 42.
constexpr int AMOUNT_PROMPT_BLANKS = 42;  // less the length of the label
constexpr std::size_t BLANKS_AFTER_BET = 10;

constexpr const char* BET_QUESTION = " Bet?  (Y/N)                                  ";
constexpr const char* KIND_PROMPT = "Enter Bet Type:  1=Team  2=Under  3=Over";

// What one bet is on, as its record and its label give it.
struct BetChoice {
  std::int16_t betKind;
  int betTeam;
  int otherTeam;
  std::int16_t sideFlag;
  float lineTimesTen;  // the line in tenths, before rounding
  std::string label;
};

// Narrows without a range check, so the value must already fit 16 bits; an amount does, as
// readAmount stops at 32750.
std::int16_t int16(long value) {
  return static_cast<std::int16_t>(value);
}

BetChoice sideBet(const GameScreen& game, Key team) {
  if (team == Key::character('1')) {
    return {.betKind = BET_SIDE,
            .betTeam = game.homeTeam,
            .otherTeam = game.awayTeam,
            .sideFlag = BET_ON_HOME,
            .lineTimesTen = game.spread * 10.0f,
            .label = game.home + game.homeText};
  }
  // The spread is held from the home side, so it changes sign here: -3.5 gives -35 for a home bet
  // and 35 for this one.
  return {.betKind = BET_SIDE,
          .betTeam = game.awayTeam,
          .otherTeam = game.homeTeam,
          .sideFlag = BET_ON_VISITORS,
          .lineTimesTen = game.spread * -10.0f,
          .label = game.visitorsText};
}

// A totals bet has no team of its own; the home team and its opponent identify the game. The line
// keeps its sign for under and over alike: 41.5 gives 415.
BetChoice totalsBet(const GameScreen& game, bool under) {
  return {.betKind = under ? BET_UNDER : BET_OVER,
          .betTeam = game.homeTeam,
          .otherTeam = game.awayTeam,
          .sideFlag = BET_ON_TOTALS,
          .lineTimesTen = game.totalsLine * 10.0f,
          .label = (under ? "Under" : "Over") + game.totalsText};
}

// The kind and, for a side bet, the team; nothing after Esc.
std::optional<BetChoice> chooseBet(Context& ctx, const GameScreen& game) {
  Key kind = Key::character('1');
  // With one bet allowed the kind stays 1 and the question is skipped, so only a side bet can
  // follow.
  if (game.betsAllowed > 1) kind = askKey(ctx, KIND_PROMPT, "123");
  if (kind == keys::Esc) return std::nullopt;
  if (kind != Key::character('1')) return totalsBet(game, kind == Key::character('2'));
  Key team = askKey(ctx, "Select Your Team:  1=" + game.home + "  2=" + game.visitorsName, "12");
  if (team == keys::Esc) return std::nullopt;
  return sideBet(game, team);
}

// Whole dollars, 0 for an empty field; an amount above the most a bet may be is
// asked for again; nothing after Esc.
std::optional<int> readAmount(Context& ctx, const std::string& label) {
  auto length = static_cast<int>(label.size());
  std::string prompt =
      "Enter Amount Bet On " + label + ":  $" +
      std::string(static_cast<std::size_t>(std::max(AMOUNT_PROMPT_BLANKS - length, 0)), ' ');
  for (;;) {
    showPrompt(ctx, prompt);
    ctx.screen.cursor.row = PROMPT_ROW;
    ctx.screen.cursor.column = AMOUNT_FIELD_COLUMN + length;
    float typed = 0;
    if (readNumber(ctx, typed, AMOUNT_WIDTH, EntryMode::DigitsOnly) == EntryOutcome::Escaped)
      return std::nullopt;
    long dollars = roundHalfEven(typed);
    // Five digits can reach 99999, past what the record's 16-bit amount holds, so the test comes
    // before the narrowing.
    if (dollars <= MOST_DOLLARS_A_BET) return static_cast<int>(dollars);
  }
}

BetRecord betRecord(const BetChoice& choice, const GameScreen& game, int amount, int teams) {
  BetRecord bet;
  bet.week = int16(game.week);
  bet.betKind = choice.betKind;
  bet.result = BET_OPEN;
  bet.betTeam = int16(choice.betTeam);
  bet.otherTeam = int16(choice.otherTeam);
  bet.sideFlag = choice.sideFlag;
  bet.lineTenths = int16(roundHalfEven(choice.lineTimesTen));
  bet.amount = int16(amount);
  bet.vigTenths = int16(game.vigTenths);
  // A game already played is settled at once; if settledBet returns nothing, the open record
  // stands.
  if (game.played) {
    if (auto settled = settledBet(bet, game.week, choice.betTeam, *game.played, teams))
      bet = *settled;
  }
  return bet;
}

void printBetRow(Context& ctx, int row, const std::string& text) {
  putTextAt(ctx.screen, text, row, BET_TEXT_COLUMN, ctx.colours.item);
}

}  // namespace

void takeBets(Context& ctx, DataFile& bets, GameScreen& game) {
  // Counts appended bets only, and so also gives the next free row: 10, then 11.
  int placed = 0;
  while (placed < game.betsAllowed) {
    std::string word = placed == 0 ? "Place A" : "Another";
    if (askKey(ctx, word + BET_QUESTION, YES_NO) != YES) return;
    std::optional<BetChoice> choice = chooseBet(ctx, game);
    if (!choice) continue;
    std::optional<int> amount = readAmount(ctx, choice->label);
    if (!amount) continue;

    int row = FIRST_BET_ROW + placed;
    std::string betText = "$" + plainNumber(*amount) + "   " + choice->label;
    printBetRow(ctx, row, betText + std::string(BLANKS_AFTER_BET, ' '));
    if (askKey(ctx, CONFIRM_QUESTION, YES_NO) != YES) {
      printShownRow(ctx, game, row);
      continue;
    }
    game.betsThisWeek += *amount;
    game.shownRow(TOTALS_ROW) = withBetsTotal(game.shownRow(TOTALS_ROW), game.betsThisWeek);
    printShownRow(ctx, game, TOTALS_ROW);
    // The bet is already on the screen; this brings the stored text into line with it, keeping the
    // row's first 11 characters.
    game.shownRow(row) = game.shownRow(row).substr(0, BET_ROW_KEPT) + betText;
    appendBet(bets, betRecord(*choice, game, *amount, ctx.layout.teams));
    ++placed;
  }
}

}  // namespace tallyhawk
