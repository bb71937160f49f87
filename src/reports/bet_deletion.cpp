#include "reports/bet_deletion.h"

#include <string>
#include <vector>

#include "season/season_files.h"
#include "text/text_case.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr Rect DIALOGUE_AREA{11, 30, 14, 52};  // the box and its shadow
constexpr int BOX_TOP = 11;
constexpr int BOX_LEFT = 30;
constexpr std::size_t BOX_INNER_WIDTH = 19;
constexpr Rect SHADOW_RIGHT{12, 51, 13, 52};
constexpr Rect SHADOW_BELOW{14, 32, 14, 52};
constexpr int DELETED_MESSAGE_COLUMN = 32;
constexpr int DELETED_MESSAGE_TICKS = 18;  // about a second
constexpr int REFUSAL_ROW = 16;
constexpr std::size_t REFUSAL_WIDTH = 74;  // the widest a message box can be

void drawQuestion(Context& ctx) {
  std::uint8_t alert = ctx.colours.alert;
  std::string line(BOX_INNER_WIDTH, '\xCD');
  putTextAt(ctx.screen, "\xC9" + line + "\xBB", BOX_TOP, BOX_LEFT, alert);
  putTextAt(ctx.screen, "\xBA Delete Bet? (Y/N) \xBA", BOX_TOP + 1, BOX_LEFT, alert);
  putTextAt(ctx.screen, "\xC8" + line + "\xBC", BOX_TOP + 2, BOX_LEFT, alert);
  paintRect(ctx.screen, SHADOW_RIGHT, ATTR_SHADOW);
  paintRect(ctx.screen, SHADOW_BELOW, ATTR_SHADOW);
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
    DataFile bets = openBets();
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
  std::vector<Cell> saved = saveRect(ctx.screen, DIALOGUE_AREA);
  drawQuestion(ctx);
  Key key = answer(ctx);
  if (key.isChar() && upperCase(key.ch) == 'Y' && deleteBet(ctx, record)) {
    auto n = static_cast<std::size_t>(line);
    report.rowBetRecord[n] = 0;
    report.lines[n] = std::string(report.lines[n].size(), ' ');
    putTextAt(ctx.screen, "Bet Deleted...   ", BOX_TOP + 1, DELETED_MESSAGE_COLUMN,
              ctx.colours.alert);
    waitTicks(ctx, DELETED_MESSAGE_TICKS);
  }
  restoreRect(ctx.screen, DIALOGUE_AREA, saved);
}

}  // namespace tallyhawk
