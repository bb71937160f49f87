#include "app/global_keys.h"

#include "accessories/help_viewer.h"
#include "app/exit_system.h"
#include "ui/mouse_poll.h"

namespace tallyhawk {

// Help and the exit question take keys only: a click on them was aimed at them, and
// the menu or list they came from must not take it afterwards.
void handleGlobalKeys(Context& ctx, Key& key) {
  if (key == keys::F1) {
    showHelp(ctx);
  } else if (key == keys::F10) {
    confirmExit(ctx);
  } else {
    return;
  }
  key = keys::None;
  discardEarlierPresses(ctx);
}

void installGlobalKeys(Context& ctx) {
  ctx.globalKeys = [&ctx](Key& key) { handleGlobalKeys(ctx, key); };
}

}  // namespace tallyhawk
