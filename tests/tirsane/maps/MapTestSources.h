#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Task.h"
#include "tirsane/maps/IMapFeatures.h"
#include "tirsane/maps/MapView.h"

namespace tirsane::maps::fixtures {

// A source that answers only when the test says so, remembering every request.
class HeldMapFeatures : public IMapFeatures {
 public:
  struct Request {
    GeoBounds Bounds;
    double Zoom = 0;
    base::CancellationToken Cancellation;
    std::shared_ptr<base::TaskCompletionSource<MapFeatures>> Answer;
  };

  base::Task<MapFeatures> FeaturesInAsync(GeoBounds bounds, double zoom,
                                          base::CancellationToken cancellation) override {
    auto answer = std::make_shared<base::TaskCompletionSource<MapFeatures>>();
    Requests.push_back({bounds, zoom, cancellation, answer});
    return answer->GetTask();
  }

  std::vector<Request> Requests;
};

// A fixed list that counts how often it is asked.
class CountingList : public MapFeatureList {
 public:
  using MapFeatureList::MapFeatureList;
  MapFeatures FeaturesIn(const GeoBounds& bounds, double zoom) override {
    ++Asks;
    return MapFeatureList::FeaturesIn(bounds, zoom);
  }
  int Asks = 0;
};

// A layer over a fixed list, put on top of the map's layers.
template <class Layer>
std::shared_ptr<Layer> AddListLayer(MapView& map, MapFeatures features) {
  auto layer = std::make_shared<Layer>("layer" + std::to_string(map.Layers().size()),
                                       std::make_shared<MapFeatureList>(std::move(features)));
  map.Layers().push_back(layer);
  return layer;
}

}  // namespace tirsane::maps::fixtures
