#include "ui/colour_scheme.h"

namespace tallyhawk {
namespace {

// bar, box, item, unavailable item, highlight, alert, work area
constexpr std::array<ColourSlots, SCHEME_COUNT> SCHEMES = {{
    {112, 112, 112, 112, 15, 15, 7},   // Monochrome
    {15, 15, 15, 15, 112, 112, 112},   // Reverse Monochrome
    {48, 49, 48, 55, 31, 64, 39},      // Navy / Azure
    {31, 31, 31, 24, 121, 71, 48},     // White / Navy
    {72, 72, 72, 67, 12, 94, 87},      // Gray / Red
    {117, 117, 117, 120, 95, 94, 39},  // Purple / White
    {46, 46, 46, 39, 10, 37, 112},     // Yellow / Green
}};

}  // namespace

std::optional<ColourSlots> schemeColours(int scheme) {
  if (scheme < 1 || scheme > SCHEME_COUNT) return std::nullopt;
  return SCHEMES[static_cast<std::size_t>(scheme - 1)];
}

void applyColourScheme(ColourSlots& slots, int scheme) {
  if (auto chosen = schemeColours(scheme)) slots = *chosen;
}

}  // namespace tallyhawk
