/*
 * Asks on the prompt row for a game's spread, totals line and vigorish, and stores and prints each
 * as soon as it is known. Escape at a figure ends the entry with false, and the figures stored
 * before it stay in the game. Any answer but yes to the closing question draws the rows afresh and
 * asks for the figures again from the spread on.
 */
#include "predict/game_figures.h"

#include <cmath>
#include <string>

#include "predict/ask_key.h"
#include "predict/game_texts.h"
#include "predict/play_selection.h"
#include "text/number_text.h"
#include "ui/cells.h"
#include "ui/number_entry.h"

namespace tallyhawk {
namespace {

constexpr int HOME_TEXT_COLUMN = 19;
constexpr int TOTALS_TEXT_COLUMN = 18;
constexpr int VIG_TEXT_COLUMN = 55;
constexpr int SPREAD_FIELD_COLUMN = 31;  // plus the length of HOME
constexpr int TOTALS_FIELD_COLUMN = 44;
constexpr int VIG_FIELD_COLUMN = 26;
constexpr int FIGURE_WIDTH = 5;
constexpr int VIG_WIDTH = 2;
constexpr int TENTHS = 10;
constexpr int SINGLE_BET = 1;
constexpr int TWO_BETS = 2;

constexpr const char* TOTALS_PROMPT = "Enter The Under/Over (Totals) Line:       ";
constexpr const char* VIG_PROMPT = "Enter Vigorish:                             ";
constexpr const char* NO_TOTALS_TEXT = " No Line";
constexpr const char* AUTO_SUFFIX = "%  (Auto Vig)";
constexpr const char* MANUAL_SUFFIX = "%  (Manual Vig)";

struct FigureField {
  std::string prompt;
  int column;
  int width;
  EntryMode mode;
  float limit;  // magnitudes from here on are refused; 0: none
};

// Reads one figure; a refused one brings the prompt and an empty field back.
EntryOutcome readFigure(Context& ctx, const FigureField& field, float& value) {
  for (;;) {
    showPrompt(ctx, field.prompt);
    ctx.screen.cursor = {PROMPT_ROW, field.column, false, false};
    float typed = 0;
    EntryOutcome outcome = readNumber(ctx, typed, field.width, field.mode);
    // The limit itself is refused and the sign does not matter: with a limit of 50, both 50 and
    // -50 would be asked for again, 49.5 would not.
    bool refused =
        outcome == EntryOutcome::Entered && field.limit > 0 && std::fabs(typed) >= field.limit;
    if (!refused) {
      if (outcome != EntryOutcome::Escaped) value = typed;
      return outcome;
    }
    // The field as readNumber shows a field it has emptied.
    putTextAt(ctx.screen, std::string(static_cast<std::size_t>(field.width), ' '), PROMPT_ROW,
              field.column, ctx.colours.box);
  }
}

bool enterSpread(Context& ctx, GameScreen& game) {
  FigureField field{"Enter The Spread For " + game.home + ":  ",
                    SPREAD_FIELD_COLUMN + static_cast<int>(game.home.size()), FIGURE_WIDTH,
                    EntryMode::MinusAndHalf, SPREAD_LIMIT};
  float spread = 0;
  EntryOutcome outcome = readFigure(ctx, field, spread);
  if (outcome == EntryOutcome::Escaped) return false;
  game.spread = spread;
  std::string text = outcome == EntryOutcome::Empty ? PICK_EM_TEXT : spreadText(game.spread);
  game.homeText = sideText(game.spread, text);
  putTextAt(ctx.screen, game.home + game.homeText, SPREAD_ROW, HOME_TEXT_COLUMN, ctx.colours.item);
  return true;
}

bool enterTotals(Context& ctx, GameScreen& game) {
  FigureField field{TOTALS_PROMPT, TOTALS_FIELD_COLUMN, FIGURE_WIDTH, EntryMode::MinusAndHalf,
                    TOTALS_LIMIT};
  float line = 0;
  EntryOutcome outcome = readFigure(ctx, field, line);
  if (outcome == EntryOutcome::Escaped) return false;
  // 0 stands for no line, and the second bet is allowed just when isTotalsLine accepts the stored
  // figure.
  game.totalsLine = outcome == EntryOutcome::Empty ? 0.0f : line;
  game.betsAllowed = isTotalsLine(game.totalsLine) ? TWO_BETS : SINGLE_BET;
  game.totalsText = outcome == EntryOutcome::Empty ? NO_TOTALS_TEXT : spreadText(game.totalsLine);
  putTextAt(ctx.screen, game.totalsText, TOTALS_ROW, TOTALS_TEXT_COLUMN, ctx.colours.item);
  // The bets print row 9 again from its kept text, so the line must go in there too or it would
  // vanish from the screen. Row 8 is not kept, which is why the spread needs no such step.
  overlayShownRow(game, TOTALS_ROW, TOTALS_TEXT_COLUMN, game.totalsText);
  return true;
}

bool enterVigorish(Context& ctx, GameScreen& game) {
  const char* suffix = AUTO_SUFFIX;
  // With the automatic rate nothing is asked, so this step cannot be escaped; the setting is
  // already in tenths of a percent.
  if (ctx.settings.autoVigorish == FLAG_ON) {
    game.vigTenths = ctx.settings.autoVigRate;
  } else {
    suffix = MANUAL_SUFFIX;
    FigureField field{VIG_PROMPT, VIG_FIELD_COLUMN, VIG_WIDTH, EntryMode::DigitsOnly, 0};
    float percent = 0;
    if (readFigure(ctx, field, percent) == EntryOutcome::Escaped) return false;
    // The entry is in whole percent and is stored in tenths: 5 becomes 50, which the row shows as
    // 5 again.
    game.vigTenths = static_cast<int>(roundHalfEven(static_cast<double>(percent) * TENTHS));
  }
  putTextAt(ctx.screen, plainNumber(game.vigTenths / TENTHS) + suffix, SPREAD_ROW, VIG_TEXT_COLUMN,
            ctx.colours.item);
  return true;
}

}  // namespace

bool enterGameFigures(Context& ctx, GameScreen& game) {
  for (;;) {
    // The kept row is rebuilt first, so a totals line from the round before is gone when the row
    // is printed.
    game.shownRow(TOTALS_ROW) = totalsRowText(game.betsThisWeek);
    putTextAt(ctx.screen, spreadRowText(), SPREAD_ROW, ROW_TEXT_COLUMN, ctx.colours.item);
    printShownRow(ctx, game, TOTALS_ROW);
    if (!enterSpread(ctx, game) || !enterTotals(ctx, game) || !enterVigorish(ctx, game))
      return false;
    if (askKey(ctx, CONFIRM_QUESTION, YES_NO) == YES) return true;
  }
}

}  // namespace tallyhawk
