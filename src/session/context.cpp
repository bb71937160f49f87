#include "session/context.h"

namespace tallyhawk {

void followSeason(Context& ctx, const SeasonShape& shape, SeasonFormat format) {
  ctx.shape = shape;
  ctx.layout = layoutFor(shape, format);
  ctx.teamNames = teamNamesOf(shape);
}

}  // namespace tallyhawk
