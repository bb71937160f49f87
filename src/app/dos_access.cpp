#include "app/dos_access.h"

#include "ui/cells.h"

namespace tallyhawk {
namespace {

constexpr const char* SHELL_BANNER = "Type exit to return to Tallyhawk...";
constexpr std::uint8_t BANNER_ATTR = 2;  // green on black

}  // namespace

void dosAccessCommand(Context& ctx) {
  const Rect whole{1, 1, SCREEN_ROWS, SCREEN_COLS};
  std::vector<Cell> saved = saveRect(ctx.screen, whole);
  Cursor cursor = ctx.screen.cursor;
  clearRect(ctx.screen, whole, ATTR_DOS_DEFAULT);
  ctx.screen.cursor = {SCREEN_ROWS, 1, true, false};
  putText(ctx.screen, SHELL_BANNER, BANNER_ATTR);
  ctx.console.present(ctx.screen);
  // When the shell cannot be started the screen simply comes back.
  ctx.console.runShell(SHELL_BANNER);
  restoreRect(ctx.screen, whole, saved);
  ctx.screen.cursor = cursor;
  ctx.console.present(ctx.screen);
}

}  // namespace tallyhawk
