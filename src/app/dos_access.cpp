#include "app/dos_access.h"

#include <cstdint>

namespace tallyhawk {
namespace {

constexpr const char* SHELL_BANNER = "Type exit to return to Tallyhawk...";
constexpr std::uint8_t BANNER_ATTR = 2;  // green on black

}  // namespace

// The console clears the terminal's own screen and writes the banner on its last row
// before the shell starts; the screen record is left as it is, so the picture comes
// back whole when the shell ends (the shell may start or not).
void dosAccessCommand(Context& ctx) {
  ctx.console.runShell(SHELL_BANNER, BANNER_ATTR);
  ctx.console.present(ctx.screen);
}

}  // namespace tallyhawk
