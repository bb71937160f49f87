// The game, home-field and post-season records of a season read and written through
// its layout, one path for both formats: the same records at the layout's places,
// a game 24 bytes in the classic files and 32 in the shaped ones. Each record is read
// whole and written in one write. A team, slot or game out of the layout's range
// reads a zero record and writes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "season/data_file.h"
#include "season/season_layout.h"

namespace tallyhawk {

GameRecord readGame(const SeasonLayout& layout, Season season, const DataFile& file, int team,
                    int slot);
void writeGame(const SeasonLayout& layout, Season season, DataFile& file, int team, int slot,
               const GameRecord& game);
// All of a team's slots, in slot order.
std::vector<GameRecord> readTeamGames(const SeasonLayout& layout, Season season,
                                      const DataFile& file, int team);
// Every team's slots, team 1's first: team t's slot s at (t - 1) * slots a team + s.
std::vector<GameRecord> readSeasonGames(const SeasonLayout& layout, Season season,
                                        const DataFile& file);
int readHomeField(const SeasonLayout& layout, const DataFile& thisSeason, int team);
void writeHomeField(const SeasonLayout& layout, DataFile& thisSeason, int team, int points);
// From the file the layout keeps them in: POST94.DAT, or GAMES.DAT after the slots.
GameRecord readPostGame(const SeasonLayout& layout, const DataFile& file, int game);
void writePostGame(const SeasonLayout& layout, DataFile& file, int game, const GameRecord& record);

// The texts and dates of a season's files, read from the file the layout keeps them
// in. A team's name is its 13 characters, trailing blanks kept and a zero byte read
// as a blank, as the columns show it; a title has its trailing blanks and zero
// bytes removed; a week's date is the whole date yyyymmdd in either format.
std::string readTeamName(const SeasonLayout& layout, const DataFile& file, int team);
int readDivision(const SeasonLayout& layout, const DataFile& file, int team);
std::string readPostTitle(const SeasonLayout& layout, const DataFile& file, int game);
std::int32_t readWeekDate(const SeasonLayout& layout, Season season, const DataFile& file,
                          int week);
// A date text taken as a number: its leading digits, leading blanks skipped.
std::int32_t dateTextValue(std::span<const std::uint8_t> text);
// A text field without its trailing blanks and zero bytes.
std::string trimmedText(std::span<const std::uint8_t> field);

// "File < NAME > what": how a damaged file is named in a message.
std::string fileProblemText(const std::string& file, const std::string& what);
// What is wrong with the start of a shaped file: not the magic, or another version.
std::optional<std::string> headerProblem(std::span<const std::uint8_t> header, const char* magic);
// A file's length against its layout's: cut short, or longer.
std::optional<std::string> lengthProblem(long length, long expected);

// What is wrong with a shaped season file, "File < GAMES.DAT > ..." naming it: too
// short for its header, another magic, another layout version, counts that are not
// the shape's, or a length that is not its layout's. Nothing for a sound file, and
// nothing for a classic file, which has no header and is read as it is.
std::optional<std::string> seasonFileProblem(const SeasonLayout& layout, Season season,
                                             const DataFile& file);
// A new season file of the layout: its header, then every record zero.
std::vector<std::uint8_t> newSeasonFileImage(const SeasonLayout& layout, Season season);

}  // namespace tallyhawk
