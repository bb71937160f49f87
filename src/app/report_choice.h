// Reports > "View..." and "Print...": the list of the three reports, with the help
// topic following the highlighted one.
#pragma once

#include "session/context.h"

namespace tallyhawk {

enum class ReportMode { View = 0, Print = 1 };  // the item row minus 1

void viewReportCommand(Context& ctx);
void printReportCommand(Context& ctx);
// The list itself; the chosen report runs while the list is still on screen.
void chooseReport(Context& ctx, ReportMode mode);

}  // namespace tallyhawk
