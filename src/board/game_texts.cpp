/*
 * Joins team names and figures into the fixed-width texts of the list and the game screen, without
 * touching files or the screen. matchupText makes the front of a list entry and withLineText puts
 * a line text behind it, so the board can swap the line of a listed game without looking up its
 * names again.
 */
#include "board/game_texts.h"

#include "season/games.h"
#include "text/number_format.h"
#include "text/number_text.h"
#include "text/text_case.h"

namespace tallyhawk {
namespace {

constexpr const char* LINE_MASK = "+###.#";
constexpr const char* NO_LINE_TEXT = "  NL";
constexpr const char* PICK_TEXT = "  Pick";
constexpr const char* VERSUS = " vs. ";

}  // namespace

std::string homeCapitals(const TeamNames& names, int team) {
  return upperCased(trimmedRight(teamName(names, team)));
}

std::string homeName13(const TeamNames& names, int team) {
  return upperCased(teamName(names, team));
}

std::string matchupText(const TeamNames& names, int awayTeam, int homeTeam) {
  return teamName(names, awayTeam) + VERSUS + homeName13(names, homeTeam);
}

std::string lineText(std::int16_t homeLine) {
  float line = static_cast<float>(homeLine) / 10.0f;
  // Tested before formatting, since the no-line mark is itself a number and would print as a
  // spread. A stored -35 passes both tests and is formatted as -3.5.
  if (isNoLine(line)) return NO_LINE_TEXT;
  if (line == 0.0f) return PICK_TEXT;
  return formatNumber(line, LINE_MASK);
}

std::string spreadLineText(float spread) {
  return spread == 0.0f ? PICK_TEXT : formatNumber(spread, LINE_MASK);
}

std::string withLineText(const std::string& listText, const std::string& line) {
  return fitted(listText, LINE_TEXT_START) + line;
}

std::string listText(const TeamNames& names, int awayTeam, int homeTeam, std::int16_t homeLine) {
  return withLineText(matchupText(names, awayTeam, homeTeam), lineText(homeLine));
}

std::string spreadText(float spread) {
  return plainSingle(spread);
}

std::string sideText(float spread, const std::string& text) {
  // The minus sign is already in `text`, so only a positive spread gets a sign here: 3.5 gives "
  // +" and " 3.5". The code-0 cell is added as a char, which std::string counts like any other; as
  // a C string it would add nothing.
  return std::string(1, ' ') + (spread > 0.0f ? '+' : ZERO_CELL) + text;
}

std::string visitorsText(const TeamNames& names, int awayTeam, float spread) {
  float theirs = -spread;
  // The line is the home team's, so -3.5 gives the visitors 3.5. Zero is caught here because its
  // negation is -0, which is not above 0 and so gets no "+".
  std::string text = spread == 0.0f ? PICK_EM_TEXT : spreadText(theirs);
  return trimmedRight(teamName(names, awayTeam)) + sideText(theirs, text);
}

}  // namespace tallyhawk
