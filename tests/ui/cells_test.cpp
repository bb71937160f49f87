/*
 * Checks which cells of a 25 by 80 Screen change, in character and in attribute, when text is
 * written, an area is scrolled, or a saved area is put back. Text is read back as characters only,
 * so colours are checked on single cells.
 */
#include "ui/cells.h"

#include <gtest/gtest.h>

namespace tallyhawk {
namespace {

std::string text(const Screen& s, int row, int column, int length) {
  return readScreenText(s, row, column, length);
}

TEST(Cells, TextRunsOnIntoTheNextRowAndStopsAtTheLastCell) {
  Screen s;
  putTextAt(s, "abcd", 1, 79, 0x17);
  EXPECT_EQ(text(s, 1, 79, 2), "ab");
  EXPECT_EQ(text(s, 2, 1, 2), "cd");
  putTextAt(s, "xyz", 25, 79, 0x17);  // the "z" falls off the screen
  EXPECT_EQ(text(s, 25, 79, 2), "xy");
  EXPECT_EQ(s.at(1, 1).ch, ' ');
}

TEST(Cells, KeepAttributeWritesCharactersOnly) {
  Screen s;
  paintRect(s, {3, 1, 3, 10}, 31);
  putTextAt(s, "hi", 3, 2, ATTR_KEEP);
  EXPECT_EQ(s.at(3, 2).ch, 'h');
  EXPECT_EQ(s.at(3, 2).attr, 31);
}

TEST(Cells, ScrollUpMovesContentAndBlanksTheFreedRowsKeepingTheirColours) {
  Screen s;
  putTextAt(s, "one", 6, 17, 0x31);
  putTextAt(s, "two", 7, 17, 0x31);
  putTextAt(s, "six", 8, 17, 0x42);
  // Two of the three rows scroll out: row 8 lands on row 6, and rows 7-8 become blank.
  scrollUp(s, {6, 17, 8, 20}, 2);
  EXPECT_EQ(text(s, 6, 17, 3), "six");
  EXPECT_EQ(text(s, 7, 17, 3), "   ");
  EXPECT_EQ(text(s, 8, 17, 3), "   ");
  EXPECT_EQ(s.at(8, 17).attr, 0x42);
}

TEST(Cells, SaveAndRestoreGiveBackEveryCell) {
  Screen s;
  putTextAt(s, "keep me", 10, 10, 0x1F);
  std::vector<Cell> saved = saveRect(s, {10, 10, 11, 20});
  // Clearing the whole screen makes sure that what is read afterwards comes from the saved cells.
  clearRect(s, {1, 1, 25, 80}, 0);
  restoreRect(s, {10, 10, 11, 20}, saved);
  EXPECT_EQ(text(s, 10, 10, 7), "keep me");
  EXPECT_EQ(s.at(10, 10).attr, 0x1F);
}

}  // namespace
}  // namespace tallyhawk
