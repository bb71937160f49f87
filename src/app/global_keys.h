// F1 and F10, which work wherever the system waits for a key.
#pragma once

#include "session/context.h"

namespace tallyhawk {

// F1 shows help for the current topic, F10 asks to end the system; either way the
// key is emptied. Any other key is left as it is.
void handleGlobalKeys(Context& ctx, Key& key);
// Makes handleGlobalKeys the hook every key read is offered to.
void installGlobalKeys(Context& ctx);

}  // namespace tallyhawk
