#pragma once

#include <memory>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/haulvane/screens/map/StreetScene.h"

namespace modules::haulvane {

class IMapQueries;

// Loads the street view's scene: the buildings and roads of an 800 m square around a point.
class StreetSceneSource {
 public:
  static constexpr double RadiusMetres = 400;

  // Four port calls one after the other, off the caller's thread; the first failure ends the load.
  static base::Task<StreetScene> LoadAsync(std::shared_ptr<IMapQueries> queries,
                                           tirsane::maps::GeoPoint point,
                                           base::CancellationToken cancellation = {});
};

}  // namespace modules::haulvane
