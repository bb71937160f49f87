// Misc > "DOS Access": a stay in the user's command interpreter and back to the
// same screen.
#pragma once

#include "app/context.h"

namespace tallyhawk {

void dosAccessCommand(Context& ctx);

}  // namespace tallyhawk
