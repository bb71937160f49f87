// The game screen: a framed window over rows 4-24, columns 6-74, with the game's
// list text on row 5, rules on rows 6 and 22, the figure rows 7-10 written from
// column 8, the prediction panel on rows 13-20 and the prompts on row 23. The text
// rows the bets print again (rows 9-11) are kept as the screen shows them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "predict/game_list.h"
#include "season/data_file.h"
#include "session/context.h"

namespace tallyhawk {

inline constexpr Rect GAME_WINDOW{4, 6, 24, 74};
inline constexpr int ROW_TEXT_COLUMN = 8;  // figure and bet rows start here
inline constexpr int SPREAD_ROW = 8;
inline constexpr int TOTALS_ROW = 9;
inline constexpr int FIRST_BET_ROW = 10;
inline constexpr int LAST_BET_ROW = 11;

// One game on the screen: its teams, the three figures and the texts built from them.
struct GameScreen {
  int awayTeam = 0;
  int homeTeam = 0;
  int week = 0;
  float spread = 0;      // S, the home team's; negative when it is favoured
  float totalsLine = 0;  // L; 0 for no line
  int vigTenths = 0;     // tenths of a percent
  int betsAllowed = 1;   // 2 with a totals line
  std::int32_t betsThisWeek = 0;
  // The game's final when its statistics are already in: what is recorded on the
  // game now is settled from it at once, as entering the game would.
  std::optional<GameRecord> played;
  std::string home;          // HOME
  std::string visitorsName;  // 13 characters
  std::string homeText;      // after HOME: a blank, the sign cell, the spread text
  std::string visitorsText;  // their name trimmed and their side
  std::string totalsText;    // " No Line" or the line with a leading blank
  std::array<std::string, LAST_BET_ROW - TOTALS_ROW + 1> shownRows;  // rows 9-11 from column 8

  std::string& shownRow(int row) { return shownRows[static_cast<std::size_t>(row - TOTALS_ROW)]; }
  const std::string& shownRow(int row) const {
    return shownRows[static_cast<std::size_t>(row - TOTALS_ROW)];
  }
};

// The sum of `amount` over every bet of the week, deleted ones too.
std::int32_t betsOfWeek(const DataFile& bets, int week);

// Opens the window and draws the frame, the list text and rows 7-10.
GameScreen openGameScreen(Context& ctx, const GameEntry& entry, std::int32_t betsThisWeek);
void closeGameScreen(Context& ctx);

// Row 8 and row 9 as they stand before any figure is entered.
std::string spreadRowText();
std::string totalsRowText(std::int32_t betsThisWeek);
// Row 9 with a new bets-this-week total (its first 49 characters kept).
std::string withBetsTotal(const std::string& row, std::int32_t betsThisWeek);

// Prints a kept row from column 8 in the item colour.
void printShownRow(Context& ctx, const GameScreen& game, int row);
// Puts a text into a kept row at a screen column, as it is printed there.
void overlayShownRow(GameScreen& game, int row, int column, const std::string& text);

}  // namespace tallyhawk
