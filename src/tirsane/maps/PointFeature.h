/*
 * Adds a place and a look to a map feature. The place comes with the constructor and has no
 * setter, while the shape, the tone and the Mono flag start from defaults and can be set later.
 */
#pragma once

#include <string>

#include "tirsane/maps/MapFeature.h"
#include "tirsane/maps/MapTone.h"

namespace tirsane::maps {

enum class PinShape : std::int32_t { Dot, HollowDot, DashedDot, Diamond, Square };

// A pin at one place.
class PointFeature : public MapFeature {
 public:
  PointFeature(std::string id, std::string kind, GeoPoint point)
      : MapFeature(std::move(id), std::move(kind)), point_(point) {}

  const GeoPoint& Point() const { return point_; }
  PinShape Pin() const { return pin_; }
  void SetPin(PinShape value) { pin_ = value; }
  // None takes the shape's own colours.
  MapTone Tone() const { return tone_; }
  void SetTone(MapTone value) { tone_ = value; }
  bool Mono() const { return mono_; }
  void SetMono(bool value) { mono_ = value; }

  // Built from the point alone; the size at which the pin is drawn plays no part.
  GeoBounds FeatureBounds() const override { return GeoBounds::At(point_); }

 private:
  GeoPoint point_;
  PinShape pin_ = PinShape::Dot;
  MapTone tone_ = MapTone::None;
  bool mono_ = false;
};

}  // namespace tirsane::maps
