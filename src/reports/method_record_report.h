// Reports > "Method Record...": how the plays the two rating methods would have
// made this season have done against the line, walked forward week by week. For
// each way of choosing a play its won, lost and pushed plays, the win percentage of
// the decided ones and the units won risking one unit a play at the configured
// vigorish; the agreed play split by its edge; the break-even rate at that vigorish
// and how often the methods agreed. Shown in the report view; P prints it.
#pragma once

#include "model/method_record.h"
#include "reports/report_lines.h"
#include "session/context.h"

namespace tallyhawk {

ReportLines methodRecordLines(const MethodRecord& record, int vigTenths, ReportMode mode);

// The vigorish as the record names it: "10%", "4.5%".
std::string vigorishText(int vigTenths);

void methodRecordCommand(Context& ctx);

}  // namespace tallyhawk
