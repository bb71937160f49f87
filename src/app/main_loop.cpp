// The chosen item's command and what becomes of the menu afterwards come from the
// menu table.
#include "app/main_loop.h"

#include "app/main_menu.h"
#include "app/menu_entries.h"
#include "ui/input.h"
#include "ui/menu_bar.h"

namespace tallyhawk {
namespace {

constexpr int START_MENU = HELP_MENU;
constexpr int START_ITEM = 1;

void runChosenItem(Context& ctx, MenuBarState& bar) {
  const MenuEntry* command = chosenMenuEntry(bar.menuIndex, bar.itemIndex);
  if (command == nullptr) return;
  if (command->run != nullptr) command->run(ctx);
  if (command->after != AfterCommand::RedrawMenu) return;
  // The same bar state carries each request. Close takes the old menu away, afterClose can then
  // paint the uncovered screen, and Initialise makes the next pass draw the menu again.
  bar.action = PollAction::Close;
  runMenuBar(ctx, ctx.menu, bar);
  if (command->afterClose != nullptr) command->afterClose(ctx);
  bar.action = PollAction::Initialise;
}

void mainLoopPass(Context& ctx, MenuBarState& bar) {
  runMenuBar(ctx, ctx.menu, bar);
  // Row first here, the reverse of menuEntryAt. The topic is stored before the global keys are
  // offered, so F1 finds the item just highlighted.
  ctx.helpTopic = menuHelpTopic(bar.itemIndex, bar.menuIndex);
  offerGlobalKeys(ctx, bar.key);
  if (bar.action != PollAction::Chosen) return;
  // Set before the command runs: a KeepMenu command leaves it for the next poll, a RedrawMenu
  // command replaces it with Initialise.
  bar.action = PollAction::Redisplay;
  if (bar.key == keys::Esc) return;
  runChosenItem(ctx, bar);
}

}  // namespace

void runMainLoop(Context& ctx) {
  MenuBarState bar;
  bar.menuIndex = START_MENU;
  bar.itemIndex = START_ITEM;
  bar.action = PollAction::Initialise;
  for (;;) mainLoopPass(ctx, bar);
}

}  // namespace tallyhawk
