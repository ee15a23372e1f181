#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "modules/haulvane/contracts/areas/ServiceAreaCity.h"
#include "tirsane/maps/IMapFeatures.h"
#include "tirsane/maps/PointFeature.h"

namespace modules::haulvane {

class IServiceAreaCities;

// The census places around the map's view, each drawn by where it stands in the service area. It keeps
// every place any fetch returned, so a selection on the map needs no call. Unlike the map's other sources
// it resumes on the caller's context after the port call: the cache and the status maps are the frame
// thread's, and nothing locks them.
class WorldCityFeatures : public tirsane::maps::IMapFeatures {
 public:
  static constexpr double MinZoom = 8;
  static constexpr std::int32_t Limit = 2500;

  using Reasons = std::unordered_map<std::string, std::vector<std::string>>;
  using Excluded = std::unordered_set<std::string>;

  explicit WorldCityFeatures(std::shared_ptr<IServiceAreaCities> cities);

  base::Task<tirsane::maps::MapFeatures> FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                         base::CancellationToken cancellation) override;
  // One place as a pin: a hollow dot for a census-designated place, toned by its status. Exclusion wins
  // over membership. A null city is refused naming "c".
  std::shared_ptr<tirsane::maps::PointFeature> Feature(const ServiceAreaCity* c) const;

  // Every place fetched so far, by place GEOID; it only grows.
  const std::unordered_map<std::string, ServiceAreaCity>& Cache() const { return cache_; }
  const ServiceAreaCity* Cached(const std::string& geoid) const;
  void SetReasons(Reasons value) { reasons_ = std::move(value); }
  void SetExcluded(Excluded value) { excluded_ = std::move(value); }
  const Reasons& MemberReasons() const { return reasons_; }
  const Excluded& ExcludedPlaces() const { return excluded_; }

 private:
  std::shared_ptr<IServiceAreaCities> cities_;
  std::unordered_map<std::string, ServiceAreaCity> cache_;
  Reasons reasons_;
  Excluded excluded_;
};

}  // namespace modules::haulvane
