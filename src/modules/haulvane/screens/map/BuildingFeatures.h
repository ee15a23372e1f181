#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "modules/haulvane/screens/map/MapPortSource.h"

namespace modules::haulvane {

// Building footprints from zoom 15, with their height and address on the hover card.
class BuildingFeatures : public MapPortSource {
 public:
  using PropertyMap = std::unordered_map<std::string, std::string>;

  explicit BuildingFeatures(std::shared_ptr<IMapQueries> queries) : MapPortSource(std::move(queries)) {}

  base::Task<tirsane::maps::MapFeatures> FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                         base::CancellationToken cancellation) override;

  // The members of a properties object as texts: strings as they are, null as empty, anything else as
  // its JSON written form. Blank text is no properties; a root that is not an object fails.
  static PropertyMap Properties(std::string_view json);
  // The property when it is there and not empty.
  static std::optional<std::string> Present(const PropertyMap& props, const std::string& name);
  // The property when it is there at all.
  static std::optional<std::string> Found(const PropertyMap& props, const std::string& name);
  // "address, city" from those present; empty when neither is.
  static std::string AddressOf(const PropertyMap& props);
};

}  // namespace modules::haulvane
