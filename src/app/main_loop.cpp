#include "app/main_loop.h"

#include <array>

#include "accessories/help_viewer.h"
#include "app/dos_access.h"
#include "app/exit_system.h"
#include "app/main_menu.h"
#include "ui/input.h"

namespace tallyhawk {
namespace {

constexpr int ANY_ROW = -1;

struct MenuCommand {
  int column;
  int row;
  void (*run)(Context&);
  bool redrawMenu;  // close the menu and draw it afresh afterwards
};

constexpr std::array<MenuCommand, 3> COMMANDS = {{
    {HELP_MENU, ANY_ROW, showHelp, false},
    {MISC_MENU, 3, dosAccessCommand, false},
    {QUIT_MENU, ANY_ROW, exitSystem, false},
}};

}  // namespace

bool runMenuCommand(Context& ctx, int column, int row) {
  for (const MenuCommand& command : COMMANDS) {
    if (command.column == column && (command.row == ANY_ROW || command.row == row)) {
      command.run(ctx);
      return command.redrawMenu;
    }
  }
  return false;
}

void runMainLoop(Context& ctx) {
  for (;;) {
    Key key = readKey(ctx);
    offerGlobalKeys(ctx, key);
  }
}

}  // namespace tallyhawk
