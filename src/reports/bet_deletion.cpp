#include "reports/bet_deletion.h"

#include <string>
#include <string_view>

#include "season/season_files.h"
#include "text/text_case.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr int BOX_TOP = 11;
constexpr std::string_view QUESTION = "Delete Bet? (Y/N)";
constexpr std::string_view DELETED_MESSAGE = "Bet Deleted...   ";
constexpr int DELETED_MESSAGE_TICKS = 18;  // about a second
constexpr int REFUSAL_ROW = 16;
constexpr std::size_t REFUSAL_WIDTH = 74;  // the widest a message box can be

// The question in its box in the alert colour; the view's cursor stays where it
// was. Answers the cell the question starts in.
Cursor showQuestion(Context& ctx) {
  Cursor viewCursor = ctx.screen.cursor;
  ctx.screen.cursor.row = BOX_TOP;
  openMessageBox(ctx, 1, static_cast<int>(QUESTION.size()), ctx.colours.alert);
  Cursor question = ctx.screen.cursor;
  putText(ctx.screen, QUESTION, ctx.colours.alert);
  ctx.screen.cursor = viewCursor;
  return question;
}

// The next key after F1 and F10 had their say; the mouse is not asked.
Key answer(Context& ctx) {
  for (;;) {
    Key key = pollKey(ctx);
    if (!key.empty()) return key;
  }
}

// Deleting is the one thing the report writes: a file that cannot be written keeps
// the bet, and says so until a key or a click.
bool deleteBet(Context& ctx, int record) {
  try {
    DataFile bets = openBets(ctx.layout);
    BetRecord bet = readBet(bets, record);
    bet.betKind = BET_DELETED;
    writeBet(bets, record, bet);
    return true;
  } catch (const DataFileError& error) {
    std::string text = ("Bet Not Deleted:  " + std::string(error.what())).substr(0, REFUSAL_WIDTH);
    Cursor cursor = ctx.screen.cursor;
    ctx.screen.cursor.row = REFUSAL_ROW;
    openMessageBox(ctx, 1, static_cast<int>(text.size()), ctx.colours.alert);
    putText(ctx.screen, text, ctx.colours.alert);
    waitForKeyOrClick(ctx);
    closeMessageBox(ctx);
    ctx.screen.cursor = cursor;
    return false;
  }
}

}  // namespace

void offerBetDeletion(Context& ctx, ReportLines& report, int line) {
  int record = report.betRecordAt(line);
  if (record == 0) return;
  Cursor question = showQuestion(ctx);
  Key key = answer(ctx);
  if (key.isChar() && upperCase(key.ch) == 'Y' && deleteBet(ctx, record)) {
    auto n = static_cast<std::size_t>(line);
    report.rowBetRecord[n] = 0;
    report.lines[n] = std::string(report.lines[n].size(), ' ');
    putTextAt(ctx.screen, DELETED_MESSAGE, question.row, question.column, ctx.colours.alert);
    waitTicks(ctx, DELETED_MESSAGE_TICKS);
  }
  closeMessageBox(ctx);
}

}  // namespace tallyhawk
