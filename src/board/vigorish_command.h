// Settings > "Vigorish...": the mode list (automatic or manual, the mode in force
// marked with a check) at row 13, column 45, and for automatic mode the rate list
// at row 13, column 64. Enter on a rate sets automatic mode at that rate; Esc there
// goes back to the modes; "Manual Vig" keeps the automatic rate for next time. The
// mode list opens where it was last left while the system runs.
#pragma once

#include "session/context.h"

namespace tallyhawk {

void vigorishCommand(Context& ctx);

}  // namespace tallyhawk
