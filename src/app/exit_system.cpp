/*
 * Asks whether to end the program and carries out the ending, which leaves by throwing ProgramExit
 * rather than by returning.
 */
#include "app/exit_system.h"

#include "app/opening_screen.h"
#include "app/program_exit.h"
#include "text/text_case.h"
#include "ui/cells.h"
#include "ui/clock.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

bool isYesOrNo(Key key) {
  std::uint8_t c = upperCase(key.ch);
  return c == 'Y' || c == 'N';
}

}  // namespace

void confirmExit(Context& ctx) {
  Cursor cursor = ctx.screen.cursor;
  ctx.screen.cursor.row = 15;
  ctx.screen.cursor.column = 31;
  openMessageBox(ctx, 1, 19, ATTR_BLACK_ON_WHITE);
  putText(ctx.screen, "Exit Program? (Y/N)", ATTR_BLACK_ON_WHITE);
  Key key;
  do {
    key = readKey(ctx);  // only the answer counts: F1, F10 and the mouse are ignored
  } while (!isYesOrNo(key));
  if (upperCase(key.ch) == 'Y') exitSystem(ctx);
  // Reached only after N, since exitSystem does not return; the box and cursor are then put back.
  closeMessageBox(ctx);
  ctx.screen.cursor = cursor;
}

void exitSystem(Context& ctx) {
  drawOpeningScreen(ctx);
  // Must come before the reset below, which empties the `config` tested here.
  if (ctx.config) writeSettings(ctx.settings);
  clockStop(ctx);
  ctx.config.reset();
  ctx.screen.cursor.row = 23;
  ctx.screen.cursor.column = 1;
  ctx.console.present(ctx.screen);
  throw ProgramExit{0, ""};
}

}  // namespace tallyhawk
