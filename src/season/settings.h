// The five settings kept in CONFIG.DAT from run to run, in their record order, with
// the range of each: the one place the commands and the file reading take them from.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "season/data_file.h"
#include "season/file_layout.h"

namespace tallyhawk {

inline constexpr std::int16_t FLAG_ON = -1;
inline constexpr std::int16_t FLAG_OFF = 0;

inline constexpr std::int16_t FIRST_COLOUR_SCHEME = 1;
inline constexpr std::int16_t LAST_COLOUR_SCHEME = 7;
inline constexpr std::int16_t FEWEST_PREVIOUS_GAMES = 4;
inline constexpr std::int16_t MOST_PREVIOUS_GAMES = 11;
// The automatic vigorish rate, in tenths of a percent (100 is 10%). The vigorish
// list offers 100, 90 ... 50 and 0, but any stored rate from 0 to 100 is kept as it
// stands (45 stays 45; the settings window shows it as 4).
inline constexpr std::int16_t LOWEST_VIG_RATE = 0;
inline constexpr std::int16_t HIGHEST_VIG_RATE = 100;
inline constexpr int TENTHS_PER_PERCENT = 10;

struct Settings {
  std::int16_t colourScheme = 3;         // FIRST_COLOUR_SCHEME to LAST_COLOUR_SCHEME
  std::int16_t autoVigRate = 100;        // LOWEST_VIG_RATE to HIGHEST_VIG_RATE
  std::int16_t autoVigorish = FLAG_OFF;  // FLAG_ON automatic, FLAG_OFF manual
  std::int16_t previousGamesUsed = 11;   // FEWEST_PREVIOUS_GAMES to MOST_PREVIOUS_GAMES
  std::int16_t deleteImportFile = FLAG_OFF;
  friend bool operator==(const Settings&, const Settings&) = default;
};

using SettingsBytes = std::array<std::uint8_t, SETTINGS_FILE_SIZE>;

// CONFIG.DAT's bytes and back, every value as it stands.
Settings decodeSettings(std::span<const std::uint8_t, SETTINGS_FILE_SIZE> bytes);
SettingsBytes encodeSettings(const Settings& settings);
// Each value outside its range replaced by its default.
Settings withinRanges(const Settings& settings);

// The defaults for an empty file, and for each value a shorter file lacks; a value
// out of its range gives its default.
Settings readSettings(const DataFile& config);
// CONFIG.DAT replaced whole (see file_replace.h): a kill leaves the old or the new.
void writeSettings(const Settings& settings);

}  // namespace tallyhawk
