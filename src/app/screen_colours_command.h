// Settings > "Screen Colors...": the list of the seven schemes. Enter applies the
// highlighted one; Esc keeps the scheme there was. The main loop then repaints the
// main screen and draws the menu afresh in whatever colours hold.
#pragma once

#include "session/context.h"

namespace tallyhawk {

void screenColoursCommand(Context& ctx);

}  // namespace tallyhawk
