// Deleting an open bet from the bets report: a small "Delete Bet? (Y/N)" box in the
// alert colour over the view; Y (or y) sets the bet's kind to deleted in its record
// of BETS94P.DAT, in place, and blanks its row, which stays in the list. Settled
// bets, damaged records and the "none" line cannot be deleted: Enter on them does
// nothing.
#pragma once

#include "reports/report_lines.h"
#include "session/context.h"

namespace tallyhawk {

// Offers to delete the bet that report line `line` shows, if it is an open one.
void offerBetDeletion(Context& ctx, ReportLines& report, int line);

}  // namespace tallyhawk
