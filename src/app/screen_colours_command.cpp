#include "app/screen_colours_command.h"

#include "ui/pick_list.h"

namespace tallyhawk {
namespace {

constexpr int LIST_ROW = 13;
constexpr int LIST_COLUMN = 45;
constexpr int NAME_WIDTH = 18;
constexpr int LIST_BOTTOM_ROW = 24;

}  // namespace

void screenColoursCommand(Context& ctx) {
  PickList list;
  list.items.assign(SCHEME_NAMES.begin(), SCHEME_NAMES.end());
  list.choice = ctx.settings.colourScheme;
  list.itemWidth = NAME_WIDTH;
  list.bottomRow = LIST_BOTTOM_ROW;
  std::int16_t before = ctx.settings.colourScheme;
  ctx.screen.cursor = {LIST_ROW, LIST_COLUMN, false, false};
  // The highlighted scheme is the setting while the list is open; the colours on
  // screen change only with Enter.
  pollUntilChosen(ctx, list,
                  [&] { ctx.settings.colourScheme = static_cast<std::int16_t>(list.choice); });
  if (list.key == keys::Enter) {
    applyColourScheme(ctx.colours, ctx.settings.colourScheme);
  } else {
    ctx.settings.colourScheme = before;
  }
  closePickList(ctx, list);
}

}  // namespace tallyhawk
