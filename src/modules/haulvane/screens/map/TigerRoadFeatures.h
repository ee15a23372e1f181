#pragma once

#include <string>

#include "modules/haulvane/screens/map/MapPortSource.h"
#include "tirsane/maps/LineStyle.h"

namespace modules::haulvane {

// The streets of one census road class ("primary", "secondary", anything else counts as "local"), each
// class from its own zoom so the dense ones stay off a zoomed-out map.
class TigerRoadFeatures : public MapPortSource {
 public:
  TigerRoadFeatures(std::shared_ptr<IMapQueries> queries, std::string roadClass,
                    tirsane::maps::LineStyle style)
      : MapPortSource(std::move(queries)), roadClass_(std::move(roadClass)), style_(style) {}

  const std::string& RoadClass() const { return roadClass_; }

  base::Task<tirsane::maps::MapFeatures> FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                         base::CancellationToken cancellation) override;

  static tirsane::maps::LineStyle StyleFor(const std::string& roadClass);
  static double MinZoomFor(const std::string& roadClass);
  static double LabelMinZoomFor(const std::string& roadClass);

 private:
  std::string roadClass_;
  tirsane::maps::LineStyle style_;
};

}  // namespace modules::haulvane
