#include "season/settings.h"

#include <array>

#include "season/byte_order.h"
#include "season/file_layout.h"

namespace tallyhawk {
namespace {

bool validVigRate(std::int16_t rate) {
  for (int allowed : {100, 90, 80, 70, 60, 50, 0}) {
    if (rate == allowed) return true;
  }
  return false;
}

bool validFlag(std::int16_t v) {
  return v == FLAG_ON || v == FLAG_OFF;
}

}  // namespace

Settings readSettings(const DataFile& config) {
  Settings settings;
  if (config.length() == 0) return settings;
  std::array<std::uint8_t, SETTINGS_FILE_SIZE> bytes{};
  config.read(0, bytes);
  auto value = [&](int record) { return getInt16(bytes.data() + recordOffset(record, 2)); };
  Settings defaults;
  std::int16_t scheme = value(1), rate = value(2), mode = value(3), games = value(4),
               deleteImport = value(5);
  settings.colourScheme = scheme >= 1 && scheme <= 7 ? scheme : defaults.colourScheme;
  settings.autoVigRate = validVigRate(rate) ? rate : defaults.autoVigRate;
  settings.autoVigorish = validFlag(mode) ? mode : defaults.autoVigorish;
  settings.previousGamesUsed = games >= 4 && games <= 11 ? games : defaults.previousGamesUsed;
  settings.deleteImportFile = validFlag(deleteImport) ? deleteImport : defaults.deleteImportFile;
  return settings;
}

void writeSettings(DataFile& config, const Settings& settings) {
  std::array<std::uint8_t, SETTINGS_FILE_SIZE> bytes{};
  const std::array<std::int16_t, 5> values = {settings.colourScheme, settings.autoVigRate,
                                              settings.autoVigorish, settings.previousGamesUsed,
                                              settings.deleteImportFile};
  for (int r = 1; r <= 5; ++r) putInt16(bytes.data() + recordOffset(r, 2), values[r - 1]);
  config.write(0, bytes);
}

}  // namespace tallyhawk
