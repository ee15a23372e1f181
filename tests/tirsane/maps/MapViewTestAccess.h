#pragma once

#include <vector>

#include "tirsane/maps/MapView.h"

namespace tirsane::maps {

// Reaches the map's per-frame label candidates and fetch states.
class MapViewTestAccess {
 public:
  static const std::vector<PendingLabel>& PendingLabels(const MapView& map) { return map.pendingLabels_; }
  static const LayerFetch* Fetch(const MapView& map, const MapLayer& layer) { return map.FetchOf(layer); }
};

}  // namespace tirsane::maps
