#pragma once

#include <memory>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "tirsane/maps/GeoBounds.h"
#include "tirsane/maps/MapFeature.h"

namespace tirsane::maps {

using MapFeatures = std::vector<std::shared_ptr<const MapFeature>>;

// Where a layer's features come from. The map polls the task on its own thread and never awaits it, so
// a source may complete it on any thread.
class IMapFeatures {
 public:
  virtual ~IMapFeatures() = default;
  virtual base::Task<MapFeatures> FeaturesInAsync(GeoBounds bounds, double zoom,
                                                  base::CancellationToken cancellation) = 0;
};

// A source that answers at once. Its failures throw to the caller rather than fault the task.
class SyncMapFeatures : public IMapFeatures {
 public:
  virtual MapFeatures FeaturesIn(const GeoBounds& bounds, double zoom) = 0;
  base::Task<MapFeatures> FeaturesInAsync(GeoBounds bounds, double zoom, base::CancellationToken) override {
    return base::FromResult(FeaturesIn(bounds, zoom));
  }
};

// A fixed list, filtered to the query's box.
class MapFeatureList : public SyncMapFeatures {
 public:
  explicit MapFeatureList(MapFeatures features) : features_(std::move(features)) {}

  const MapFeatures& Features() const { return features_; }
  // The listed features whose box meets the query's (touching counts), in list order; the zoom is not used.
  MapFeatures FeaturesIn(const GeoBounds& bounds, double zoom) override;

 private:
  MapFeatures features_;
};

}  // namespace tirsane::maps
