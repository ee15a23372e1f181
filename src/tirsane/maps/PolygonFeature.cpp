/*
 * Works out a polygon's bounds once from the points of all its rings, and decides whether it is
 * hatched.
 */
#include "tirsane/maps/PolygonFeature.h"

#include <ranges>

namespace tirsane::maps {

// bounds_ is declared after rings_, so it is computed from the rings already moved in; swapping
// the two members would break that.
PolygonFeature::PolygonFeature(std::string id, std::string kind, std::vector<Ring> rings)
    : MapFeature(std::move(id), std::move(kind)),
      rings_(std::move(rings)),
      bounds_(GeoBounds::Of(rings_ | std::views::join)) {}

bool PolygonFeature::IsHatched(const PolygonStyle& layerStyle) const {
  // The polygon's own style replaces the layer's entirely, but two or more holders hatch it
  // whatever either style says.
  return (style_ ? style_->Hatched : layerStyle.Hatched) || holders_.size() > 1;
}

}  // namespace tirsane::maps
