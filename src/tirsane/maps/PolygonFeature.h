#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tirsane/maps/MapFeature.h"
#include "tirsane/maps/PolygonStyle.h"

namespace tirsane::maps {

// An area of rings; outer rings and holes are not told apart (drawing and hit testing go even-odd
// across all rings).
class PolygonFeature : public MapFeature {
 public:
  using Ring = std::vector<GeoPoint>;

  PolygonFeature(std::string id, std::string kind, std::vector<Ring> rings);

  const std::vector<Ring>& Rings() const { return rings_; }
  // Overrides the layer's style.
  const std::optional<PolygonStyle>& Style() const { return style_; }
  void SetStyle(std::optional<PolygonStyle> value) { style_ = std::move(value); }
  // Keys of the areas that hold this polygon; more than one makes it hatched.
  const std::vector<std::string>& Holders() const { return holders_; }
  void SetHolders(std::vector<std::string> value) { holders_ = std::move(value); }
  // The label is drawn in the monospace font.
  bool Mono() const { return mono_; }
  void SetMono(bool value) { mono_ = value; }
  const GeoBounds& Bounds() const { return bounds_; }

  bool IsHatched(const PolygonStyle& layerStyle) const;
  GeoBounds FeatureBounds() const override { return bounds_; }

 private:
  std::vector<Ring> rings_;
  std::optional<PolygonStyle> style_;
  std::vector<std::string> holders_;
  bool mono_ = false;
  GeoBounds bounds_;
};

}  // namespace tirsane::maps
