// A folder of season files for one test: a fresh temporary directory that becomes
// the current directory, holding either the generated sample season or small files
// the test writes itself. The folder goes when the fixture does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "season/records.h"

namespace tallyhawk::testing {

class SeasonFolder {
 public:
  SeasonFolder();  // empty, and the current directory
  ~SeasonFolder();
  SeasonFolder(const SeasonFolder&) = delete;
  SeasonFolder& operator=(const SeasonFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // The generated 1994 sample season, or the sample season in `sample`.
  void copySampleSeason();
  void copySampleSeason(const std::filesystem::path& sample);
  // The six files start-up needs, small: every week dated 7 days after the last from
  // `firstWeekDate`, byes and games left empty, a one-topic help file.
  void writeMinimalSeason(std::int32_t firstWeekDate = 940904);

  void writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
  std::vector<std::uint8_t> readFile(const std::string& name) const;
  bool exists(const std::string& name) const;
  void remove(const std::string& name);

  void setWeekDate(int week, std::int32_t yymmdd);
  void setSlot(int team, int slot, const GameRecord& game, bool lastSeason = false);
  // ZEB.IDX and ZEB.TXT from topics given as (number, lines).
  void writeHelp(const std::vector<std::pair<int, std::vector<std::string>>>& topics);

 private:
  void patch(const std::string& name, long offset, const std::vector<std::uint8_t>& bytes);

  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace tallyhawk::testing
