#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "tirsane/maps/GeoBounds.h"
#include "tirsane/maps/IMapFeatures.h"

namespace tirsane::maps {

class MapLayer;

// A view as features are asked for it: zoom and box, NaN equal to NaN.
struct MapViewKey {
  double Zoom = 0;
  GeoBounds Bounds;

  bool operator==(const MapViewKey& other) const {
    return (Zoom == other.Zoom || (std::isnan(Zoom) && std::isnan(other.Zoom))) && Bounds == other.Bounds;
  }
};

// What a map knows of one layer's features: those shown, the view they belong to, and the request in
// flight. Requests are polled, never awaited; cancelled ones are kept until they finish so that their
// failures are observed.
struct LayerFetch {
  std::shared_ptr<MapLayer> Layer;
  std::shared_ptr<IMapFeatures> Source;
  MapFeatures Features;
  std::optional<base::Task<MapFeatures>> Pending;
  std::unique_ptr<base::CancellationTokenSource> Cancellation;
  std::vector<base::Task<MapFeatures>> Abandoned;
  float QuietSeconds = 0;
  bool AnsweredAtOnce = false;
  std::optional<MapViewKey> Loaded;
  std::optional<MapViewKey> Wanted;
  MapViewKey Asked;
  // The view whose request failed: not asked again until the view changes or features are invalidated,
  // so a failing source is not hammered every frame.
  std::optional<MapViewKey> Failed;

  // Asks the source to stop and keeps its task until it completes.
  void Cancel() {
    if (Cancellation) {
      Cancellation->Cancel();
      Cancellation.reset();
    }
    if (Pending) Abandoned.push_back(std::move(*Pending));
    Pending.reset();
  }
};

}  // namespace tirsane::maps
