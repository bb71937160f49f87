#include "text/text_case.h"
#include "app/exit_system.h"

#include "app/program_exit.h"
#include "season/file_layout.h"
#include "ui/cells.h"
#include "ui/clock.h"
#include "ui/input.h"
#include "ui/screen_image.h"
#include "ui/windows.h"

namespace tallyhawk {
namespace {

constexpr int WORK_AREA_TOP = 6;
constexpr int WORK_AREA_BOTTOM = 23;
constexpr int BANNER_ROW = 25;

bool isYesOrNo(Key key) {
  std::uint8_t c = upperCase(key.ch);
  return c == 'Y' || c == 'N';
}

}  // namespace

void drawOpeningScreen(Context& ctx) {
  loadScreenImage(ctx.screen, OPENING_IMAGE_FILE);
  paintWorkAreaAndBanner(ctx);
}

void paintWorkAreaAndBanner(Context& ctx) {
  paintRect(ctx.screen, {WORK_AREA_TOP, 1, WORK_AREA_BOTTOM, SCREEN_COLS}, ctx.colours.workArea);
  paintRect(ctx.screen, {BANNER_ROW, 1, BANNER_ROW, SCREEN_COLS}, ctx.colours.bar);
}

void confirmExit(Context& ctx) {
  Cursor cursor = ctx.screen.cursor;
  ctx.screen.cursor.row = 15;
  ctx.screen.cursor.column = 31;
  ColourSlots colours = ctx.colours;
  ctx.colours.box = ATTR_BLACK_ON_WHITE;
  ctx.colours.item = ATTR_BLACK_ON_WHITE;
  openMessageBox(ctx, 1, 19);
  putText(ctx.screen, "Exit Program? (Y/N)", ctx.colours.item);
  Key key;
  do {
    key = readKey(ctx);  // only the answer counts: F1, F10 and the mouse are ignored
  } while (!isYesOrNo(key));
  ctx.colours = colours;
  if (upperCase(key.ch) == 'Y') exitSystem(ctx);
  closeMessageBox(ctx);
  ctx.screen.cursor = cursor;
}

void exitSystem(Context& ctx) {
  drawOpeningScreen(ctx);
  if (ctx.config) writeSettings(*ctx.config, ctx.settings);
  ctx.console.setPrintScreen(true);
  clockStop(ctx);
  ctx.config.reset();
  ctx.screen.cursor.row = 23;
  ctx.screen.cursor.column = 1;
  ctx.console.present(ctx.screen);
  throw ProgramExit{0, ""};
}

}  // namespace tallyhawk
