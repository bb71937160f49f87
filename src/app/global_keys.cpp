#include "app/global_keys.h"

#include "accessories/help_viewer.h"
#include "app/exit_system.h"

namespace tallyhawk {

void handleGlobalKeys(Context& ctx, Key& key) {
  if (key == keys::F1) {
    showHelp(ctx);
    key = keys::None;
  } else if (key == keys::F10) {
    confirmExit(ctx);
    key = keys::None;
  }
}

void installGlobalKeys(Context& ctx) {
  ctx.globalKeys = [&ctx](Key& key) { handleGlobalKeys(ctx, key); };
}

}  // namespace tallyhawk
