// CONFIG.DAT is the five values in the order of the record, two bytes each; one
// field list serves both directions.
#include "season/settings.h"

#include "season/byte_order.h"
#include "season/file_replace.h"

namespace tallyhawk {
namespace {

// A value's position in this list is its place in the file, so a new order here would make stored
// files read into the wrong settings. The order of the members in Settings plays no part.
constexpr std::array<std::int16_t Settings::*, SETTINGS_RECORD_COUNT> SETTINGS_FIELDS = {
    &Settings::colourScheme, &Settings::autoVigRate, &Settings::autoVigorish,
    &Settings::previousGamesUsed, &Settings::deleteImportFile};

bool inRange(std::int16_t value, std::int16_t first, std::int16_t last) {
  return value >= first && value <= last;
}

bool validFlag(std::int16_t v) {
  return v == FLAG_ON || v == FLAG_OFF;
}

// The list counts from 0 and the records from 1: field 2 asks for record 3.
long settingOffset(std::size_t field) {
  return recordOffset(static_cast<int>(field) + 1, INT16_RECORD_SIZE);
}

}  // namespace

Settings decodeSettings(std::span<const std::uint8_t, SETTINGS_FILE_SIZE> bytes) {
  Settings settings;
  for (std::size_t i = 0; i < SETTINGS_FIELDS.size(); ++i)
    settings.*SETTINGS_FIELDS[i] = getInt16(bytes.data() + settingOffset(i));
  return settings;
}

SettingsBytes encodeSettings(const Settings& settings) {
  SettingsBytes bytes{};
  for (std::size_t i = 0; i < SETTINGS_FIELDS.size(); ++i)
    putInt16(bytes.data() + settingOffset(i), settings.*SETTINGS_FIELDS[i]);
  return bytes;
}

// Each value is judged alone, so one bad value leaves the others as they were: a rate of 101
// becomes 100 while a colour scheme of 5 beside it stays 5. A flag must be exactly -1 or 0; a 1 is
// replaced too.
Settings withinRanges(const Settings& s) {
  Settings defaults;
  Settings checked;
  checked.colourScheme = inRange(s.colourScheme, FIRST_COLOUR_SCHEME, LAST_COLOUR_SCHEME)
                             ? s.colourScheme
                             : defaults.colourScheme;
  checked.autoVigRate = inRange(s.autoVigRate, LOWEST_VIG_RATE, HIGHEST_VIG_RATE)
                            ? s.autoVigRate
                            : defaults.autoVigRate;
  checked.autoVigorish = validFlag(s.autoVigorish) ? s.autoVigorish : defaults.autoVigorish;
  checked.previousGamesUsed =
      inRange(s.previousGamesUsed, FEWEST_PREVIOUS_GAMES, MOST_PREVIOUS_GAMES)
          ? s.previousGamesUsed
          : defaults.previousGamesUsed;
  checked.deleteImportFile =
      validFlag(s.deleteImportFile) ? s.deleteImportFile : defaults.deleteImportFile;
  return checked;
}

Settings readSettings(const DataFile& config) {
  long length = config.length();
  SettingsBytes bytes{};
  config.read(0, bytes);
  Settings read = decodeSettings(bytes);
  // A value the file does not hold whole is missing, not 0: a file cut short keeps the
  // default of every value it lacks.
  Settings defaults;
  // A value counts only if both its bytes lie within the length: 5 bytes hold the first two
  // values, and the last three take their defaults. This can't be left to withinRanges, since 0 is
  // a valid rate and a valid flag.
  for (std::size_t i = 0; i < SETTINGS_FIELDS.size(); ++i) {
    if (settingOffset(i) + INT16_RECORD_SIZE > length) {
      read.*SETTINGS_FIELDS[i] = defaults.*SETTINGS_FIELDS[i];
    }
  }
  return withinRanges(read);
}

// No range is checked on the way out; an outside value is stored as it is and replaced when it is
// next read.
void writeSettings(const Settings& settings) {
  replaceFile(CONFIG_FILE, encodeSettings(settings));
}

}  // namespace tallyhawk
