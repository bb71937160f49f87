#include "reports/report_view.h"

#include <optional>
#include <string>

#include "reports/bet_deletion.h"
#include "text/text_case.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr Rect VIEW_WINDOW{9, 3, 24, 77};
constexpr int LINE_TO_ROW = 9;  // line k of the heading at row k + 9
constexpr int LAST_HEADING_LINE = 5;
constexpr int TEXT_COLUMN = 6;
constexpr std::size_t HIDDEN_CHARACTERS = 6;  // the printed margin
constexpr std::size_t SHOWN_CHARACTERS = 69;
constexpr int LIST_ROWS = LAST_LIST_ROW - FIRST_LIST_ROW + 1;
constexpr int PAGE = LIST_ROWS;
constexpr int BAR_LEFT = 4;
constexpr int BAR_RIGHT = 76;

std::string shownPart(const std::string& line) {
  return line.size() > HIDDEN_CHARACTERS ? line.substr(HIDDEN_CHARACTERS, SHOWN_CHARACTERS) : "";
}

void paintBar(Context& ctx, int row, std::uint8_t attr) {
  paintRect(ctx.screen, {row, BAR_LEFT, row, BAR_RIGHT}, attr);
}

// List rows are written full width, so a shorter row never keeps the tail of the
// longer one that stood there before a scroll.
void redraw(Context& ctx, const ReportLines& report, ViewPosition position, int previousBarRow) {
  paintBar(ctx, previousBarRow, ctx.colours.box);
  for (int row = FIRST_LIST_ROW; row <= LAST_LIST_ROW; ++row) {
    std::string text =
        fitted(shownPart(report.line(row - LINE_TO_ROW + position.viewOffset)), SHOWN_CHARACTERS);
    putTextAt(ctx.screen, text, row, TEXT_COLUMN, ctx.colours.box);
  }
  paintBar(ctx, position.barRow, ctx.colours.highlight);
}

// The next key, one-character keys in capitals; the right mouse button alone is Esc.
Key nextKey(Context& ctx) {
  std::optional<Key> key = waitForKeyOrRightButton(ctx);
  if (!key) return keys::Esc;
  return key->isChar() ? Key::character(upperCase(key->ch)) : *key;
}

int rowOf(int reportRow) {  // the screen row of the report's n-th row, unscrolled
  return FIRST_LIST_ROW - 1 + reportRow;
}

}  // namespace

ViewPosition moveBar(ViewPosition p, Key key, int n) {
  ViewPosition lastRowShown = n > LIST_ROWS ? ViewPosition{LAST_LIST_ROW, n - PAGE}
                                            : ViewPosition{n == 0 ? FIRST_LIST_ROW : rowOf(n), 0};
  if (key == keys::Home) return {};
  if (key == keys::End) return lastRowShown;
  if (key == keys::PgUp) {
    if (p.viewOffset >= PAGE) return {p.barRow, p.viewOffset - PAGE};
    return {};
  }
  if (key == keys::PgDn) {  // a page on while a whole page follows, else as End
    if (p.viewOffset < n - 2 * PAGE) return {p.barRow, p.viewOffset + PAGE};
    return lastRowShown;
  }
  if (key == keys::Up) {
    if (p.barRow == FIRST_LIST_ROW && p.viewOffset > 0) --p.viewOffset;
    if (p.barRow > FIRST_LIST_ROW) --p.barRow;
  }
  if (key == keys::Down && p.barRow < rowOf(n)) {
    if (p.barRow == LAST_LIST_ROW && p.viewOffset + PAGE < n) ++p.viewOffset;
    if (p.barRow < LAST_LIST_ROW) ++p.barRow;
  }
  return p;
}

int lineUnderBar(ViewPosition position) {
  return position.barRow - LINE_TO_ROW + position.viewOffset;
}

void showReport(Context& ctx, ReportLines& report, ReportKind kind) {
  showReport(ctx, report, [&](Key key, int line) {
    if (key == keys::Enter && kind == ReportKind::Bets) offerBetDeletion(ctx, report, line);
  });
}

void showReport(Context& ctx, ReportLines& report, const ViewKeyAction& onKey) {
  openWindow(ctx, VIEW_WINDOW);
  for (int k = 1; k <= LAST_HEADING_LINE; ++k) {
    putTextAt(ctx.screen, shownPart(report.line(k)), k + LINE_TO_ROW, TEXT_COLUMN, ctx.colours.box);
  }
  ViewPosition position;
  int previousBarRow = FIRST_LIST_ROW - 1;
  for (;;) {
    redraw(ctx, report, position, previousBarRow);
    Key key = nextKey(ctx);
    previousBarRow = position.barRow;
    if (key == keys::Esc) break;
    onKey(key, lineUnderBar(position));
    position = moveBar(position, key, report.rows());
  }
  closeWindow(ctx, VIEW_WINDOW);
}

}  // namespace tallyhawk
