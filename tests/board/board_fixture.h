// The game board's tests: a folder with the minimal season ("Team 1" ... "Team 28",
// every week dated, no games, no bets, no picks) made current, and a run whose context holds the
// names, the dates and the Navy / Azure colours, in week 6 with automatic vigorish
// at 10 %. Games are put into both teams' blocks; screen rows are read back as
// glyphs, a code-0 cell as "∅".
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "season/records.h"
#include "support/season_fixture.h"
#include "support/test_run.h"

namespace tallyhawk::testing {

inline constexpr std::uint8_t BOX = 49;  // Navy / Azure
inline constexpr std::uint8_t ITEM = 48;
inline constexpr std::uint8_t HIGHLIGHT = 31;

using Bytes = std::vector<std::uint8_t>;

// A record's bytes from its 16-bit fields in order.
Bytes fieldBytes(std::initializer_list<int> fields);

struct BoardTest : ::testing::Test {
  SeasonFolder folder;  // first: the current directory of everything after it
  TestRun run;
  Context& ctx = run.ctx;

  BoardTest();

  // A game in the visitors' block at `awaySlot` and the home team's at `homeSlot`
  // (both the week's own slot, week - 1, unless given).
  void addGame(int week, int away, int home, std::int16_t homeLine, int awaySlot = -1,
               int homeSlot = -1);
  void setPostTitle(int game, const std::string& title);
  void setPostGame(int game, int away, int home, std::int16_t homeLine);
  void setHomeField(int team, int points);
  void writeBets(const std::vector<BetRecord>& bets);
  void writePicks(const std::vector<PickRecord>& picks);

  GameRecord slot(int team, int slot) const;
  GameRecord postGame(int game) const;
  Bytes bytes(const std::string& file, long offset, long length) const;
  std::vector<BetRecord> bets() const;
  std::vector<PickRecord> picks() const;
  // Every file of the folder, to show that nothing was written.
  std::map<std::string, Bytes> allFiles() const;

  // A blank screen and no windows or remembered game: as before a command that an
  // earlier script left waiting.
  void fresh();
  // Runs the command until the script is used up; false when it returned first.
  bool waits(const std::function<void(Context&)>& command);
  // Types a text as one-character keys, then Enter.
  void type(const std::string& text);

  // Cells of a row from a column as glyphs (code 0 as "∅").
  std::string picture(int row, int column, int length) const;
  // The same cells laid out from texts placed at columns, blanks between.
  static std::string placed(int column, int length,
                            std::initializer_list<std::pair<int, std::string>> texts);
};

}  // namespace tallyhawk::testing
