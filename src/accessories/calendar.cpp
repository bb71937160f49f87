// Today's month and year are those of the start-up date (four-digit year), today's
// day is read from the machine when the calendar opens. Rows 9-11 and the title are
// rewritten whole on every drawing; rows 12-14 are cleared first, so a shorter
// month leaves nothing of a longer one behind.
#include "accessories/calendar.h"

#include <cmath>
#include <optional>
#include <string>

#include "text/number_text.h"
#include "text/text_case.h"
#include "ui/boxes.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

// The formula's constants: the two products and the day number are single
// precision, the origin double. Far from the present (tens of thousands of years)
// single precision loses days; the formula is kept as it is there too.
constexpr float DAYS_PER_YEAR = 365.25f;
constexpr float DAYS_PER_MONTH = 30.6f;
constexpr double DAY_NUMBER_ORIGIN = 693975.0;
constexpr int DAYS_PER_WEEK = 7;
constexpr int SUNDAY = 7;
constexpr int DECEMBER = 12;
constexpr int FEBRUARY = 2;

constexpr Rect CALENDAR_WINDOW{4, 16, 15, 39};
constexpr Rect LOWER_WEEK_ROWS{12, 17, 14, 38};
constexpr int TITLE_ROW = 5;
constexpr int TITLE_COLUMN = 19;
constexpr int TITLE_WIDTH = 20;
constexpr int MONTH_NAME_WIDTH = 10;
constexpr int SEPARATOR_ROWS[] = {6, 8};
constexpr int HEADER_ROW = 7;
constexpr int DAYS_COLUMN = 17;
constexpr int FIRST_WEEK_ROW = 9;
constexpr int LAST_WEEK_ROW = 14;
constexpr int DAY_CELLS = 3;

const char* const MONTH_NAMES[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
const std::string WEEKDAY_HEADER = " Su Mo Tu We Th Fr Sa";

struct ShownMonth {
  int month;
  int year;
};

struct Today {
  int day;
  int month;
  int year;
};

// " September  1994    ": held to its 20 cells so a year of other than four digits
// cannot write over the frame.
std::string titleLine(ShownMonth shown) {
  std::string name =
      shown.month >= 1 && shown.month <= DECEMBER ? MONTH_NAMES[shown.month - 1] : "";
  return fitted(" " + fitted(name, MONTH_NAME_WIDTH) + plainNumber(shown.year) + "    ",
                TITLE_WIDTH);
}

std::string dayText(int day) {
  std::string digits = std::to_string(day);
  return digits.size() < 2 ? " " + digits : digits;
}

void drawMonth(Context& ctx, ShownMonth shown, const Today& today) {
  const ColourSlots& c = ctx.colours;
  ctx.screen.cursor.visible = false;
  putTextAt(ctx.screen, titleLine(shown), TITLE_ROW, TITLE_COLUMN, c.item);
  putTextAt(ctx.screen, WEEKDAY_HEADER, HEADER_ROW, DAYS_COLUMN, c.item);
  int weekday = firstWeekday(shown.month, shown.year);
  int row = FIRST_WEEK_ROW, column = DAYS_COLUMN;
  if (weekday != SUNDAY) {
    putTextAt(ctx.screen, std::string(static_cast<std::size_t>(DAY_CELLS * weekday), ' '), row,
              column, c.box);
    column += DAY_CELLS * weekday;
  }
  bool todaysMonth = shown.month == today.month && shown.year == today.year;
  int days = monthLength(shown.month, shown.year);
  // Far outside 1901-2099 the formula can give a month of any length; the days
  // still never leave the window.
  for (int d = 1; d <= days && row <= LAST_WEEK_ROW; ++d) {
    putTextAt(ctx.screen, " ", row, column, c.item);
    std::uint8_t attr = todaysMonth && d == today.day ? c.highlight : c.item;
    putTextAt(ctx.screen, dayText(d), row, column + 1, attr);
    column += DAY_CELLS;
    if (++weekday % DAYS_PER_WEEK == 0) ++row, column = DAYS_COLUMN;
  }
}

ShownMonth nextMonth(ShownMonth m) {
  return m.month >= DECEMBER ? ShownMonth{1, m.year + 1} : ShownMonth{m.month + 1, m.year};
}

ShownMonth previousMonth(ShownMonth m) {
  return m.month <= 1 ? ShownMonth{DECEMBER, m.year - 1} : ShownMonth{m.month - 1, m.year};
}

ShownMonth afterKey(Key key, ShownMonth shown, const Today& today) {
  if (key == keys::Up) return nextMonth(shown);
  if (key == keys::Down) return previousMonth(shown);
  if (key == keys::Right) return {shown.month, shown.year + 1};
  if (key == keys::Left) return {shown.month, shown.year - 1};
  if (key == keys::Enter) return {today.month, today.year};
  return shown;
}

}  // namespace

float dayNumber(int month, int year) {
  int m = month + 1, y = year;
  if (month <= FEBRUARY) m = month + 13, y = year - 1;
  float yearDays = static_cast<float>(y) * DAYS_PER_YEAR;
  float monthDays = static_cast<float>(m) * DAYS_PER_MONTH;
  return static_cast<float>(std::floor(yearDays) - DAY_NUMBER_ORIGIN + std::floor(monthDays));
}

int firstWeekday(int month, int year) {
  double n = dayNumber(month, year);
  return static_cast<int>(roundHalfEven(n - std::floor(n / DAYS_PER_WEEK) * DAYS_PER_WEEK + 1));
}

int monthLength(int month, int year) {
  double days = static_cast<double>(dayNumber(month + 1, year)) - dayNumber(month, year);
  return static_cast<int>(roundHalfEven(days));
}

void showCalendar(Context& ctx) {
  Cursor cursor = ctx.screen.cursor;
  Today today{ctx.console.today().day, ctx.today.month, ctx.today.year};
  ShownMonth shown{today.month, today.year};
  openWindow(ctx, CALENDAR_WINDOW);
  for (int row : SEPARATOR_ROWS) {
    drawDivider(ctx.screen, row, CALENDAR_WINDOW.c1, CALENDAR_WINDOW.c2, DOUBLE_SIDED_DIVIDER,
                ctx.colours.box);
  }
  drawMonth(ctx, shown, today);
  for (;;) {
    std::optional<Key> key = waitForKeyOrRightButton(ctx);
    if (!key || *key == keys::Esc) break;
    shown = afterKey(*key, shown, today);
    clearRect(ctx.screen, LOWER_WEEK_ROWS, ctx.colours.item);
    drawMonth(ctx, shown, today);
  }
  ctx.screen.cursor = cursor;
  ctx.screen.cursor.visible = false;
  closeWindow(ctx, CALENDAR_WINDOW);
}

}  // namespace tallyhawk
