#pragma once

#include <string>

#include "base/RecordText.h"
#include "tirsane/maps/MapTone.h"

namespace tirsane::maps {

enum class MapLegendGlyph {
  None,
  Swatch,
  Line,
  DottedLine,
  Dot,
  HollowDot,
  DashedDot,
  Diamond,
  Square,
  Hatch
};

// One line of a layer's legend as the layer panel draws it.
struct MapLegendRow {
  MapLegendGlyph Glyph = MapLegendGlyph::None;
  MapTone Tone = MapTone::None;
  std::string Text;

  bool operator==(const MapLegendRow&) const = default;
  std::string ToString() const {
    return base::RecordText("MapLegendRow")
        .Add("Glyph", static_cast<int>(Glyph))
        .Add("Tone", static_cast<int>(Tone))
        .Add("Text", Text)
        .Build();
  }
};

}  // namespace tirsane::maps
