#include "app/screen_colours_command.h"

#include "ui/pick_list.h"

namespace tallyhawk {
namespace {

constexpr ListPlace SCHEME_LIST{.row = 13, .column = 45, .itemWidth = 18, .bottomRow = 24};

}  // namespace

void screenColoursCommand(Context& ctx) {
  PickList list{.items = {SCHEME_NAMES.begin(), SCHEME_NAMES.end()},
                .choice = ctx.settings.colourScheme};
  std::int16_t before = ctx.settings.colourScheme;
  placePickList(ctx, list, SCHEME_LIST);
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
