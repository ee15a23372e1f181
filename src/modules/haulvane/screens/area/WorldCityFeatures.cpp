/*
 * Fetches the cities inside a map box and turns each into a pin that tells its service area
 * status. A fetch stores each city in the cache before building its pin, and lookups by geoid read
 * that cache later. The status comes from the reasons and the excluded set, which are replaced
 * whole through their setters. A pin copies its status as text when built, so one built before
 * such a change keeps the old status.
 */
#include "modules/haulvane/screens/area/WorldCityFeatures.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCities.h"
#include "tirsane/maps/MapField.h"
#include "tirsane/maps/MapTone.h"

namespace modules::haulvane {

namespace {

std::string WorldCityDash(const base::wire::NullableText& text) {
  const std::string& value = base::wire::TextOf(text);
  return value.empty() ? std::string("\u2014") : value;
}

}  // namespace

WorldCityFeatures::WorldCityFeatures(std::shared_ptr<IServiceAreaCities> cities)
    : cities_(std::move(cities)) {}

// Gives a pointer into the cache, or null for a geoid that is not there. Later inserts leave the
// pointer valid, because unordered_map does not move its elements, but fetching the same city
// again overwrites what it points to.
const ServiceAreaCity* WorldCityFeatures::Cached(const std::string& geoid) const {
  auto found = cache_.find(geoid);
  return found == cache_.end() ? nullptr : &found->second;
}

base::Task<tirsane::maps::MapFeatures> WorldCityFeatures::FeaturesInAsync(
    tirsane::maps::GeoBounds bounds, double zoom, base::CancellationToken cancellation) {
  tirsane::maps::MapFeatures features;
  // Below the census places' zoom the install is not asked at all.
  if (zoom < MinZoom) co_return features;
  auto asking =
      cities_->InBoxAsync(bounds.South, bounds.West, bounds.North, bounds.East, Limit, cancellation);
  // Awaited on the caller's context: the cache is touched only on the frame thread.
  const base::wire::RecordList<ServiceAreaCity> cities = co_await std::move(asking);
  // A null list ends like an empty one: no pins, and the cache stays as it was.
  if (!cities) co_return features;
  features.reserve(cities->size());
  for (const auto& city : *cities) {
    if (!city) continue;
    cache_.insert_or_assign(base::wire::TextOf(city->PlaceGeoid), *city);
    features.push_back(Feature(&*city));
  }
  co_return features;
}

std::shared_ptr<tirsane::maps::PointFeature> WorldCityFeatures::Feature(const ServiceAreaCity* c) const {
  if (c == nullptr) throw base::ArgumentNullException("c");
  const std::string& geoid = base::wire::TextOf(c->PlaceGeoid);
  const auto reasons = reasons_.find(geoid);
  const bool inside = reasons != reasons_.end();
  // A geoid may be in both collections, so status, field and tone each test the exclusion first
  // and agree. A member with reasons A and B reads "A · B" in the tooltip and "A, B" in the field.
  const bool excluded = excluded_.count(geoid) > 0;
  std::string status;
  std::string field;
  if (excluded) {
    status = "excluded";
    field = "Excluded";
  } else if (inside) {
    status = "in your service area \u00b7 " + base::Join(" \u00b7 ", reasons->second);
    field = base::Join(", ", reasons->second);
  } else {
    status = "not in your service area";
    field = "No";
  }
  const std::string label = c->Label();
  auto feature = std::make_shared<tirsane::maps::PointFeature>(
      geoid, "city", tirsane::maps::GeoPoint{c->Latitude, c->Longitude});
  feature->SetLabel(base::wire::TextOf(c->Name));
  feature->SetTooltip(label + (c->IsCdp ? " \u00b7 CDP" : "") + " \u00b7 " + status);
  feature->SetPin(c->IsCdp ? tirsane::maps::PinShape::HollowDot : tirsane::maps::PinShape::Dot);
  feature->SetTone(excluded ? tirsane::maps::MapTone::StatusWarnText
                   : inside ? tirsane::maps::MapTone::Accent
                            : tirsane::maps::MapTone::TextMuted);
  feature->SetFields({{"City", label, false},
                      {"County", WorldCityDash(c->County), false},
                      {"Market", WorldCityDash(c->CbsaTitle), false},
                      {"Service area", field, false}});
  return feature;
}

}  // namespace modules::haulvane
