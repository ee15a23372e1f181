#pragma once

#include <optional>
#include <string>

#include "tirsane/maps/GeoPoint.h"
#include "tirsane/maps/MapLegendRow.h"
#include "tirsane/maps/MapTone.h"

namespace tirsane::maps {

// Ordered by gravity.
enum class MapWarningSeverity { Info, Warn, Fail };

// Something a host wants a person to look at on the map, with the feature to focus.
struct MapWarning {
  MapWarningSeverity Severity = MapWarningSeverity::Info;
  MapLegendGlyph Glyph = MapLegendGlyph::None;
  std::string Text;
  std::optional<std::string> ActionText;
  std::string FeatureId;
  std::string FeatureKind;
  std::optional<GeoPoint> Center;
  std::optional<double> Zoom;

  bool operator==(const MapWarning&) const = default;

  static MapTone ToneOf(MapWarningSeverity severity) {
    switch (severity) {
      case MapWarningSeverity::Warn:
        return MapTone::StatusWarnText;
      case MapWarningSeverity::Fail:
        return MapTone::StatusFail;
      default:
        return MapTone::Accent;
    }
  }
};

}  // namespace tirsane::maps
