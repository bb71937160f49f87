/*
 * Switches the session to another season by replacing its layout, team names and shape together.
 */
#include "session/context.h"

#include <utility>

namespace tallyhawk {

void followSeason(Context& ctx, SeasonShape shape, SeasonFormat format) {
  ctx.layout = layoutFor(shape, format);
  ctx.teamNames = teamNamesOf(shape);
  // Moved last, because both calls above still read the shape.
  ctx.shape = std::move(shape);
}

}  // namespace tallyhawk
