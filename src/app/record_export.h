// `tallyhawk export record` and `tallyhawk export clv`, run in the season folder
// without the screen: the season walked forward game by game, or every side and
// totals bet with its closing-line value, as CSV on standard output (fields quoted
// where a spreadsheet needs it, names in UTF-8, points as "-3.5"). The export only
// reads, so it runs beside a Tallyhawk on the same season.
#pragma once

#include <string>
#include <vector>

#include "model/closing_line.h"
#include "model/method_walk.h"
#include "season/season_shape.h"

namespace tallyhawk {

std::string methodRecordCsv(const SeasonShape& shape, const std::vector<WalkedGame>& walk);
std::string lineValueCsv(const SeasonShape& shape, const std::vector<BetLineValue>& values);

// "record" or "clv"; the exit status.
int runRecordExport(const std::string& table);

}  // namespace tallyhawk
