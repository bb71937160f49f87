// Settings > "Home Field Advantage...": a team from the team list at row 3,
// column 4 (it opens on the current team and the current team follows the
// highlight), then its advantage from the values 0-9 at row 7, column 26. Enter and
// Esc in the value list both take the highlighted value; the team's record is
// written only when the value changed.
#pragma once

#include "session/context.h"

namespace tallyhawk {

void homeFieldCommand(Context& ctx);

}  // namespace tallyhawk
