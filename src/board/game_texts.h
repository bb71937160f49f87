// The texts the game board builds from a game's teams and figures. A team name is
// 13 characters with its trailing blanks; HOME is the home team's name trimmed and
// in capitals. A spread text is the number in its shortest form with a blank before
// a value that is not negative; a team's side text is its name, a blank, a sign cell
// ("+" or a code-0 cell, shown blank) and its spread text.
#pragma once

#include <cstdint>
#include <string>

#include "season/teams.h"

namespace tallyhawk {

inline constexpr char ZERO_CELL = '\0';             // a cell holding code 0, shown blank
inline constexpr std::size_t LINE_TEXT_START = 32;  // characters before a list entry's line text
inline constexpr const char* PICK_EM_TEXT = "Pick 'em";

std::string homeCapitals(const TeamNames& names, int team);  // HOME
std::string homeName13(const TeamNames& names, int team);    // 13 characters, capitals

// The visitors' name + " vs. " + the home team's in capitals: 31 characters.
std::string matchupText(const TeamNames& names, int awayTeam, int homeTeam);
// A stored homeLine as listed: "  NL", "  Pick" or "+###.#".
std::string lineText(std::int16_t homeLine);
// A spread just confirmed as listed: "  Pick" for 0, otherwise "+###.#".
std::string spreadLineText(float spread);
// A list entry's first 32 characters (a match-up's 31 padded) + the line text.
std::string withLineText(const std::string& listText, const std::string& line);
std::string listText(const TeamNames& names, int awayTeam, int homeTeam, std::int16_t homeLine);

std::string spreadText(float spread);  // " 3.5", "-7", " .5"
// " " + sign + text: the home side's text after HOME, or a team's after its name.
std::string sideText(float spread, const std::string& text);
// The visitors' name trimmed + their side at -S; "Pick 'em" when S is 0.
std::string visitorsText(const TeamNames& names, int awayTeam, float spread);

}  // namespace tallyhawk
