#pragma once

#include <string>

#include "tirsane/maps/MapDash.h"
#include "tirsane/maps/MapTone.h"

namespace tirsane::maps {

enum class LineEndMarker { None, Ring, Dot };

// How a polyline is stroked, with an optional wider casing underneath and markers at its ends.
struct LineStyle {
  MapTone Stroke = MapTone::TextDisabled;
  float Opacity = 0.55f;
  float Width = 0.9f;
  // Width from zoom 10 on, when above 0.
  float WidthFromZoom10 = 0;
  MapDash Dash;
  MapTone Casing = MapTone::None;
  float CasingWidth = 0;
  LineEndMarker StartMarker = LineEndMarker::None;
  LineEndMarker EndMarker = LineEndMarker::None;
  float MarkerRadius = 5;

  float WidthAt(double zoom) const { return WidthFromZoom10 > 0 && zoom >= 10 ? WidthFromZoom10 : Width; }

  bool operator==(const LineStyle&) const = default;
  std::string ToString() const;

  static const LineStyle Default;
};

}  // namespace tirsane::maps
