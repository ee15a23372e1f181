/*
 * Describes one network layer by values fixed at construction, so a single class can serve layers
 * that differ just in kind, look and starting zoom. There are no setters: showing a layer
 * differently takes a new object.
 */
#pragma once

#include <string>

#include "modules/haulvane/screens/map/MapPortSource.h"
#include "tirsane/maps/MapDash.h"
#include "tirsane/maps/MapTone.h"
#include "tirsane/maps/PointFeature.h"

namespace modules::haulvane {

// One truck-network layer (bridges, hazmat routes, the truck network, rail crossings, parking, weigh
// stations) as the install serves it, asked by its feature kind.
class RoadLayerFeatures : public MapPortSource {
 public:
  RoadLayerFeatures(std::shared_ptr<IMapQueries> queries, std::string kind, tirsane::maps::MapDash dash,
                    double minZoom, tirsane::maps::PinShape shape, tirsane::maps::MapTone fallback)
      : MapPortSource(std::move(queries)),
        kind_(std::move(kind)),
        dash_(std::move(dash)),
        minZoom_(minZoom),
        shape_(shape),
        fallback_(fallback) {}

  const std::string& Kind() const { return kind_; }
  const tirsane::maps::MapDash& Dash() const { return dash_; }
  double MinZoom() const { return minZoom_; }
  tirsane::maps::PinShape Shape() const { return shape_; }
  tirsane::maps::MapTone Fallback() const { return fallback_; }

  base::Task<tirsane::maps::MapFeatures> FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                         base::CancellationToken cancellation) override;

 private:
  // Sent to the port unchanged, where it selects the layer.
  std::string kind_;
  tirsane::maps::MapDash dash_;
  // Inclusive bound: with 8, a zoom of 7.9 asks the port nothing and 8.0 asks it.
  double minZoom_;
  tirsane::maps::PinShape shape_;
  // Handed to the feature builder with the shape and the dash for each record.
  tirsane::maps::MapTone fallback_;
};

}  // namespace modules::haulvane
