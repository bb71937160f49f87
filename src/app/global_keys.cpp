#include "app/global_keys.h"

#include "accessories/help_viewer.h"
#include "app/exit_system.h"

namespace tallyhawk {

void handleGlobalKeys(Context& ctx, Key& key) {
  if (key == KEY_F1) {
    showHelp(ctx);
    key = NO_KEY;
  } else if (key == KEY_F10) {
    confirmExit(ctx);
    key = NO_KEY;
  }
}

}  // namespace tallyhawk
