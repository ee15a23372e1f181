/*
 * Defines the default line style and the text form of a style.
 */
#include "tirsane/maps/LineStyle.h"

#include "base/NumberFormat.h"
#include "base/RecordText.h"

namespace tirsane::maps {

// Starts from the member defaults, so a line is 0.9 wide below zoom 10 and 1.4 from there on.
const LineStyle LineStyle::Default = [] {
  LineStyle style;
  style.WidthFromZoom10 = 1.4f;
  return style;
}();

// Enums appear as numbers, and dash lengths are left out: styles with different dashes can print
// alike.
std::string LineStyle::ToString() const {
  return base::RecordText("LineStyle")
      .Add("Stroke", static_cast<int>(Stroke))
      .Add("Opacity", base::Format(Opacity))
      .Add("Width", base::Format(Width))
      .Add("WidthFromZoom10", base::Format(WidthFromZoom10))
      .Add("Dash", Dash ? "Single[]" : "")
      .Add("Casing", static_cast<int>(Casing))
      .Add("CasingWidth", base::Format(CasingWidth))
      .Add("StartMarker", static_cast<int>(StartMarker))
      .Add("EndMarker", static_cast<int>(EndMarker))
      .Add("MarkerRadius", base::Format(MarkerRadius))
      .Build();
}

}  // namespace tirsane::maps
