// The five settings kept in CONFIG.DAT from run to run, in their record order.
#pragma once

#include <cstdint>

#include "season/data_file.h"

namespace tallyhawk {

inline constexpr std::int16_t FLAG_ON = -1;
inline constexpr std::int16_t FLAG_OFF = 0;

struct Settings {
  std::int16_t colourScheme = 3;         // 1-7
  std::int16_t autoVigRate = 100;        // tenths of a percent
  std::int16_t autoVigorish = FLAG_OFF;  // -1 automatic, 0 manual
  std::int16_t previousGamesUsed = 11;   // 4-11
  std::int16_t deleteImportFile = FLAG_OFF;
  friend bool operator==(const Settings&, const Settings&) = default;
};

// The defaults for an empty file; a value out of its range gives its default.
Settings readSettings(const DataFile& config);
void writeSettings(DataFile& config, const Settings& settings);

}  // namespace tallyhawk
