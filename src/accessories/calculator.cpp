// Tape layout: the first number of a calculation on row 6, then for each further
// number an entry line (operator in column 19, number from column 21) and below it
// a result line ("=" in column 19, result from column 20). Entry lines stay above
// row 20; the tape scrolls up two rows when the next would not.
#include "accessories/calculator.h"
#include "text/text_case.h"

#include <cmath>
#include <string>

#include "accessories/calculator_field.h"
#include "text/picture_field.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr Rect WINDOW{4, 16, 21, 37};
constexpr Rect TAPE{6, 17, 20, 36};
constexpr Rect WORK_AREA{5, 17, 20, 36};
constexpr int INSIDE_RIGHT = 36;
constexpr int TITLE_COLUMN = 20;
constexpr const char* TITLE = "\xB5 Calculator \xC6";
constexpr int LABEL_COLUMN = 18;
constexpr const char* ANOTHER_LABEL = "\xB5 (A)nother Calc \xC6";
constexpr int RESTART_CURSOR_COLUMN = 17;

constexpr int FIRST_ROW = 6;
constexpr int LAST_WORK_ROW = 19;
constexpr int TAPE_STEP = 2;
constexpr int OPERATOR_COLUMN = 19;
constexpr int RESULT_COLUMN = 20;
constexpr int ENTRY_COLUMN = 21;
constexpr int ENTRY_PAINT_FROM = 19;
constexpr int RESULT_PAINT_FROM = 18;
constexpr int PAINT_TO = 35;

constexpr const char* ENTRY_PICTURE = "##########.##";
constexpr const char* RESULT_PICTURE = "###########.##";
constexpr double RESULT_LIMIT = 99899998208.0;  // the single-precision value nearest 9.99e10
const std::string TOO_LARGE(14, '%');
const std::string INFINITY_MARK = std::string(13, ' ') + '\xEC';

struct Calculation {
  double total = 0;
  double entry = 0;
  char pendingOp = '=';
  int entryRow = FIRST_ROW;
  bool divideByZero = false;
};

char operatorOf(FieldEnd code) {
  switch (code) {
    case FieldEnd::Plus:
      return '+';
    case FieldEnd::Minus:
      return '-';
    case FieldEnd::Times:
      return '*';
    case FieldEnd::Divide:
      return '/';
    default:
      return '=';
  }
}

// From `column` to the window's inside edge: blanks after the text wipe whatever
// the row held, and a very long number stops at the edge instead of running over
// the frame and on into the screen beneath.
void writeOnTape(Context& ctx, const std::string& text, int row, int column) {
  auto room = static_cast<std::size_t>(INSIDE_RIGHT - column + 1);
  std::string cells = text.substr(0, room);
  cells.resize(room, ' ');
  putTextAt(ctx.screen, cells, row, column, ctx.colours.box);
}

void writeEntryLine(Context& ctx, const Calculation& calc) {
  writeOnTape(ctx, formatPicture(calc.entry, ENTRY_PICTURE), calc.entryRow, ENTRY_COLUMN);
  paintRect(ctx.screen, {calc.entryRow, ENTRY_PAINT_FROM, calc.entryRow, PAINT_TO},
            ctx.colours.box);
}

// A total that is not a number at all is as unshowable as a too large one.
bool tooLargeToShow(double total) {
  return !std::isfinite(total) || total > RESULT_LIMIT;
}

void showResultLine(Context& ctx, const Calculation& calc) {
  int row = calc.entryRow + 1;
  putTextAt(ctx.screen, row == FIRST_ROW ? " " : "=", row, OPERATOR_COLUMN, ctx.colours.box);
  if (tooLargeToShow(calc.total)) {
    playErrorChirp(ctx);
    writeOnTape(ctx, TOO_LARGE, row, RESULT_COLUMN);
    return;
  }
  writeOnTape(ctx, calc.divideByZero ? INFINITY_MARK : formatPicture(calc.total, RESULT_PICTURE),
              row, RESULT_COLUMN);
  paintRect(ctx.screen, {row, RESULT_PAINT_FROM, row, PAINT_TO}, ctx.colours.box);
}

void advance(Context& ctx, Calculation& calc, char op) {
  calc.entryRow += TAPE_STEP;
  calc.pendingOp = op;
  if (calc.entryRow > LAST_WORK_ROW) {
    scrollUp(ctx.screen, TAPE, TAPE_STEP);
    calc.entryRow = LAST_WORK_ROW;
  }
  putTextAt(ctx.screen, std::string(1, op), calc.entryRow, OPERATOR_COLUMN, ctx.colours.box);
}

void applyPending(Calculation& calc) {
  switch (calc.pendingOp) {
    case '+':
      calc.total += calc.entry;
      break;
    case '-':
      calc.total -= calc.entry;
      break;
    case '*':
      calc.total *= calc.entry;
      break;
    case '/':
      // The calculation goes on from 0; the result line shows the infinity mark.
      calc.divideByZero = calc.entry == 0;
      calc.total = calc.divideByZero ? 0 : calc.total / calc.entry;
      break;
    default:
      break;
  }
}

// One calculation from its first number to "=" or Enter; false when the user left.
bool runOneCalculation(Context& ctx) {
  Calculation calc;
  for (;;) {
    ctx.screen.cursor.visible = true;
    calc.divideByZero = false;
    FieldEnd code = editNumberField(ctx, calc.entryRow, ENTRY_COLUMN);
    if (code == FieldEnd::Esc) return false;
    calc.entry =
        calcFieldValue(readScreenText(ctx.screen, calc.entryRow, ENTRY_COLUMN, CALC_FIELD_WIDTH));
    char op = operatorOf(code);
    writeEntryLine(ctx, calc);
    if (calc.entryRow == FIRST_ROW) {
      // The first number is its own result line, even when ended with "=".
      calc.total = calc.entry;
      calc.entry = 0;
      calc.entryRow = FIRST_ROW - 1;
      showResultLine(ctx, calc);
      advance(ctx, calc, op);
      continue;
    }
    // After a first number ended with "=", the next number ends it unused.
    bool ends = calc.pendingOp == '=' || op == '=';
    applyPending(calc);
    showResultLine(ctx, calc);
    if (ends) return true;
    advance(ctx, calc, op);
  }
}

// Answers whether another calculation starts. A key already waiting, such as the
// second of two quick Enters, is taken and closes the calculator.
bool anotherCalculation(Context& ctx) {
  ctx.screen.cursor.visible = false;
  putTextAt(ctx.screen, ANOTHER_LABEL, WINDOW.r2, LABEL_COLUMN, ctx.colours.box);
  if (keyPending(ctx)) {
    readKey(ctx);
    return false;
  }
  for (;;) {
    Key key = readKey(ctx);
    key.ch = upperCase(key.ch);
    offerGlobalKeys(ctx, key);
    if (key == keys::Esc) return false;
    if (key == Key::character('A')) {
      clearRect(ctx.screen, WORK_AREA, ctx.colours.box);
      ctx.screen.cursor.row = WINDOW.r2;
      ctx.screen.cursor.column = RESTART_CURSOR_COLUMN;
      return true;
    }
  }
}

}  // namespace

void runCalculator(Context& ctx) {
  Cursor cursor = ctx.screen.cursor;
  openWindow(ctx, WINDOW);
  putTextAt(ctx.screen, TITLE, WINDOW.r1, TITLE_COLUMN, ctx.colours.box);
  while (runOneCalculation(ctx) && anotherCalculation(ctx)) {
  }
  closeWindow(ctx, WINDOW);
  ctx.screen.cursor = cursor;
}

}  // namespace tallyhawk
