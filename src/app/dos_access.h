// Misc > "DOS Access": a stay in the user's command interpreter and back to the
// same screen.
#pragma once

#include "session/context.h"

namespace tallyhawk {

void dosAccessCommand(Context& ctx);

}  // namespace tallyhawk
