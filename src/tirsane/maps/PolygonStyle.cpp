/*
 * Defines the ready-made polygon styles and writes a style out as text.
 */
#include "tirsane/maps/PolygonStyle.h"

#include "base/NumberFormat.h"
#include "base/RecordText.h"

namespace tirsane::maps {

const PolygonStyle PolygonStyle::Default{};
const PolygonStyle PolygonStyle::Emphasis{MapTone::Accent, 0.34f, MapTone::Accent, 1, 1.2f, nullptr, false};
const PolygonStyle PolygonStyle::Tint{MapTone::Accent, 0.16f, MapTone::Accent, 0.6f, 1, nullptr, false};
// With the fill tone None no fill is drawn, so the fill opacity of 1 has no effect.
const PolygonStyle PolygonStyle::Outline{MapTone::None,    1,    MapTone::AccentText, 1, 1.5f,
                                         MakeDash({6, 4}), false};

std::string PolygonStyle::ToString() const {
  return base::RecordText("PolygonStyle")
      .Add("Fill", static_cast<int>(Fill))
      .Add("FillOpacity", base::Format(FillOpacity))
      .Add("Stroke", static_cast<int>(Stroke))
      .Add("StrokeOpacity", base::Format(StrokeOpacity))
      .Add("StrokeWidth", base::Format(StrokeWidth))
      .Add("Dash", Dash ? "Single[]" : "")
      .Add("Hatched", Hatched)
      .Build();
}

}  // namespace tirsane::maps
