// Each field is read with the one number field, three cells wide from column 41,
// a minus sign allowed: -99 to 999. A field left empty keeps its value and shows
// it again, right-aligned to column 43 in the box colour. Yards may be below 0 (a
// team can lose yards), points and turnovers not: such a figure brings an empty
// field back.
#include "entry/statistics_form.h"

#include <array>
#include <string>

#include "text/number_text.h"
#include "ui/cells.h"
#include "ui/input.h"
#include "ui/number_entry.h"

namespace tallyhawk {
namespace {

struct Statistic {
  const char* prompt;
  std::int16_t GameRecord::*field;  // in the team's view
  bool mayBeNegative;
};

constexpr std::array<Statistic, 8> STATISTICS = {{
    {"Yards Rushing Offense [", &GameRecord::homeRushYards, true},
    {"Yards Passing Offense [", &GameRecord::homePassYards, true},
    {"Yards Rushing Defense [", &GameRecord::awayRushYards, true},
    {"Yards Passing Defense [", &GameRecord::awayPassYards, true},
    {"Points Scored For     [", &GameRecord::homePoints, false},
    {"Points Scored Against [", &GameRecord::awayPoints, false},
    {"Turnovers - Giveaways [", &GameRecord::homeTurnovers, false},
    {"Turnovers - Takeaways [", &GameRecord::awayTurnovers, false},
}};

constexpr int FIRST_ROW = 10;
constexpr int LAST_ROW = FIRST_ROW + static_cast<int>(STATISTICS.size()) - 1;
constexpr int PROMPT_COLUMN = 10;
constexpr int FIELD_COLUMN = 41;
constexpr int FIELD_WIDTH = 3;
constexpr int FIELD_END_COLUMN = FIELD_COLUMN + FIELD_WIDTH - 1;
constexpr int QUESTION_ROW = 18;
constexpr int QUESTION_COLUMN = 31;
constexpr int LEFT_MARKER_COLUMN = 40;
constexpr int RIGHT_MARKER_COLUMN = 44;
constexpr char RIGHT_POINTER = '\x10';  // ►, left of the field
constexpr char LEFT_POINTER = '\x11';   // ◄, right of it
constexpr int CONFIRM_HELP = 200;

const Statistic& statisticAt(int row) {
  return STATISTICS[static_cast<std::size_t>(row - FIRST_ROW)];
}

std::int16_t& valueAt(GameRecord& view, int row) {
  return view.*statisticAt(row).field;
}

void showKeptValue(Context& ctx, int row, std::int16_t value) {
  std::string text = withoutLeadingBlank(plainNumber(value));
  int column = FIELD_END_COLUMN + 1 - static_cast<int>(text.size());
  putTextAt(ctx.screen, text, row, column, ctx.colours.box);
}

// Reads the row's field at the cursor: a typed number becomes its value; an empty
// field, and in corrections Esc, keeps the value and shows it again.
EntryOutcome readStatistic(Context& ctx, GameRecord& view, int row) {
  for (;;) {
    float typed = 0;
    EntryOutcome outcome = readNumber(ctx, typed, FIELD_WIDTH, EntryMode::Minus);
    std::int16_t& value = valueAt(view, row);
    if (outcome != EntryOutcome::Entered) {
      showKeptValue(ctx, row, value);
      return outcome;
    }
    auto number = static_cast<std::int16_t>(roundHalfEven(typed));
    if (number >= 0 || statisticAt(row).mayBeNegative) {
      value = number;
      return outcome;
    }
    // The field as the number field shows a field it has emptied.
    putTextAt(ctx.screen, std::string(FIELD_WIDTH, ' '), row, FIELD_COLUMN, ctx.colours.box);
  }
}

bool firstPass(Context& ctx, GameRecord& view) {
  for (int row = FIRST_ROW; row <= LAST_ROW; ++row) {
    const Statistic& statistic = statisticAt(row);
    std::string shown = withoutLeadingBlank(plainNumber(valueAt(view, row)));
    putTextAt(ctx.screen, statistic.prompt + shown + "] ? ", row, PROMPT_COLUMN, ctx.colours.item);
    ctx.screen.cursor = {row, FIELD_COLUMN, false, false};
    if (readStatistic(ctx, view, row) == EntryOutcome::Escaped) return false;
  }
  return true;
}

// The markers are erased by drawing them in the item colour's background.
std::uint8_t hiddenMarkerColour(const ColourSlots& colours) {
  auto background = static_cast<std::uint8_t>(colours.item & 0x70);
  return static_cast<std::uint8_t>((colours.item & 0xF0) | (background >> 4));
}

void drawMarkers(Context& ctx, int row, std::uint8_t attr) {
  putTextAt(ctx.screen, std::string(1, RIGHT_POINTER), row, LEFT_MARKER_COLUMN, attr);
  putTextAt(ctx.screen, std::string(1, LEFT_POINTER), row, RIGHT_MARKER_COLUMN, attr);
}

// A monochrome display shows every attribute's glyph, so there the markers give way
// to blanks in the row's colour.
void eraseMarkers(Context& ctx, int row) {
  if (ctx.colourDisplay) return drawMarkers(ctx, row, hiddenMarkerColour(ctx.colours));
  putTextAt(ctx.screen, " ", row, LEFT_MARKER_COLUMN, ctx.colours.item);
  putTextAt(ctx.screen, " ", row, RIGHT_MARKER_COLUMN, ctx.colours.item);
}

int rowAbove(int row) {
  return row == FIRST_ROW ? LAST_ROW : row - 1;
}
int rowBelow(int row) {
  return row == LAST_ROW ? FIRST_ROW : row + 1;
}

// One correction: the markers move with Up and Down; Enter reads the field they
// point at, Esc leaves the corrections.
void correct(Context& ctx, GameRecord& view) {
  int row = FIRST_ROW;
  drawMarkers(ctx, row, ctx.colours.item);
  for (;;) {
    Key key = pollKey(ctx);
    if (key == keys::Up || key == keys::Down) {
      eraseMarkers(ctx, row);
      row = key == keys::Up ? rowAbove(row) : rowBelow(row);
      drawMarkers(ctx, row, ctx.colours.item);
    } else if (key == keys::Enter) {
      std::string cleared = RIGHT_POINTER + std::string(FIELD_WIDTH, ' ') + LEFT_POINTER;
      putTextAt(ctx.screen, cleared, row, LEFT_MARKER_COLUMN, ctx.colours.item);
      ctx.screen.cursor.row = row;
      ctx.screen.cursor.column = FIELD_COLUMN;
      readStatistic(ctx, view, row);
      break;
    } else if (key == keys::Esc) {
      break;
    }
  }
  eraseMarkers(ctx, row);
}

bool answeredYes(Context& ctx) {
  for (;;) {
    Key key = pollKey(ctx);
    if (key == Key::character('Y') || key == Key::character('y')) return true;
    if (key == Key::character('N') || key == Key::character('n')) return false;
  }
}

void writeQuestion(Context& ctx, const char* text) {
  putTextAt(ctx.screen, text, QUESTION_ROW, QUESTION_COLUMN, ctx.colours.item);
}

}  // namespace

FormOutcome editStatistics(Context& ctx, GameRecord& view) {
  if (!firstPass(ctx, view)) return FormOutcome::Abandoned;
  ctx.helpTopic = CONFIRM_HELP;
  for (;;) {
    writeQuestion(ctx, "Data Correct? (Y/N)");
    if (answeredYes(ctx)) return FormOutcome::Confirmed;
    writeQuestion(ctx, "Make Corrections...");
    correct(ctx, view);
  }
}

}  // namespace tallyhawk
