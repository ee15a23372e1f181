#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tirsane/maps/GeoBounds.h"
#include "tirsane/maps/MapFeatureRef.h"
#include "tirsane/maps/MapField.h"

namespace tirsane::maps {

// A polygon, polyline or pin of a map layer. Built by its source and treated as immutable once handed to
// the map.
class MapFeature {
 public:
  virtual ~MapFeature() = default;

  const std::string& Id() const { return id_; }
  const std::string& Kind() const { return kind_; }
  MapFeatureRef Ref() const { return {id_, kind_}; }

  // Placed on the map and used as the hover card's title.
  const std::optional<std::string>& Label() const { return label_; }
  void SetLabel(std::optional<std::string> value) { label_ = std::move(value); }
  // Shown when the feature has no hover-card fields.
  const std::optional<std::string>& Tooltip() const { return tooltip_; }
  void SetTooltip(std::optional<std::string> value) { tooltip_ = std::move(value); }
  const std::vector<MapField>& Fields() const { return fields_; }
  void SetFields(std::vector<MapField> value) { fields_ = std::move(value); }

  // The box the map uses to find, focus and query the feature.
  virtual GeoBounds FeatureBounds() const = 0;

 protected:
  MapFeature(std::string id, std::string kind) : id_(std::move(id)), kind_(std::move(kind)) {}

 private:
  std::string id_;
  std::string kind_;
  std::optional<std::string> label_;
  std::optional<std::string> tooltip_;
  std::vector<MapField> fields_;
};

}  // namespace tirsane::maps
