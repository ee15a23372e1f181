#pragma once

#include <vector>

#include "tirsane/gfx/CanvasBands.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::maps {

// Reaches the map's per-frame label candidates and fetch states, and draws its last frame again.
class MapViewTestAccess {
 public:
  // The ground and features of the map's last frame drawn onto `canvas` (under a plain scale and
  // translation) in `count` bands side by side; false when the canvas cannot be split.
  static bool DrawInBands(const MapView& map, gfx::Canvas& canvas, int count) {
    auto bands = gfx::CanvasBands::Split(canvas, count);
    if (!bands || bands->Count() != count) return false;
    const auto theme = Theme::Current();
    const float scale = canvas.TotalMatrix().ScaleY;
    bands->Draw([&](gfx::Canvas& band, const gfx::Rect& part) { map.DrawBand(band, part, *theme, scale); });
    return true;
  }
  static const std::vector<PendingLabel>& PendingLabels(const MapView& map) { return map.pendingLabels_; }
  static const LayerFetch* Fetch(const MapView& map, const MapLayer& layer) { return map.FetchOf(layer); }
};

}  // namespace tirsane::maps
